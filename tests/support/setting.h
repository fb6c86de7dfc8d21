// One setting of the generator, as the suites' tables write it: the limits
// in the order the engine takes them, and the options byte (every kind
// unless a table says otherwise).
#pragma once

#include "engine/generator.h"

namespace vestro {

struct Setting {
  int d1, d2, prime, common;
  GenOptions options = 0xFF;
};

}  // namespace vestro
