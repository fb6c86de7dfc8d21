// The application's message map, apart from the sources that include the
// system header, whose message macros would replace the names the map
// macros spell out. CWnd's and CDialogEx's are written once, in
// platform/common/.
#include "platform/afx_winapp.h"

namespace vestro {

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

}  // namespace vestro
