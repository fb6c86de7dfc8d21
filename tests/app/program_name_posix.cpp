/*
 * Reads the /proc/self/exe link and returns the part after its last slash; a failed read gives an
 * empty name.
 */
#include <unistd.h>

#include "tests/app/program_name.h"

namespace vestro {

std::string TestProgramName() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string name(path, n > 0 ? static_cast<size_t>(n) : 0);
  return name.substr(name.rfind('/') + 1);
}

}  // namespace vestro
