// Random numbers whose sequence is fixed by their definition, the same on
// every machine, compiler and standard library (the standard distributions
// are not: their results differ between libraries).
#pragma once

#include <cstdint>

namespace vestro {

// SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit state advanced by a
// fixed odd constant, each output a mix of the state. Seed 0 gives
// e220a8397b1dcdaf, 6e789e6aa1b965f4, 06c45d188009454f, ...
class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

// A number in 0 .. bound - 1 (bound >= 1), each equally likely: Lemire's
// multiply-and-reject (2019). The high half of random * bound is the
// result; the few randoms whose low half falls below 2^64 mod bound would
// make some results likelier, so they are drawn again.
inline uint64_t UniformBelow(SplitMix64& random, uint64_t bound) {
  unsigned __int128 product = static_cast<unsigned __int128>(random.Next()) * bound;
  uint64_t low = static_cast<uint64_t>(product);
  if (low < bound) {
    const uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
    while (low < threshold) {
      product = static_cast<unsigned __int128>(random.Next()) * bound;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<uint64_t>(product >> 64);
}

}  // namespace vestro
