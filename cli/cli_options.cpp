#include "cli/cli_options.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/sheet_program.h"
#include "cli/terminal_text.h"
#include "commands/number_field.h"
#include "commands/setting_flags.h"
#include "engine/problem_pick.h"
#include "engine/step.h"
#include "web/practice_request.h"

namespace vestro {
namespace {

enum CommandMask : unsigned {
  kForGenerate = 1,
  kForConvert = 2,
  kForSheet = 4,
  kForCount = 8,
  kForProblems = 16,
  kForUnits = 32,
  kForPractice = 64,
};

// A sheet flag's value applied to the request; an error text when the value
// is not one the flag takes. Switches get an empty value.
using SheetApply = std::string (*)(std::string_view value, SheetRequest& sheet);

// A whole number from low to high, of at most six digits, or an error text
// naming the flag.
std::string WholeNumber(std::string_view value, const char* flag, int low, int high, int* out) {
  constexpr size_t kMaxDigits = 6;
  const std::optional<uint64_t> n = ParseWholeNumber(value, static_cast<uint64_t>(low),
                                                     static_cast<uint64_t>(high), kMaxDigits);
  if (!n) {
    return std::string(flag) + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + std::string(value) + "'";
  }
  *out = static_cast<int>(*n);
  return {};
}

template <typename T, size_t N>
std::string OneWord(std::string_view value, const char* flag,
                    const std::pair<const char*, T> (&words)[N], T* out) {
  std::string expected;
  for (const auto& [word, meaning] : words) {
    if (value == word) {
      *out = meaning;
      return {};
    }
    expected += std::string(expected.empty() ? "" : ", ") + word;
  }
  return "unknown word '" + std::string(value) + "' in " + flag + " (expected " + expected + ")";
}

constexpr std::pair<const char*, SheetPaper> kPapers[] = {
    {"a4", SheetPaper::kA4}, {"b5", SheetPaper::kB5}, {"a3", SheetPaper::kA3},
    {"letter", SheetPaper::kLetter}};
constexpr std::pair<const char*, SheetAnswers> kAnswerPlaces[] = {
    {"page", SheetAnswers::kPages}, {"inline", SheetAnswers::kInline},
    {"none", SheetAnswers::kNone}};

// A flag sets exactly one of: a text (FILE or TEXT), a check box (a switch),
// the check boxes of a word list (LIST), or a value of the request itself
// that is no field of the form (a switch, or a number N or S). A limit flag
// is a limit of the step with --step (the flag a StepLimitRange names), and
// otherwise its text, if it has one.
struct Flag {
  const char* name;
  unsigned commands;
  const char* help;
  std::string ProblemSettings::*text = nullptr;
  const char* textKind = nullptr;
  bool ProblemSettings::*check = nullptr;
  std::span<const SettingWord> words = {};
  SheetApply sheet = nullptr;
  const char* sheetKind = nullptr;  // the value's name; null for a switch
  bool CliRequest::*requestCheck = nullptr;
  std::string CliRequest::*requestText = nullptr;
  const char* defaultText = nullptr;  // for help, where the default is no field's
  bool stepLimit = false;
  bool notWithStep = false;  // a flag of the form's settings or a file to read
  unsigned requiredFor = 0;  // the commands that need it
};

constexpr unsigned kForSetting = kForGenerate | kForCount;
// The commands that have only steps, and need one.
constexpr unsigned kStepOnly = kForProblems | kForPractice;
constexpr unsigned kForStep = kForCount | kStepOnly | kForSheet;

// In synopsis order.
const Flag kFlags[] = {
    {.name = "-i",
     .commands = kForConvert | kForSheet,
     .help = "compact problem file to read",
     .text = &ProblemSettings::m_strInputFile,
     .textKind = "FILE",
     .notWithStep = true},
    {.name = "-o",
     .commands = kForGenerate | kForConvert | kForSheet | kForProblems | kForPractice,
     .help = "file to write: the problem file, the worksheet, the PDF or\n"
             "the practice page; problems: its lines (default standard\n"
             "output)",
     .text = &ProblemSettings::m_strOutputFile,
     .textKind = "FILE"},
    {.name = "--step",
     .commands = kForStep,
     .help = "a step of the curriculum (see units): its problems instead\n"
             "of the form's, its limits from the limit flags (see below,\n"
             "with their defaults)",
     .textKind = "ID",
     .requestText = &CliRequest::stepText,
     .requiredFor = kStepOnly},
    {.name = "--denom-max",
     .commands = kForStep,
     .help = "with --step: the largest denominator",
     .textKind = "N",
     .stepLimit = true},
    {.name = "--whole-max",
     .commands = kForStep,
     .help = "with --step: the largest whole part",
     .textKind = "N",
     .stepLimit = true},
    {.name = "--factor-max",
     .commands = kForStep,
     .help = "with --step: the largest whole number of a product",
     .textKind = "N",
     .stepLimit = true},
    {.name = kDenom1MaxFlag.name,
     .commands = kForSetting | kForSheet | kStepOnly,
     .help = "largest denominator of the first fraction",
     .text = kDenom1MaxFlag.text,
     .textKind = "TEXT",
     .stepLimit = true},
    {.name = kDenom2MaxFlag.name,
     .commands = kForSetting | kForSheet | kStepOnly,
     .help = "largest denominator of the second fraction",
     .text = kDenom2MaxFlag.text,
     .textKind = "TEXT",
     .stepLimit = true},
    {.name = kCommonDenomMaxFlag.name,
     .commands = kForSetting | kForSheet | kStepOnly,
     .help = "largest common denominator",
     .text = kCommonDenomMaxFlag.text,
     .textKind = "TEXT",
     .stepLimit = true},
    {.name = kPrimeDenomMaxFlag.name,
     .commands = kForSetting | kForSheet | kStepOnly,
     .help = "largest prime allowed as a denominator",
     .text = kPrimeDenomMaxFlag.text,
     .textKind = "TEXT",
     .stepLimit = true},
    {.name = kOpsFlag.name,
     .commands = kForSetting | kForSheet,
     .help = "operations: add, sub",
     .words = kOpsFlag.words,
     .notWithStep = true},
    {.name = kTypesFlag.name,
     .commands = kForSetting | kForSheet,
     .help = "kinds: a same denominator, b one a multiple of the other,\n"
             "c common denominator = product, d common < product",
     .words = kTypesFlag.words,
     .notWithStep = true},
    {.name = kReduceFlag.name,
     .commands = kForSetting | kForSheet,
     .help = "results: needed (to be reduced, whole numbers too),\nnot-needed",
     .words = kReduceFlag.words,
     .notWithStep = true},
    {.name = "--compact",
     .commands = kForSetting,
     .help = "compact lines, the form convert reads",
     .check = &ProblemSettings::m_bCompact,
     .notWithStep = true},
    {.name = "--answers",
     .commands = kForConvert,
     .help = "draw the reduced answers too",
     .check = &ProblemSettings::m_bShowAnswers},
    {.name = "--paper",
     .commands = kForSheet,
     .help = "sheet: a4, b5 (JIS B5, 182 x 257 mm), a3, letter (default a4)",
     .sheet = [](std::string_view v, SheetRequest& r) {
       return OneWord(v, "--paper", kPapers, &r.options.paper);
     },
     .sheetKind = "WORD"},
    {.name = "--landscape",
     .commands = kForSheet,
     .help = "sheet: landscape pages (default portrait)",
     .sheet = [](std::string_view, SheetRequest& r) {
       r.options.landscape = true;
       return std::string();
     }},
    {.name = "--columns",
     .commands = kForSheet,
     .help = "sheet: columns of problems, 1 to 4 (default 2)",
     .sheet = [](std::string_view v, SheetRequest& r) {
       return WholeNumber(v, "--columns", 1, kMaxSheetColumns, &r.options.columns);
     },
     .sheetKind = "N"},
    {.name = "--per-page",
     .commands = kForSheet,
     .help = "sheet: problems per page, 1 to 200 (default 20)",
     .sheet = [](std::string_view v, SheetRequest& r) {
       return WholeNumber(v, "--per-page", 1, kMaxPerPage, &r.options.perPage);
     },
     .sheetKind = "N"},
    {.name = "--answers",
     .commands = kForSheet,
     .help = "sheet: the key on its own pages (page), in place\n"
             "for a teacher's copy (inline), or none (default page)",
     .sheet = [](std::string_view v, SheetRequest& r) {
       return OneWord(v, "--answers", kAnswerPlaces, &r.options.answers);
     },
     .sheetKind = "WORD"},
    {.name = "--mixed-numbers",
     .commands = kForSheet,
     .help = "sheet: answers as mixed numbers, 1 5/12 (default off)",
     .sheet = [](std::string_view, SheetRequest& r) {
       r.options.mixedNumbers = true;
       return std::string();
     }},
    {.name = "--steps",
     .commands = kForSheet,
     .help = "sheet: the working in the key (default off)",
     .sheet = [](std::string_view, SheetRequest& r) {
       r.options.steps = true;
       return std::string();
     }},
    {.name = "--title",
     .commands = kForSheet,
     .help = "sheet: the title (default 分数のたし算・ひき算)",
     .sheet = [](std::string_view v, SheetRequest& r) {
       r.options.title = std::string(v);
       return std::string();
     },
     .sheetKind = "TEXT"},
    {.name = "--no-name",
     .commands = kForSheet,
     .help = "sheet: no date, name and score line",
     .sheet = [](std::string_view, SheetRequest& r) {
       r.options.nameLine = false;
       return std::string();
     }},
    {.name = "--pick",
     .commands = kForGenerate | kForSheet | kForProblems,
     .help = "write N problems (1-100000) chosen from all the limits admit,\n"
             "balanced over operation, type and reduction (a step: its\n"
             "classes), in the order of the full output, after a line\n"
             "\"# pick N of M, seed S\" (problems: \"# ID NAME, pick ...\")",
     .textKind = "N",
     .requestText = &CliRequest::pickText,
     .defaultText = "all"},
    {.name = "--pick",
     .commands = kForPractice,
     .help = "practice: N problems on the page (1-100), the ones\n"
             "problems --pick N picks",
     .textKind = "N",
     .requestText = &CliRequest::pickText,
     .defaultText = "10"},
    {.name = "--seed",
     .commands = kForGenerate | kForSheet | kForProblems | kForPractice,
     .help = "seed of the pick (0-18446744073709551615): the same seed and\n"
             "flags give the same file",
     .textKind = "S",
     .requestText = &CliRequest::seedText,
     .defaultText = "drawn from the system"},
    {.name = "--title",
     .commands = kForPractice,
     .help = "practice: the page's heading (default the step's name)",
     .textKind = "TEXT",
     .requestText = &CliRequest::titleText},
    {.name = "--bytes",
     .commands = kForCount,
     .help = "also the size of the file generate would write",
     .requestCheck = &CliRequest::countBytes,
     .notWithStep = true},
    {.name = "--versions",
     .commands = kForSheet,
     .help = "sheet: K sheets from the seeds S, S+1, ..., marked A to D,\n"
             "each with its key; not with -i (default 1)",
     .sheet = [](std::string_view v, SheetRequest& r) {
       return WholeNumber(v, "--versions", 1, kMaxSheetVersions, &r.versions);
     },
     .sheetKind = "K"},
};

struct CommandWord {
  const char* word;
  CliCommand command;
  unsigned mask;
  const char* summary;
};

const CommandWord kCommands[] = {
    {"generate", CliCommand::kGenerate, kForGenerate,
     "writes every problem that fits the limits to a problem file"},
    {"convert", CliCommand::kConvert, kForConvert, "turns a compact problem file into a worksheet"},
    {"sheet", CliCommand::kSheet, kForSheet, "typesets a PDF worksheet with its answer key, from -i or\n"
     "            a pick (default 20) from the generate flags or a step"},
    {"mystery", CliCommand::kMystery, 0, "shows the mystery button's message"},
    {"count", CliCommand::kCount, kForCount,
     "prints how many problems the limits admit, by operation, type, class"},
    {"units", CliCommand::kUnits, kForUnits, "lists the steps of the curriculum: ID, grade and name"},
    {"problems", CliCommand::kProblems, kForProblems,
     "writes a step's problems and answers, or a pick of them, as\n"
     "            UTF-8 lines ID,PROBLEM,ANSWER,OTHER"},
    {"practice", CliCommand::kPractice, kForPractice,
     "writes a practice page of a pick from a step: one HTML file\n"
     "            a pupil opens in a browser, which checks each answer"},
};

// False for the sheet command and its own flags in a build without it: the
// synopsis and the help leave them out.
bool Offered(unsigned commands) { return commands != kForSheet || HasSheetProgram(); }

// The kind of a flag's value in a command's synopsis (mask), or in the list
// of flags (0): a limit flag of the form takes TEXT, but for problems and
// practice, which have only steps, N.
const char* ArgumentKind(const Flag& flag, unsigned mask) {
  if (flag.stepLimit && flag.text && (mask & kStepOnly) != 0) return "N";
  if (flag.text || flag.requestText || flag.stepLimit) return flag.textKind;
  if (flag.sheet) return flag.sheetKind;
  return flag.check || flag.requestCheck ? nullptr : "LIST";
}

// Checks the numbers of --pick and --seed; an error text when one is not
// a whole number in its range (a practice page's pick is at most
// kPracticePickMax), or a seed comes without a pick.
std::string CheckPick(CliRequest& request) {
  const bool practice = request.command == CliCommand::kPractice;
  if (request.hasPick) {
    int count = 0;
    const uint64_t most = practice ? kPracticePickMax : kPickMax;
    if (std::string error = WholeNumber(request.pickText, "--pick", static_cast<int>(kPickMin),
                                        static_cast<int>(most), &count);
        !error.empty()) {
      return error;
    }
    request.pickCount = static_cast<uint64_t>(count);
    request.sheet.pickCount = request.pickCount;
  }
  if (request.hasSeed) {
    const std::optional<uint64_t> seed =
        ParseWholeNumber(request.seedText, 0, std::numeric_limits<uint64_t>::max());
    if (!seed) {
      return "--seed takes a whole number from 0 to 18446744073709551615, not '" +
             request.seedText + "'";
    }
    request.seed = *seed;
    request.sheet.seed = request.seed;
  }
  // A sheet without -i is always a pick (of 20 unless --pick says), and a
  // practice page (of kPracticeDefaultPick).
  if (request.hasSeed && !request.hasPick && request.command != CliCommand::kSheet && !practice) {
    return "'--seed' needs '--pick'";
  }
  return {};
}

// A limit flag as given, its last value.
struct GivenLimit {
  const Flag* flag;
  std::string_view value;
};

// Sets request.step (and for a sheet request.sheet.step) to the step of
// --step with its default limits, changed by the limit flags given; an
// error text for an id that names no step, a limit flag the step does not
// take, or a value outside the limit's range.
std::string CheckStep(CliRequest& request, const std::vector<GivenLimit>& given) {
  const StepInfo* info = FindStep(request.stepText);
  if (info == nullptr) return "unknown step '" + request.stepText + "' (see vestro-cli units)";
  StepChoice choice{std::string(info->id), DefaultLimits(*info)};
  for (const GivenLimit& limit : given) {
    const StepLimitRange* range = nullptr;
    for (const StepLimitRange& r : info->limits) {
      if (std::string_view(r.flag) == limit.flag->name) range = &r;
    }
    if (range == nullptr) return choice.id + " takes no " + limit.flag->name;
    if (std::string error = WholeNumber(limit.value, limit.flag->name, range->low, range->high,
                                        &choice.limits[range->limit]);
        !error.empty()) {
      return error;
    }
  }
  if (request.command == CliCommand::kSheet) request.sheet.step = choice;
  request.step = std::move(choice);
  return {};
}

// What the limit flags given mean: with --step the step's limits (nothing
// from the form goes with them), without it the form's fields, which only
// generate, count and sheet have. An error text for a command line that
// mixes the two or lacks a step it needs.
std::string ApplyLimits(CliRequest& request, const std::vector<GivenLimit>& given,
                        const Flag* notWithStep) {
  if (request.hasStep) {
    if (notWithStep != nullptr) {
      return "'" + std::string(notWithStep->name) + "' does not go with '--step'";
    }
    return CheckStep(request, given);
  }
  if (request.command == CliCommand::kProblems) return "'problems' needs '--step'";
  if (request.command == CliCommand::kPractice) return "'practice' needs '--step'";
  for (const GivenLimit& limit : given) {
    if (limit.flag->text == nullptr) {
      return "'" + std::string(limit.flag->name) + "' needs '--step'";
    }
    request.settings.*limit.flag->text = std::string(limit.value);
  }
  return {};
}

CliRequest HelpRequest() {
  CliRequest request;
  request.command = CliCommand::kHelp;
  return request;
}

CliRequest UsageError(std::string error) {
  CliRequest request;
  request.error = std::move(error);
  return request;
}

// Sets the flag's check boxes to the words of a comma-separated list; the
// empty list clears them all. An error text when a word is not the flag's.
std::string ApplyList(const Flag& flag, std::string_view list, ProblemSettings& settings) {
  for (const SettingWord& w : flag.words) settings.*w.member = false;
  if (list.empty()) return {};
  for (;;) {
    const size_t comma = list.find(',');
    const std::string_view word = list.substr(0, comma);
    const SettingWord* found = nullptr;
    for (const SettingWord& w : flag.words) {
      if (word == w.word) found = &w;
    }
    if (!found) {
      std::string expected;
      for (const SettingWord& w : flag.words) {
        expected += std::string(expected.empty() ? "" : ", ") + w.word;
      }
      return "unknown word '" + std::string(word) + "' in " + flag.name + " (expected " + expected +
             ")";
    }
    settings.*found->member = true;
    if (comma == std::string_view::npos) return {};
    list.remove_prefix(comma + 1);
  }
}

// "vestro-cli generate [-o FILE] ..." wrapped below the command word.
std::string Synopsis(const CommandWord& command, size_t wordWidth) {
  std::string line = "  vestro-cli " + std::string(command.word);
  line.append(wordWidth - std::strlen(command.word), ' ');
  const size_t indent = line.size() + 1;
  std::string text;
  // The flags the command needs first, then the others in brackets.
  for (const bool required : {true, false}) {
    for (const Flag& flag : kFlags) {
      if (!(flag.commands & command.mask) || ((flag.requiredFor & command.mask) != 0) != required) {
        continue;
      }
      std::string item = flag.name;
      if (const char* kind = ArgumentKind(flag, command.mask)) item += std::string(" ") + kind;
      if (!required) item = "[" + item + "]";
      if (line.size() + 1 + item.size() > 96) {
        text += line + "\n";
        line.assign(indent - 1, ' ');
      }
      line += " " + item;
    }
  }
  while (line.back() == ' ') line.pop_back();
  return text + line + "\n";
}

// "3-1 to 4-7", the first and last of a run of steps, or the one step.
std::string StepRun(std::string_view first, std::string_view last) {
  return first == last ? std::string(first) : std::string(first) + " to " + std::string(last);
}

// The limit flags each step takes, with their ranges and defaults: a block
// for each run of steps that take the same limits, in the curriculum's
// order.
std::string StepLimitsHelp() {
  std::string text = "\nWith --step each limit flag takes a whole number N; the steps take:\n";
  const std::span<const StepInfo* const> steps = StepInfos();
  for (size_t first = 0, last; first < steps.size(); first = last + 1) {
    last = first;
    while (last + 1 < steps.size() && steps[last + 1]->limits.data() == steps[first]->limits.data()) {
      ++last;
    }
    std::string left = "  " + StepRun(steps[first]->id, steps[last]->id);
    for (const StepLimitRange& range : steps[first]->limits) {
      left.resize(15, ' ');
      text += left + range.flag + " " + std::to_string(range.low) + "-" + std::to_string(range.high) +
              " (default " + std::to_string(range.byDefault) + ")\n";
      left.clear();
    }
  }
  return text;
}

}  // namespace

CliRequest ParseCommandLine(int argc, const char* const argv[]) {
  if (argc < 2) return UsageError("no command given");
  const std::string_view word = argv[1];
  if (word == "--help" || word == "-h") return HelpRequest();
  const CommandWord* command = nullptr;
  for (const CommandWord& c : kCommands) {
    if (word == c.word) command = &c;
  }
  if (!command) return UsageError("unknown command '" + std::string(word) + "'");

  CliRequest request;
  request.command = command->command;
  std::vector<GivenLimit> limits;
  const Flag* notWithStep = nullptr;  // the first such flag given
  for (int k = 2; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--help" || arg == "-h") return HelpRequest();
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const Flag* flag = nullptr;
    for (const Flag& f : kFlags) {
      if (name == f.name && (f.commands & command->mask)) flag = &f;
    }
    if (!flag) {
      return UsageError((arg.starts_with("-") ? "unknown flag '" : "unexpected argument '") +
                        std::string(name) + "' for " + command->word);
    }
    if (flag->notWithStep && notWithStep == nullptr) notWithStep = flag;
    if (flag->sheet && !flag->sheetKind) {
      if (equals != std::string_view::npos) {
        return UsageError("'" + std::string(name) + "' takes no value");
      }
      (void)flag->sheet({}, request.sheet);
      continue;
    }
    if (flag->check || flag->requestCheck) {
      if (equals != std::string_view::npos) {
        return UsageError("'" + std::string(name) + "' takes no value");
      }
      if (flag->check) {
        request.settings.*flag->check = true;
      } else {
        request.*flag->requestCheck = true;
      }
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (k + 1 < argc) {
      value = argv[++k];
    } else {
      return UsageError("'" + std::string(name) + "' needs a value");
    }
    if (flag->stepLimit) {
      const auto same = std::find_if(limits.begin(), limits.end(),
                                     [flag](const GivenLimit& l) { return l.flag == flag; });
      if (same != limits.end()) {
        same->value = value;
      } else {
        limits.push_back({flag, value});
      }
    } else if (flag->sheet) {
      if (std::string error = flag->sheet(value, request.sheet); !error.empty()) {
        return UsageError(std::move(error));
      }
    } else if (flag->requestText) {
      request.*flag->requestText = std::string(value);
      if (flag->requestText == &CliRequest::pickText) request.hasPick = true;
      if (flag->requestText == &CliRequest::seedText) request.hasSeed = true;
      if (flag->requestText == &CliRequest::stepText) request.hasStep = true;
    } else if (flag->text) {
      request.settings.*flag->text = std::string(value);
    } else if (std::string error = ApplyList(*flag, value, request.settings); !error.empty()) {
      return UsageError(std::move(error));
    }
  }
  if (std::string error = CheckPick(request); !error.empty()) return UsageError(std::move(error));
  if (std::string error = ApplyLimits(request, limits, notWithStep); !error.empty()) {
    return UsageError(std::move(error));
  }
  if (request.command == CliCommand::kPractice) {
    PracticeRequest& page = request.practice;
    page = DefaultPracticeRequest(request.step->id);
    page.limits = request.step->limits;
    page.pick = request.hasPick ? request.pickCount : kPracticeDefaultPick;
    page.seed = request.seed;
    page.name = request.titleText;
    if (!ValidPracticeRequest(page)) {
      return UsageError("no practice page of " + page.step + " at these limits");
    }
  }
  // Versions are picks from the seeds S, S+1, ...; a file is one sheet.
  if (request.command == CliCommand::kSheet && !request.settings.m_strInputFile.empty() &&
      (request.sheet.versions > 1 || request.hasPick || request.hasSeed)) {
    return UsageError("'--versions', '--pick' and '--seed' make sheets from the generate flags, "
                      "not from -i");
  }
  return request;
}

std::string UsageText() {
  std::string text = "Usage:\n";
  for (const CommandWord& c : kCommands) {
    if (Offered(c.mask)) text += Synopsis(c, 8);
  }
  text += "  vestro-cli --help\n";
  return text;
}

std::string HelpText() {
  const ProblemSettings defaults;
  std::string text = UsageText() + "\n";
  for (const CommandWord& c : kCommands) {
    if (!Offered(c.mask)) continue;
    text +=
        "  " + std::string(c.word) + std::string(10 - std::strlen(c.word), ' ') + c.summary + "\n";
  }
  text += "\nFlags:\n";
  for (const Flag& flag : kFlags) {
    if (!Offered(flag.commands)) continue;
    std::string left = std::string("  ") + flag.name;
    if (const char* kind = ArgumentKind(flag, 0)) left += std::string(" ") + kind;
    left.resize(27, ' ');
    std::string help = flag.help;
    if (flag.defaultText) {
      help += std::string(" (default ") + flag.defaultText + ")";
    } else if (flag.text && !(defaults.*flag.text).empty()) {
      help += " (default " + defaults.*flag.text + ")";
    } else if (!flag.words.empty()) {
      help += " (default " + ListValue(flag.words, defaults) + ")";
    } else if (flag.check || flag.requestCheck) {
      help += flag.check && defaults.*flag.check ? " (default on)" : " (default off)";
    }
    for (size_t nl; (nl = help.find('\n')) != std::string::npos;) {
      text += left + help.substr(0, nl) + "\n";
      left.assign(27, ' ');
      help.erase(0, nl + 1);
    }
    text += left + help + "\n";
  }
  text +=
      "\n"
      "TEXT of a number flag is checked as the form checks it: empty (0) or one to four\n"
      "digits 0-9.\n"
      "LIST is comma-separated; '' means none. A missing -o or -i is reported by the command.\n"
      "count prints tab-separated lines: problems N, with --bytes then bytes B, then\n"
      "OP T R n for each operation, type and class that has problems; no file is written.\n"
      "count --step prints problems N alone.\n"
      "units prints ID, grade and name, tab-separated, a line for each step.\n"
      "problems writes UTF-8 with LF line ends, its header line then ID,PROBLEM,ANSWER,\n"
      "OTHER for each problem: ANSWER first as a textbook writes it, OTHER its other\n"
      "form (the mixed number or the improper fraction) or ANSWER again.\n"
      "practice writes one HTML file that needs nothing else, its problems those of\n"
      "problems --step with the same limits, --pick and --seed; a seed it draws is\n"
      "named on standard error.\n";
  text += MessageLinesHelp();
  text += StepLimitsHelp();
  text +=
      "\n"
      "Exit status: 0 success or mystery, 1 the command reported a failure, 2 usage error.\n";
  return text;
}

}  // namespace vestro
