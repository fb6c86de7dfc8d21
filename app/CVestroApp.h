// The application object: starts the platform, runs the main form modally
// and ends when the form closes.
#pragma once

#include "platform/afxwin.h"

namespace vestro {

class CVestroApp : public CWinApp {
 public:
  CVestroApp();

  // Start-up; always returns FALSE, so the program ends with the form.
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CVestroApp theApp;

}  // namespace vestro
