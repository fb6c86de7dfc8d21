// Where the tests of ext4 behaviour (space allocated ahead) make their
// folders.
#pragma once

#include <string>

namespace vestro {

// A folder on ext4 for TempFolder: TMPDIR (/tmp when unset) when it is on
// ext4, else the build folder when that is; empty when neither is, with
// *why saying what each one is instead.
std::string Ext4Base(std::string* why);

}  // namespace vestro
