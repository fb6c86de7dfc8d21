// The window class names of the template controls, the same on both ports
// (GetClassName reports them; the Win32 port registers and creates by them).
#include "platform/afx_resources.h"

namespace vestro {

const char* AfxControlClassName(CControlClass controlClass) {
  switch (controlClass) {
    case CControlClass::kButton: return "Button";
    case CControlClass::kEdit: return "Edit";
    case CControlClass::kStatic: return "Static";
    case CControlClass::kComboBox: return "ComboBox";
    case CControlClass::kUpDown: return "msctls_updown32";
    case CControlClass::kProgress: return "msctls_progress32";
    case CControlClass::kPreview: return "VestroPreview";
  }
  return "";
}

}  // namespace vestro
