// The platform classes' own message maps. Apart from the sources that
// include the system header, whose message macros would replace the names
// the map macros spell out.
#include "platform/afx_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/afx_wnd.h"

namespace vestro {

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CWnd)
  ON_COMMAND(IDOK, &CDialogEx::OnOK)
  ON_COMMAND(IDCANCEL, &CDialogEx::OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

}  // namespace vestro
