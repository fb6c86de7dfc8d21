/*
 * Turns the form's settings into the command-line flags that reproduce them, walking the flag
 * tables in synopsis order, and builds a picked sheet's footer note from those flags.
 */
#include "commands/setting_flags.h"

namespace vestro {

std::string ListValue(std::span<const SettingWord> words, const ProblemSettings& settings) {
  std::string value;
  for (const SettingWord& w : words) {
    // Reads each check box through its member pointer; with all four types set, this gives
    // "a,b,c,d".
    if (settings.*w.member) value += std::string(value.empty() ? "" : ",") + w.word;
  }
  return value;
}

std::string SettingFlags(const ProblemSettings& settings) {
  // In the order of the command line's synopsis.
  static constexpr const SettingFlag* kFlags[] = {
      &kDenom1MaxFlag, &kDenom2MaxFlag, &kCommonDenomMaxFlag, &kPrimeDenomMaxFlag,
      &kOpsFlag,       &kTypesFlag,     &kReduceFlag,
  };
  std::string flags;
  for (const SettingFlag* flag : kFlags) {
    // A flag with a field pointer copies the field's text, and the other flags are built from
    // their words. An empty value is written '' so that every flag keeps an argument.
    const std::string value = flag->text ? settings.*flag->text : ListValue(flag->words, settings);
    flags += std::string(flags.empty() ? "" : " ") + flag->name + " " + (value.empty() ? "''" : value);
  }
  return flags;
}

std::string SheetPickNote(const ProblemSettings& settings, uint64_t pickCount, uint64_t seed,
                          int versions) {
  std::string note = "vestro-cli sheet " + SettingFlags(settings) + " --pick " +
                     std::to_string(pickCount) + " --seed " + std::to_string(seed);
  if (versions > 1) note += " --versions " + std::to_string(versions);
  return note;
}

}  // namespace vestro
