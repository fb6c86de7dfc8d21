#include "cli/sheet_program.h"

namespace vestro {

bool HasSheetProgram() { return false; }

CommandMessage ExecSheetProgram(char*[]) { return CommandMessage::kSheetNotInThisBuild; }

}  // namespace vestro
