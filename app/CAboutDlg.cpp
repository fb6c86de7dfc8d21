/*
 * Binds the About box to its dialog resource; it handles no messages itself.
 */
#include "app/CAboutDlg.h"

#include "app/res/resource.h"

namespace vestro {

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
END_MESSAGE_MAP()

}  // namespace vestro
