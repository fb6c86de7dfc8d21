/*
 * Fills the seed from getrandom, falling back to std::random_device when that fails or gives fewer
 * than eight bytes.
 */
#include "commands/system_seed.h"

#include <errno.h>
#include <sys/random.h>

#include <random>

namespace vestro {

uint64_t SystemSeed() {
  uint64_t seed = 0;
  for (;;) {
    const ssize_t got = getrandom(&seed, sizeof seed, 0);
    if (got == static_cast<ssize_t>(sizeof seed)) return seed;
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  std::random_device device;
  // Two 32-bit draws, one shifted high, fill the 64 bits.
  return (uint64_t{device()} << 32) ^ device();
}

}  // namespace vestro
