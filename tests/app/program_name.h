// The name of the running test program as its message boxes are captioned:
// the file name, without ".exe" on Windows.
#pragma once

#include <string>

namespace vestro {

std::string TestProgramName();

}  // namespace vestro
