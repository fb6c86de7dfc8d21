// The manual pages of vestro-cli list the commands and flags that
// `vestro-cli --help` lists, in English and in Japanese: the same commands in
// the synopsis, each with the same flags, and every flag under OPTIONS.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commands/temp_folder.h"
#include "tests/support/child_process.h"

namespace vestro {
namespace {

using FlagSet = std::set<std::string>;
// Each synopsis form by its first word after "vestro-cli" (a command, or
// --help), with the flags it shows.
using Synopsis = std::map<std::string, FlagSet>;

bool IsFlagCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsAlphanumeric(char c) { return IsFlagCharacter(c) && c != '-'; }

// Every word of text that reads as a flag: "-x" or "--word-word" standing at
// the start, after white space or after "[".
FlagSet FlagsIn(std::string_view text) {
  FlagSet flags;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '-' || (k > 0 && text[k - 1] != ' ' && text[k - 1] != '[' && text[k - 1] != '\n' &&
                           text[k - 1] != '\t')) {
      continue;
    }
    const size_t nameStart = k + (k + 1 < text.size() && text[k + 1] == '-' ? 2 : 1);
    if (nameStart >= text.size() || !IsAlphanumeric(text[nameStart])) continue;
    size_t end = nameStart;
    while (end < text.size() && IsFlagCharacter(text[end])) ++end;
    while (text[end - 1] == '-') --end;
    flags.insert(std::string(text.substr(k, end - k)));
    k = end;
  }
  return flags;
}

// The forms of a synopsis written as text: each starts at "vestro-cli ".
Synopsis SynopsisOf(const std::string& text) {
  Synopsis forms;
  const std::string program = "vestro-cli ";
  for (size_t at = text.find(program); at != std::string::npos;) {
    const size_t next = text.find(program, at + program.size());
    std::istringstream form(text.substr(at + program.size(), next - at - program.size()));
    std::string word;
    form >> word;
    std::string rest((std::istreambuf_iterator<char>(form)), {});
    forms[word] = FlagsIn(rest);
    at = next;
  }
  return forms;
}

// What vestro-cli --help prints.
std::string HelpOutput() {
  TempFolder folder;
  const Outcome outcome = RunProgram(folder / "help", VESTRO_CLI, {"--help"});
  EXPECT_EQ(outcome.status, 0) << "vestro-cli --help failed: " << outcome.err;
  return outcome.out;
}

// The roff escapes the pages use, as the reader sees them.
std::string WithoutEscapes(std::string_view roff) {
  std::string text;
  for (size_t k = 0; k < roff.size(); ++k) {
    if (roff[k] != '\\' || k + 1 >= roff.size()) {
      text += roff[k];
      continue;
    }
    const char e = roff[++k];
    if (e == '-' || e == 'e') {
      text += e == '-' ? '-' : '\\';
    } else if (e == 'f') {
      ++k;  // \fB, \fI, \fR, \fP
    } else if (e == '(') {
      const std::string_view name = roff.substr(k + 1, 2);
      text += name == "aq" ? "'" : name == "dq" ? "\"" : "";
      k += 2;
    } else if (e == '~') {
      text += ' ';
    }  // \& \: \c and others print nothing here
  }
  return text;
}

// The text of a line of the page: a text line as it is, a font request (.B,
// .IR, ...) as its arguments, joined with spaces (.B, .I) or without (the
// alternating ones); other requests give nothing.
std::string TextOfLine(const std::string& line) {
  if (!line.starts_with('.')) return WithoutEscapes(line);
  const size_t space = line.find(' ');
  const std::string request = line.substr(1, space == std::string::npos ? space : space - 1);
  static const std::set<std::string> kJoinedWithSpaces = {"B", "I", "SM", "SB"};
  static const std::set<std::string> kAlternating = {"BR", "RB", "BI", "IB", "IR", "RI"};
  const bool spaced = kJoinedWithSpaces.count(request) > 0;
  if (!spaced && kAlternating.count(request) == 0) return {};
  std::vector<std::string> args;
  bool quoted = false;
  std::string arg;
  for (size_t k = space == std::string::npos ? line.size() : space + 1; k < line.size(); ++k) {
    if (line[k] == '"') {
      quoted = !quoted;
    } else if (line[k] == ' ' && !quoted) {
      if (!arg.empty()) args.push_back(arg);
      arg.clear();
    } else {
      arg += line[k];
    }
  }
  if (!arg.empty()) args.push_back(arg);
  std::string text;
  for (const std::string& a : args) text += (spaced && !text.empty() ? " " : "") + a;
  return WithoutEscapes(text);
}

struct PageContents {
  Synopsis synopsis;
  FlagSet options;  // the flags in the tags of the OPTIONS section
};

PageContents ReadPage(const std::string& roff, const std::string& synopsisTitle,
                      const std::string& optionsTitle) {
  PageContents page;
  std::istringstream lines(roff);
  std::string section, synopsisText;
  bool tagNext = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH ")) {
      section = line.substr(4);
      if (section.size() >= 2 && section.front() == '"') section = section.substr(1, section.size() - 2);
      continue;
    }
    if (section == synopsisTitle) synopsisText += TextOfLine(line) + " ";
    if (section == optionsTitle) {
      if (tagNext) page.options.merge(FlagsIn(TextOfLine(line)));
      tagNext = line.starts_with(".TP") || line.starts_with(".TQ");
    }
  }
  page.synopsis = SynopsisOf(synopsisText);
  return page;
}

// The help's synopsis: the lines after "Usage:" up to the first empty one.
Synopsis HelpSynopsis(const std::string& help) {
  const size_t start = help.find("Usage:\n");
  if (start == std::string::npos) return {};
  const size_t end = help.find("\n\n", start);
  return SynopsisOf(help.substr(start, end - start));
}

std::string Quoted(const std::string& command) { return "'vestro-cli " + command + "'"; }

// One line for each flag in one set and not in the other.
void CompareFlags(const FlagSet& help, const FlagSet& page, const std::string& where,
                  std::vector<std::string>& problems) {
  for (const std::string& flag : help) {
    if (!page.count(flag)) problems.push_back(where + " lacks " + flag + ", which --help lists");
  }
  for (const std::string& flag : page) {
    if (!help.count(flag)) problems.push_back(where + " lists " + flag + ", which --help does not");
  }
}

TEST(ManualPages, ListTheCommandsAndFlagsOfHelp) {
  const std::string help = HelpOutput();
  const Synopsis helpSynopsis = HelpSynopsis(help);
  const FlagSet helpFlags = FlagsIn(help);
  ASSERT_TRUE(helpSynopsis.count("generate")) << "no synopsis found in --help:\n" << help;
  ASSERT_TRUE(helpFlags.count("-o")) << "no flags found in --help:\n" << help;

  const struct {
    const char* path;
    const char* synopsisTitle;
    const char* optionsTitle;
  } pages[] = {
      {"man/vestro-cli.1", "SYNOPSIS", "OPTIONS"},
      {"man/ja/vestro-cli.1", "書式", "オプション"},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.path);
    const std::string roff = ReadBytes(std::string(VESTRO_SOURCE_DIR) + "/" + p.path);
    const PageContents page = ReadPage(roff, p.synopsisTitle, p.optionsTitle);
    std::vector<std::string> problems;
    for (const auto& [command, flags] : helpSynopsis) {
      const auto found = page.synopsis.find(command);
      if (found == page.synopsis.end()) {
        problems.push_back(std::string(p.synopsisTitle) + " lacks " + Quoted(command) +
                           ", which --help lists");
      } else {
        CompareFlags(flags, found->second, std::string(p.synopsisTitle) + " of " + Quoted(command),
                     problems);
      }
    }
    for (const auto& [command, flags] : page.synopsis) {
      if (!helpSynopsis.count(command)) {
        problems.push_back(std::string(p.synopsisTitle) + " shows " + Quoted(command) +
                           ", which --help does not");
      }
    }
    CompareFlags(helpFlags, page.options, p.optionsTitle, problems);
    std::string report;
    for (const std::string& problem : problems) report += std::string(p.path) + ": " + problem + "\n";
    EXPECT_TRUE(problems.empty())
        << report
        << "The manual pages follow vestro-cli --help: update man/vestro-cli.1 and "
           "man/ja/vestro-cli.1 (docs/building.md, \"Manual pages\").";
  }
}

// The reader above finds what a page shows; a page that reads as empty would
// pass the comparison without checking anything.
TEST(ManualPages, ReaderFindsSynopsisFormsAndOptionTags) {
  const std::string roff =
      ".SH SYNOPSIS\n"
      ".B vestro\\-cli generate\n"
      ".RB [ \\-o\n"
      ".IR FILE ]\n"
      ".RB [ \\-\\-denom1\\-max\n"
      ".IR TEXT ]\n"
      ".br\n"
      ".B vestro\\-cli \\-\\-help\n"
      ".SH OPTIONS\n"
      ".TP\n"
      ".BI \\-o \" FILE\"\n"
      "Not a tag: \\-\\-compact.\n"
      ".TP\n"
      ".B \\-\\-denom1\\-max\n"
      ".TQ\n"
      "\\fB\\-i\\fR \\fIFILE\\fR\n"
      ".SH EXAMPLES\n"
      ".TP\n"
      ".B \\-\\-answers\n";
  const PageContents page = ReadPage(roff, "SYNOPSIS", "OPTIONS");
  const Synopsis expected = {{"generate", {"-o", "--denom1-max"}}, {"--help", {}}};
  EXPECT_EQ(page.synopsis, expected);
  EXPECT_EQ(page.options, (FlagSet{"-o", "--denom1-max", "-i"}));
  EXPECT_EQ(FlagsIn("[-o FILE] 0-9 --flag=VALUE --types LIST '' -"),
            (FlagSet{"-o", "--flag", "--types"}));
}

}  // namespace
}  // namespace vestro
