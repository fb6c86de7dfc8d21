#include "app/commands.h"

#include <string>

#include "app/command_files.h"
#include "app/messages.h"
#include "app/stop_request.h"
#include "engine/converter.h"
#include "engine/generator.h"
#include "engine/text_stream.h"
#include "platform/afx_message_box.h"

namespace vestro {
namespace {

// The generator's options byte from the form's eight option check boxes.
GenOptions BuildOptions(const ProblemSettings& settings) {
  struct Bit {
    BOOL ProblemSettings::*member;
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
    if (settings.*b.member) options |= b.bit;
  }
  return options;
}

// Shows the generator's refusal for a limit, without its final line end.
void ShowRangeMessage(RefusedLimit which) {
  std::string text(RangeMessage(which));
  if (!text.empty() && text.back() == '\n') text.pop_back();
  (void)AfxMessageBox(text.c_str());
}

}  // namespace

// Checks the four number fields (the first rejected one is reported), then
// the output path; writes the problem file and reports the outcome. A stop
// (app/stop_request.h) ends the file after a whole line, without a message.
void RunGenerate(const ProblemSettings& settings) {
  struct Field {
    const std::string& text;
    CommandMessage rejected;
  };
  const Field fields[] = {
      {settings.m_strDenom1Max, CommandMessage::kDenom1Field},
      {settings.m_strDenom2Max, CommandMessage::kDenom2Field},
      {settings.m_strPrimeDenomMax, CommandMessage::kPrimeDenomField},
      {settings.m_strCommonDenomMax, CommandMessage::kCommonDenomField},
  };
  int values[4];
  for (size_t k = 0; k < 4; ++k) {
    const NumberField field = ParseNumberField(fields[k].text);
    if (!field.accepted) return ShowMessage(fields[k].rejected);
    values[k] = field.value;
  }
  const int denom1Max = values[0], denom2Max = values[1];
  const int primeLimit = values[2], commonDenomMax = values[3];
  const GenOptions options = BuildOptions(settings);

  if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  COutputFile output;
  if (!output.Open(settings.m_strOutputFile, nullptr)) {
    return ShowMessage(CommandMessage::kOutputNameInvalid);
  }
  int generated;
  bool written;
  bool stopped;
  {
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    writer.StopWhen(StopRequest());
    generated = GenerateProblems(writer, denom1Max, denom2Max, options, primeLimit, commonDenomMax,
                                 settings.m_bCompact);
    written = writer.Flush();
    stopped = writer.Stopped();
  }
  written = output.Close() && written;

  if (stopped) return;
  if (generated == 0) {
    const bool primeRefused = primeLimit < kLimitLow || primeLimit > kLimitHigh;
    return ShowRangeMessage(primeRefused ? RefusedLimit::kPrimeLimit
                                         : RefusedLimit::kCommonDenomMax);
  }
  ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

// Checks both paths, opens the input (shared for reading) and then the
// output (exclusive, never the input itself), converts, closes both and
// reports the outcome. A failure to read the input to its end is reported
// before a failure to write the output. A stop (app/stop_request.h) ends the
// worksheet after a whole drawing, without a message.
void RunConvert(const ProblemSettings& settings) {
  if (settings.m_strInputFile.empty()) return ShowMessage(CommandMessage::kInputNameMissing);
  if (settings.m_strOutputFile.empty()) return ShowMessage(CommandMessage::kOutputNameMissing);
  CInputFile input;
  if (!input.Open(settings.m_strInputFile)) return ShowMessage(CommandMessage::kInputFileMissing);
  COutputFile output;
  if (!output.Open(settings.m_strOutputFile, &input)) {
    input.Close();
    return ShowMessage(CommandMessage::kConvertOutputInvalid);
  }
  bool read;
  bool written;
  bool stopped;
  {
    TextReader reader(input);
    COutputBuffer buffer;
    TextWriter writer(output, buffer.Bytes());
    writer.StopWhen(StopRequest());
    ConvertProblemFile(reader, writer, settings.m_bShowAnswers);
    read = !reader.Failed();
    written = writer.Flush();
    stopped = writer.Stopped();
  }
  input.Close();
  written = output.Close() && written;

  if (stopped) return;
  if (!read) return ShowMessage(CommandMessage::kReadFailed);
  ShowMessage(written ? CommandMessage::kCreated : CommandMessage::kWriteFailed);
}

void RunMystery() { ShowMessage(CommandMessage::kMystery); }

}  // namespace vestro
