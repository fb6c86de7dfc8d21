/*
 * Tests the JSON block that carries a practice request into its page. The tests cover how the
 * block is written: limits keyed by their flags, the seed as a digit string, and the name escaped.
 * They check that every step reads back unchanged at both ends of its ranges, which blocks are
 * read or refused, and that the title and problems come from the request.
 */
#include "web/practice_request.h"

#include <gtest/gtest.h>

#include <string>

namespace vestro {
namespace {

// The step's defaults: the blocks below show a pick of 10 for 4-6, a seed of 0 and an empty name.
PracticeRequest Request(const char* step) { return DefaultPracticeRequest(step); }

TEST(PracticeRequest, BlockHoldsTheStepsLimitsByFlagAndTheSeedAsText) {
  PracticeRequest request = Request("4-6");
  // UINT64_MAX must come back out as its full digit string inside quotes, never as a JSON number.
  request.seed = 18446744073709551615u;
  EXPECT_EQ(PracticeRequestJson(request),
            R"({"step":"4-6","limits":{"denom-max":10,"whole-max":3},"pick":10,)"
            R"("seed":"18446744073709551615","name":""})");

  request = Request("5-2");
  request.pick = 20;
  request.name = "</script> 5年";
  EXPECT_EQ(PracticeRequestJson(request),
            R"({"step":"5-2","limits":{"denom1-max":20,"denom2-max":20,"common-denom-max":81,)"
            R"("prime-denom-max":10},"pick":20,"seed":"0","name":"\u003c/script\u003e 5年"})");
}

// Every step's block reads back to the same request, its limits at both
// ends of their ranges.
TEST(PracticeRequest, EveryStepReadsBackAsWritten) {
  for (const StepInfo* info : StepInfos()) {
    // The low pass takes every range's low end, kStepPickMin, seed 0 and an empty name. The high
    // pass takes the high ends, kStepPickMax, UINT64_MAX and a name whose quotes, ampersand and
    // brackets must survive escaping.
    for (const bool high : {false, true}) {
      PracticeRequest request = Request(std::string(info->id).c_str());
      for (const StepLimitRange& range : info->limits) {
        request.limits[range.limit] = high ? range.high : range.low;
      }
      request.pick = high ? kStepPickMax : kStepPickMin;
      request.seed = high ? UINT64_MAX : 0;
      request.name = high ? "\"名前\" & <b>" : "";
      // Validity is asserted before parsing, so a parse failure points at the block and not at a
      // request out of range.
      ASSERT_TRUE(ValidPracticeRequest(request)) << info->id;
      PracticeRequest back;
      ASSERT_TRUE(ParsePracticeRequest(PracticeRequestJson(request), &back)) << info->id;
      EXPECT_EQ(back.step, request.step);
      for (const StepLimitRange& range : info->limits) {
        EXPECT_EQ(back.limits[range.limit], request.limits[range.limit]) << info->id << range.flag;
      }
      EXPECT_EQ(back.pick, request.pick);
      EXPECT_EQ(back.seed, request.seed);
      EXPECT_EQ(back.name, request.name);
    }
  }
}

// Keys in another order, white space between tokens, and limits left out
// (at their defaults) are read as well.
TEST(PracticeRequest, ReadsKeysInAnyOrderAndDefaultsMissingLimits) {
  PracticeRequest request;
  // A given limit overlays the step's default. Here whole-max becomes 5 and denom-max stays at 10,
  // and the missing pick takes kPracticeDefaultPick.
  ASSERT_TRUE(ParsePracticeRequest(
      " {\n \"seed\" : \"7\", \"limits\" : { \"whole-max\" : 5 }, \"step\" : \"4-6\" }\n", &request));
  EXPECT_EQ(request.step, "4-6");
  EXPECT_EQ(request.limits[StepLimit::kDenomMax], 10);
  EXPECT_EQ(request.limits[StepLimit::kWholeMax], 5);
  EXPECT_EQ(request.pick, kPracticeDefaultPick);
  EXPECT_EQ(request.seed, 7u);
  EXPECT_EQ(request.name, "");

  ASSERT_TRUE(ParsePracticeRequest(R"({"step":"3-1"})", &request));
  EXPECT_EQ(request.limits[StepLimit::kDenomMax], 10);
}

TEST(PracticeRequest, RefusesWhatItCannotMakeAPageOf) {
  // Each case breaks one rule: the top-level shape, the step, an unknown key, a limit's owner,
  // range, size or type, the pick's range, the seed's form or range, the name's type, or the
  // punctuation around and after the object.
  const char* const cases[] = {
      "",
      "[]",
      R"({})",                                                       // no step
      R"({"step":"9-9"})",                                           // unknown step
      R"({"step":"4-6","extra":1})",                                 // unknown key
      R"({"step":"4-6","limits":{"factor-max":3}})",                 // another step's limit
      R"({"step":"4-6","limits":{"denom-max":0}})",                  // below its range
      R"({"step":"4-6","limits":{"denom-max":100}})",                // above its range
      R"({"step":"4-6","limits":{"denom-max":99999999999}})",        // beyond an int
      R"({"step":"4-6","limits":{"denom-max":"10"}})",               // a limit as text
      R"({"step":"4-6","pick":0})",
      R"({"step":"4-6","pick":100001})",
      R"({"step":"4-6","seed":7})",                                  // the seed as a number
      R"({"step":"4-6","seed":"-7"})",
      R"({"step":"4-6","seed":"18446744073709551616"})",
      R"({"step":"4-6","name":1})",
      R"({"step":"4-6",})",
      R"({"step":"4-6"} x)",
      R"({"step":"4-6")",
  };
  for (const char* json : cases) {
    PracticeRequest request;
    EXPECT_FALSE(ParsePracticeRequest(json, &request)) << json;
  }
}

TEST(PracticeRequest, TitleIsTheNameGivenOrTheStepsName) {
  PracticeRequest request = Request("4-6");
  // With no name given, the title is taken from the step.
  EXPECT_EQ(PracticeTitle(request), "4年 帯分数のひき算（くり下がりあり）");
  request.name = "1組 れんしゅう";
  EXPECT_EQ(PracticeTitle(request), "1組 れんしゅう");
}

// The page's problems are the step's pick for the same limits and seed.
TEST(PracticeRequest, ProblemsAreTheStepsPick) {
  PracticeRequest request = Request("4-6");
  request.limits[StepLimit::kDenomMax] = 7;
  request.pick = 12;
  request.seed = 99;
  const std::vector<Problem> problems = PracticeProblems(request);
  // The page's list must equal the step's own Pick for the same limits, count and seed, element by
  // element and in order.
  EXPECT_EQ(problems, MakeStep("4-6", request.limits)->Pick(12, 99));
  EXPECT_EQ(problems.size(), 12u);
}

}  // namespace
}  // namespace vestro
