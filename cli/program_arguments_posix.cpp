/*
 * Copies the argc strings of argv unchanged into the vector.
 */
#include "cli/program_arguments.h"

namespace vestro {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace vestro
