// The process entry of the dialog program on Qt: puts in the Qt painter of
// the sheet, then runs the application.
#include "platform/afx_winapp.h"
#include "sheet/qt/qt_sheet_exporter.h"

int main(int argc, char** argv) {
  vestro::UseQtWindowSheetExporter();
  return vestro::AfxWinMain(argc, argv);
}
