// The About box: the program icon, its name and version, OK.
#pragma once

#include "platform/afxwin.h"

namespace vestro {

class CAboutDlg : public CDialogEx {
 public:
  CAboutDlg();

  DECLARE_MESSAGE_MAP()
};

}  // namespace vestro
