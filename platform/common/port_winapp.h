// What a port gives the application object and the run function written
// once in platform/common/ (winapp.cpp). Only the platform's sources
// include this.
#pragma once

#include <string>

namespace vestro {

// The executable's file name without folder and extension.
[[nodiscard]] std::string AfxExecutableName();

// Readies the system for the run before the application starts: the window
// system (from the program's arguments, where the system takes them) and
// whatever else the system holds for a running program.
void AfxStartWindowSystem(int argc, char** argv);

// Asks the system to start the program again after it was ended for an
// update; nothing where the system has no such request.
void AfxRegisterRestart();

}  // namespace vestro
