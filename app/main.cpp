// The dialog program's process entry: its parts put together
// (app/vestro_program.h), then the platform's run function.
#include "app/vestro_program.h"
#include "platform/afx_winapp.h"

int main(int argc, char** argv) {
  vestro::InstallVestroProgram();
  return vestro::AfxWinMain(argc, argv);
}
