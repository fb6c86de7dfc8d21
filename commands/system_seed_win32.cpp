/*
 * Fills the seed from the system-preferred BCrypt generator, or on a nonzero status from two
 * std::random_device draws, one shifted high.
 */
#include "commands/system_seed.h"

#include <windows.h>
#include <bcrypt.h>

#include <random>

namespace vestro {

uint64_t SystemSeed() {
  uint64_t seed = 0;
  if (BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&seed), sizeof seed,
                      BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0) {
    return seed;
  }
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}

}  // namespace vestro
