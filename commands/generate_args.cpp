/*
 * Turns form settings into generator arguments. The four number fields are parsed in a fixed
 * order, stopping at the first rejected one, and the eight option check boxes are folded into one
 * options value through a table of member pointers. ReadGenerateArgs shows the rejection message
 * itself. The range helpers show or print a refused limit's text.
 */
#include "commands/generate_args.h"

#include <cstdio>
#include <string>

#include "commands/messages.h"
#include "commands/number_field.h"

namespace vestro {
namespace {

// The generator's options byte from the form's eight option check boxes.
GenOptions BuildOptions(const ProblemSettings& settings) {
  struct Bit {
    bool ProblemSettings::*member;
    GenOptions bit;
  };
  static constexpr Bit kBits[] = {
      {&ProblemSettings::m_bAdd, GEN_ADD},
      {&ProblemSettings::m_bSub, GEN_SUB},
      {&ProblemSettings::m_bSameDenom, GEN_SAME_DENOM},
      {&ProblemSettings::m_bMultipleDenom, GEN_MULTIPLE_DENOM},
      {&ProblemSettings::m_bProductDenom, GEN_PRODUCT_DENOM},
      {&ProblemSettings::m_bSmallerDenom, GEN_SMALLER_DENOM},
      {&ProblemSettings::m_bReduceNeeded, GEN_REDUCE_NEEDED},
      {&ProblemSettings::m_bReduceNotNeeded, GEN_REDUCE_NOT_NEEDED},
  };
  GenOptions options = 0;
  for (const Bit& b : kBits) {
    // Each ticked box ORs in its bit; with none ticked, options stays 0.
    if (settings.*b.member) options |= b.bit;
  }
  return options;
}

}  // namespace

bool ReadGenerateArgs(const ProblemSettings& settings, GenerateArgs* args) {
  CommandMessage rejected;
  if (ParseGenerateArgs(settings, args, &rejected)) return true;
  (void)ShowMessage(rejected);
  return false;
}

bool ParseGenerateArgs(const ProblemSettings& settings, GenerateArgs* args, CommandMessage* rejected) {
  struct Field {
    const std::string& text;
    CommandMessage rejected;
    int GenerateArgs::*value;
  };
  // The order of this table decides which field's message is reported when several are bad: the
  // first rejected one wins.
  const Field fields[] = {
      {settings.m_strDenom1Max, CommandMessage::kDenom1Field, &GenerateArgs::denom1Max},
      {settings.m_strDenom2Max, CommandMessage::kDenom2Field, &GenerateArgs::denom2Max},
      {settings.m_strPrimeDenomMax, CommandMessage::kPrimeDenomField, &GenerateArgs::primeLimit},
      {settings.m_strCommonDenomMax, CommandMessage::kCommonDenomField,
       &GenerateArgs::commonDenomMax},
  };
  for (const Field& f : fields) {
    const NumberField field = ParseNumberField(f.text);
    if (!field.accepted) {
      *rejected = f.rejected;
      return false;
    }
    // Fields before a rejected one are already written into args when false is returned.
    args->*f.value = field.value;
  }
  args->options = BuildOptions(settings);
  args->compact = settings.m_bCompact;
  return true;
}

std::string RefusedLimitText(RefusedLimit which) {
  std::string text(RangeMessage(which));
  // Drops a single trailing newline, which the range text may carry for printing, so the text
  // suits a message.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

CommandResult ShowRangeMessage(RefusedLimit which) { return ShowErrorText(RefusedLimitText(which)); }

CommandResult ShowRefusedLimit(RefusedLimit which) {
  // Prints the range text as well as showing it, for callers where no generator has printed its
  // own refusal line, such as a pick or a count.
  PrintRangeMessage(which);
  return ShowRangeMessage(which);
}

}  // namespace vestro
