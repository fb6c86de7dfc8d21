// vestro-cli's flags for the form's limits and kinds: their names and the
// fields they set. The command line reads them; a picked sheet's footer
// names them, so that the sheet can be made again from what it prints.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "commands/problem_settings.h"

namespace vestro {

// One word of a list flag and the check box it sets.
struct SettingWord {
  const char* word;
  bool ProblemSettings::*member;
};

inline constexpr SettingWord kOpWords[] = {{"add", &ProblemSettings::m_bAdd},
                                           {"sub", &ProblemSettings::m_bSub}};
inline constexpr SettingWord kTypeWords[] = {
    {"a", &ProblemSettings::m_bSameDenom},
    {"b", &ProblemSettings::m_bMultipleDenom},
    {"c", &ProblemSettings::m_bProductDenom},
    {"d", &ProblemSettings::m_bSmallerDenom},
};
inline constexpr SettingWord kReduceWords[] = {
    {"needed", &ProblemSettings::m_bReduceNeeded},
    {"not-needed", &ProblemSettings::m_bReduceNotNeeded},
};

// A flag that sets one number field (text) or the check boxes of a list of
// words (words).
struct SettingFlag {
  const char* name;
  std::string ProblemSettings::*text = nullptr;
  std::span<const SettingWord> words = {};
};

inline constexpr SettingFlag kDenom1MaxFlag{"--denom1-max", &ProblemSettings::m_strDenom1Max};
inline constexpr SettingFlag kDenom2MaxFlag{"--denom2-max", &ProblemSettings::m_strDenom2Max};
inline constexpr SettingFlag kCommonDenomMaxFlag{"--common-denom-max",
                                                 &ProblemSettings::m_strCommonDenomMax};
inline constexpr SettingFlag kPrimeDenomMaxFlag{"--prime-denom-max",
                                                &ProblemSettings::m_strPrimeDenomMax};
inline constexpr SettingFlag kOpsFlag{"--ops", nullptr, kOpWords};
inline constexpr SettingFlag kTypesFlag{"--types", nullptr, kTypeWords};
inline constexpr SettingFlag kReduceFlag{"--reduce", nullptr, kReduceWords};

// The words of a list set in settings, comma-separated ("" when none is).
[[nodiscard]] std::string ListValue(std::span<const SettingWord> words,
                                    const ProblemSettings& settings);

// The flags that give settings' limits and kinds, as one line
// ("--denom1-max 20 ... --reduce needed,not-needed"), an empty value
// written ''.
[[nodiscard]] std::string SettingFlags(const ProblemSettings& settings);

// A picked sheet's footer note: the command that makes it again,
// "vestro-cli sheet FLAGS --pick N --seed S", with " --versions K" when it
// has more than one version.
[[nodiscard]] std::string SheetPickNote(const ProblemSettings& settings, uint64_t pickCount,
                                        uint64_t seed, int versions);

}  // namespace vestro
