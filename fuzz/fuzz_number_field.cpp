// ParseNumberField on any text, held against the rule it implements: the
// empty text (value 0) or one to four ASCII digits, read as decimal.
#include <string>

#include "commands/command_port.h"
#include "commands/number_field.h"
#include "fuzz/fuzz_support.h"

// Parsing a field shows nothing; a message here is a fault in itself.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vestro::CommandPort port;
  port.showMessage = [](const std::string& text, vestro::MessageKind) {
    vestro::fuzz::Fail("ParseNumberField showed a message", text.c_str());
  };
  (void)vestro::SetCommandPort(std::move(port));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bool digits_only = size <= 4;
  int value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') digits_only = false;
    if (digits_only) value = value * 10 + (ch - '0');
  }
  const vestro::NumberField field = vestro::ParseNumberField(text);
  vestro::fuzz::Check(field.accepted == digits_only, "accepted the wrong texts", text);
  if (field.accepted) {
    vestro::fuzz::Check(field.value == value, "wrong value", text);
    vestro::fuzz::Check(field.value >= 0 && field.value <= 9999, "value out of range", text);
  }
  return 0;
}
