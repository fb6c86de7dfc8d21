/*
 * Accepts an empty text as 0, or at most four ASCII digits, so the value never exceeds 9999 and
 * cannot overflow.
 */
#include "commands/commands.h"

namespace vestro {

NumberField ParseNumberField(const std::string& text) {
  constexpr size_t kMaxDigits = 4;
  if (text.size() > kMaxDigits) return {false, 0};
  int value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return {false, 0};
    value = value * 10 + (ch - '0');
  }
  return {true, value};
}

}  // namespace vestro
