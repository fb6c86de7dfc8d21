// The test programs' AfxMessageBox: records each text instead of showing it.
#pragma once

#include <string>
#include <vector>

namespace vestro {

// Returns the texts shown since the last call, oldest first, and forgets them.
std::vector<std::string> TakeShownMessages();

}  // namespace vestro
