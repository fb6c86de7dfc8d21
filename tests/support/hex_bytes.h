// Test helper: bytes as upper-case hexadecimal, two digits a byte, so that
// a test can pin a text's exact bytes whatever encoding it is in.
#pragma once

#include <string>
#include <string_view>

namespace vestro::testing {

inline std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace vestro::testing
