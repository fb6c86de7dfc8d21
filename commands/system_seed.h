// A seed for a pick that none was given for.
#pragma once

#include <cstdint>

namespace vestro {

// 64 bits from the system's random source (getrandom(2); on Windows
// BCryptGenRandom); where that is unavailable, from std::random_device.
[[nodiscard]] uint64_t SystemSeed();

}  // namespace vestro
