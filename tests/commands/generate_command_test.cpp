/*
 * Runs the generate command through CommandTest and compares two things: the messages it shows and
 * the bytes of its output file, against Generated from the engine helper. The tests cover how each
 * field and check box becomes a generator argument, which text a field accepts, and which refusal
 * wins when several apply: field checks come before the output path, and range checks empty the
 * file. They also cover what happens to an existing, unwritable, stopped or open output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_files.h"
#include "commands/commands.h"
#include "commands/stop_request.h"
#include "engine/generator.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

// Every test writes to problems.csv inside the fixture's temporary folder.
class GenerateCommand : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    settings.m_strOutputFile = output;
  }

  const std::string output = folder / "problems.csv";
};

TEST_F(GenerateCommand, DefaultsWriteFullLinesAndReportSuccess) {
  EXPECT_EQ(Run(), Messages{kCreated});
  const std::string bytes = ReadBytes(output);
  // The defaults match denominators up to 20, every option bit, prime 10, common 81, in full
  // lines.
  EXPECT_EQ(bytes, Generated(20, 20, 0xFF, 10, 81, 0));
  EXPECT_EQ(bytes.substr(0, 11), "(a)\x93\xAF\x95\xAA\x95\xEA\x8C\x5E");  // (a)同分母型
  // The last line ends in CRLF like every other line.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// Each field gets a different value, so two swapped fields would produce a different file.
TEST_F(GenerateCommand, PassesEachFieldAsItsOwnLimit) {
  settings.m_strDenom1Max = "5";
  settings.m_strDenom2Max = "7";
  settings.m_strPrimeDenomMax = "3";
  settings.m_strCommonDenomMax = "12";
  settings.m_bCompact = true;
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), Generated(5, 7, 0xFF, 3, 12, 1));
}

// Each case clears one box and expects the options with only that bit removed. For example,
// clearing m_bSub gives 0xFF & ~0x40 = 0xBF.
TEST_F(GenerateCommand, EachCheckBoxSetsItsOptionBit) {
  const struct {
    bool ProblemSettings::*member;
    int bit;
  } cases[] = {
      {&ProblemSettings::m_bAdd, 0x80},
      {&ProblemSettings::m_bSub, 0x40},
      {&ProblemSettings::m_bSameDenom, 0x20},
      {&ProblemSettings::m_bMultipleDenom, 0x10},
      {&ProblemSettings::m_bProductDenom, 0x08},
      {&ProblemSettings::m_bSmallerDenom, 0x04},
      {&ProblemSettings::m_bReduceNeeded, 0x02},
      {&ProblemSettings::m_bReduceNotNeeded, 0x01},
  };
  // Denominators up to 8 keep each of the eight files small.
  settings.m_strDenom1Max = settings.m_strDenom2Max = "8";
  settings.m_bCompact = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bit);
    // A fresh copy per case, so only one box is cleared at a time.
    ProblemSettings cleared = settings;
    cleared.*c.member = false;
    RunGenerate(cleared);
    EXPECT_EQ(TakeShownMessages(), Messages{kCreated});
    EXPECT_EQ(ReadBytes(output),
              Generated(8, 8, static_cast<GenOptions>(0xFF & ~c.bit), 10, 81, 1));
  }
}

// Leading zeros still read as decimal, and the empty text reads as 0. The fields not set keep the
// defaults 20, 20, 10 and 81.
TEST_F(GenerateCommand, AcceptedFieldTextsGiveTheirValues) {
  const struct {
    std::string ProblemSettings::*field;
    const char* text;
    int denom1Max, denom2Max, primeLimit, commonDenomMax;
  } cases[] = {
      {&ProblemSettings::m_strDenom1Max, "0020", 20, 20, 10, 81},
      {&ProblemSettings::m_strDenom1Max, "", 0, 20, 10, 81},
      {&ProblemSettings::m_strDenom2Max, "", 20, 0, 10, 81},
      {&ProblemSettings::m_strDenom2Max, "0007", 20, 7, 10, 81},
      {&ProblemSettings::m_strPrimeDenomMax, "9999", 20, 20, 9999, 81},
      {&ProblemSettings::m_strCommonDenomMax, "0030", 20, 20, 10, 30},
  };
  settings.m_bCompact = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ProblemSettings changed = settings;
    changed.*c.field = c.text;
    RunGenerate(changed);
    EXPECT_EQ(TakeShownMessages(), Messages{kCreated});
    EXPECT_EQ(ReadBytes(output),
              Generated(c.denom1Max, c.denom2Max, 0xFF, c.primeLimit, c.commonDenomMax, 1));
  }
}

// Every field is paired with every rejected text. The refusal names that field, and no output file
// is created.
TEST_F(GenerateCommand, RejectedFieldShowsItsMessageAndWritesNothing) {
  const struct {
    std::string ProblemSettings::*field;
    const char* message;
  } fields[] = {
      {&ProblemSettings::m_strDenom1Max, kJ1},
      {&ProblemSettings::m_strDenom2Max, kJ2},
      {&ProblemSettings::m_strPrimeDenomMax, kPrimeField},
      {&ProblemSettings::m_strCommonDenomMax, kCommonField},
  };
  // Five digits, a decimal point, a sign, full-width digits and a trailing space.
  const char* const rejected[] = {"12345", "1.5", "-3", "２０", "20 "};
  for (const auto& f : fields) {
    for (const char* text : rejected) {
      SCOPED_TRACE(std::string(f.message) + " / \"" + text + "\"");
      ProblemSettings changed = settings;
      changed.*f.field = text;
      RunGenerate(changed);
      EXPECT_EQ(TakeShownMessages(), Messages{f.message});
      EXPECT_FALSE(Exists(output));
    }
  }
}

// Fields are checked in the order denom1, denom2, prime, common, and only the first bad one is
// shown. In the third case denom2 and prime are both bad, so kJ2 is shown.
TEST_F(GenerateCommand, OnlyTheFirstRejectedFieldIsShown) {
  const struct {
    bool denom1, denom2, prime, common;
    const char* message;
  } cases[] = {
      {true, false, false, true, kJ1},
      {true, true, true, true, kJ1},
      {false, true, true, false, kJ2},
      {false, false, true, true, kPrimeField},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ProblemSettings changed = settings;
    if (c.denom1) changed.m_strDenom1Max = "12345";
    if (c.denom2) changed.m_strDenom2Max = "x";
    if (c.prime) changed.m_strPrimeDenomMax = "-1";
    if (c.common) changed.m_strCommonDenomMax = "81 ";
    RunGenerate(changed);
    EXPECT_EQ(TakeShownMessages(), Messages{c.message});
  }
}

// An empty path or a folder path would give its own output message, so seeing the field message
// proves the fields are checked first.
TEST_F(GenerateCommand, FieldsAreCheckedBeforeTheOutputPath) {
  settings.m_strDenom1Max = "1.5";
  settings.m_strOutputFile.clear();
  EXPECT_EQ(Run(), Messages{kJ1});
  settings.m_strDenom1Max = "20";
  settings.m_strCommonDenomMax = "99999";
  settings.m_strOutputFile = folder.path();
  EXPECT_EQ(Run(), Messages{kCommonField});
}

TEST_F(GenerateCommand, OutputPathFailures) {
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {"", "出力ファイル名を指定してください。"},
      {folder.path(), "出力ファイル名が不正です。"},
      {folder / "no-such-folder/problems.csv", "出力ファイル名が不正です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    settings.m_strOutputFile = c.path;
    EXPECT_EQ(Run(), Messages{c.message});
  }
  // A path through a missing folder is refused without that folder being created.
  EXPECT_FALSE(Exists(folder / "no-such-folder"));
}

// These texts pass the field check but fail the range check. In the fourth case both prime 1 and
// common 0 fail, and the prime refusal comes first. The empty text reads as 0, so it is refused as
// out of range.
TEST_F(GenerateCommand, RefusedLimitEmptiesTheFileAndShowsTheRangeMessage) {
  const struct {
    const char* prime;
    const char* common;
    const char* message;
  } cases[] = {
      {"1", "81", kPrimeRange}, {"0", "81", kPrimeRange},  {"", "81", kPrimeRange},
      {"1", "0", kPrimeRange},  {"10", "1", kCommonRange}, {"10", "", kCommonRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prime) + "/" + c.common);
    // The old contents are rewritten for every case so the emptying is seen each time.
    WriteBytes(output, "old contents\r\n");
    settings.m_strPrimeDenomMax = c.prime;
    settings.m_strCommonDenomMax = c.common;
    ::testing::internal::CaptureStdout();
    RunGenerate(settings);
    // The generator itself prints the refusal, with its line end.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string(c.message) + "\n");
    EXPECT_EQ(TakeShownMessages(), Messages{c.message});
    EXPECT_EQ(ReadBytes(output), "");
  }
}

TEST_F(GenerateCommand, ReplacesAnExistingFileCompletely) {
  // A 1 MiB file must leave no tail behind the shorter compact output.
  WriteBytes(output, std::string(1 << 20, 'x'));
  settings.m_bCompact = true;
  EXPECT_EQ(Run(), Messages{kCreated});
  EXPECT_EQ(ReadBytes(output), Generated(20, 20, 0xFF, 10, 81, 1));
}

TEST_F(GenerateCommand, WriteErrorIsReportedInsteadOfSuccess) {
  // On Linux /dev/full opens but fails every write, so the run reaches the write error.
  settings.m_strOutputFile = "/dev/full";
  EXPECT_EQ(Run(), Messages{"出力ファイルへの書き込みに失敗しました。"});
  // Nothing is written when a limit is refused, so that refusal stays the message.
  settings.m_strPrimeDenomMax = "1";
  ::testing::internal::CaptureStdout();
  // Stdout is captured so the generator's printed refusal stays out of the test log; its text is
  // not checked here.
  EXPECT_EQ(Run(), Messages{kPrimeRange});
  (void)::testing::internal::GetCapturedStdout();
}

// A stop asked for before the run ends it at the first block: a file of
// whole lines, the beginning of the problem file, and no message.
TEST_F(GenerateCommand, StoppedRunEndsAfterAWholeLineWithoutAMessage) {
  for (const bool compact : {true, false}) {
    SCOPED_TRACE(compact);
    settings.m_bCompact = compact;
    // 42 MB of compact lines, 321 MB of full ones: files that fit, with no
    // question before them.
    settings.m_strDenom1Max = settings.m_strDenom2Max = "60";
    settings.m_strPrimeDenomMax = settings.m_strCommonDenomMax = "9999";
    RequestStop();
    EXPECT_EQ(Run(), Messages{});
    ClearStopRequest();
    const std::string bytes = ReadBytes(output);
    ASSERT_GT(bytes.size(), 0u);
    // The stop takes effect at the first block, so no more than 1 MiB is written.
    EXPECT_LE(bytes.size(), size_t{1} << 20);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    // The written bytes must match the start of the complete file for these limits.
    EXPECT_EQ(bytes, GeneratedBeginning(bytes.size(), 60, 60, 0xFF, 9999, 9999, compact)
                         .substr(0, bytes.size()));
  }
}

// While a CInputFile holds the output open, generate refuses the path and leaves the bytes alone.
// After Close the same run succeeds.
TEST_F(GenerateCommand, OutputBeingReadByAnotherIsRefusedAndKept) {
  WriteBytes(output, "c,A,1,2,+,1,3\r\n");
  CInputFile reader;
  ASSERT_TRUE(reader.Open(output));
  EXPECT_EQ(Run(), Messages{"出力ファイル名が不正です。"});
  EXPECT_EQ(ReadBytes(output), "c,A,1,2,+,1,3\r\n");
  reader.Close();
  EXPECT_EQ(Run(), Messages{kCreated});
}

TEST(MysteryCommand, ShowsItsMessageOnly) {
  (void)TakeShownMessages();
  RunMystery();
  EXPECT_EQ(TakeShownMessages(), Messages{"残念でした！！"});
}

}  // namespace
}  // namespace vestro
