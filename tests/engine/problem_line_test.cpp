#include "engine/problem_line.h"

#include <gtest/gtest.h>

#include "engine/integer_helpers.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "sjis_test_util.h"
#include "tests/support/engine_output.h"

namespace vestro {
namespace {

struct Fractions {
  int c, g;
  char op;
  int j, i;
};

// Classifies and writes one problem the way the generator does.
std::string Line(const Fractions& p, bool full) {
  const int L = Lcm(p.g, p.i);
  const int d = p.op == '+' ? L * p.c / p.g + L * p.j / p.i : L * p.c / p.g - L * p.j / p.i;
  const char type = ProblemTypeLetter(p.g, p.i, L);
  const char cls = ResultClassLetter(d, L);
  StringSink sink;
  {
    TextWriter out(sink);
    if (full) {
      WriteFullLine(out, type, cls, p.c, p.g, p.op, p.j, p.i, L, d);
    } else {
      WriteCompactLine(out, type, cls, p.c, p.g, p.op, p.j, p.i);
    }
    EXPECT_TRUE(out.Flush());
  }
  return sink.bytes;
}

TEST(ProblemLine, CompactLines) {
  const struct {
    Fractions p;
    const char* line;
  } cases[] = {
      {{1, 2, '+', 1, 3}, "c,A,1,2,+,1,3"},  {{4, 3, '-', 1, 2}, "c,A,4,3,-,1,2"},
      {{1, 2, '-', 1, 2}, "a,C,1,2,-,1,2"},  {{1, 2, '+', 1, 4}, "b,A,1,2,+,1,4"},
      {{1, 4, '+', 1, 4}, "a,B,1,4,+,1,4"},  {{1, 6, '+', 1, 4}, "d,A,1,6,+,1,4"},
      {{7, 12, '+', 11, 18}, "d,A,7,12,+,11,18"}, {{4, 3, '-', 2, 3}, "a,A,4,3,-,2,3"},
      {{1, 3, '+', 2, 3}, "a,C,1,3,+,2,3"},  {{1, 6, '+', 1, 3}, "b,B,1,6,+,1,3"},
      {{9998, 9999, '+', 1, 9999}, "a,C,9998,9999,+,1,9999"},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.p, false), std::string(c.line) + "\r\n");
}

// The full lines of the form's file, byte for byte: one of each class, each
// label of class A, raised subtractions. The bytes are worked out by hand
// (and the first four are the examples the line format was given with),
// not taken from the program. Both writers must give them: WriteFullLine,
// the reference, and the generator, which composes its lines from pieces
// (every case marked generated is a problem it enumerates for denominator
// limits g and i).
TEST(ProblemLine, FullLinesOfEveryClassByteForByte) {
  const struct {
    Fractions p;
    const char* utf8;
    bool generated = true;
  } cases[] = {
      // class A, short label (type c)
      {{1, 2, '+', 1, 3},
       "(c)通分で分母は、元の分母の積になる型,(A)結果を約分する必要はありません。,"
       "1,/,2,+,1,/,3,=,3,/,6,+,2,/,6,=,5,/,6,"},
      // class A, long label (types b and d)
      {{1, 2, '+', 1, 4},
       "(b)一方が他方の倍数型,(A)もとの分母の最小公倍数を共通の分母としておけば、"
       "結果を約分する必要はありません。,1,/,2,+,1,/,4,=,2,/,4,+,1,/,4,=,3,/,4,"},
      {{1, 6, '+', 1, 4},
       "(d)通分で分母は、元の分母の積より小さくなる型,(A)もとの分母の最小公倍数を共通の分母と"
       "しておけば、結果を約分する必要はありません。,1,/,6,+,1,/,4,=,2,/,12,+,3,/,12,=,5,/,12,"},
      // class A, short label (type a)
      {{4, 3, '-', 2, 3},
       "(a)同分母型,(A)結果を約分する必要はありません。,4,/,3,-,2,/,3,=,4,/,3,-,2,/,3,=,2,/,3,"},
      // class B
      {{1, 4, '+', 1, 4},
       "(a)同分母型,(B)結果を約分する必要があります。,1,/,4,+,1,/,4,=,1,/,4,+,1,/,4,=,2,/,4,=,1,/,2"},
      {{1, 6, '+', 1, 3},
       "(b)一方が他方の倍数型,(B)結果を約分する必要があります。,1,/,6,+,1,/,3,=,1,/,6,+,2,/,6,=,3,/,"
       "6,=,1,/,2"},
      // class C, whole and zero
      {{1, 3, '+', 2, 3},
       "(a)同分母型,(C)結果は整数になります。,1,/,3,+,2,/,3,=,1,/,3,+,2,/,3,=,3,/,3,=,1"},
      {{1, 2, '-', 1, 2},
       "(a)同分母型,(C)結果は整数になります。,1,/,2,-,1,/,2,=,1,/,2,-,1,/,2,=,0,/,2,=,0"},
      {{5, 3, '+', 1, 3},
       "(a)同分母型,(C)結果は整数になります。,5,/,3,+,1,/,3,=,5,/,3,+,1,/,3,=,6,/,3,=,2", false},
      // raised subtractions: 1/3 - 1/2 and 1/4 - 3/4, the first fraction
      // raised by its denominator; class B with type d
      {{4, 3, '-', 1, 2},
       "(c)通分で分母は、元の分母の積になる型,(A)結果を約分する必要はありません。,"
       "4,/,3,-,1,/,2,=,8,/,6,-,3,/,6,=,5,/,6,"},
      {{5, 4, '-', 3, 4},
       "(a)同分母型,(B)結果を約分する必要があります。,5,/,4,-,3,/,4,=,5,/,4,-,3,/,4,=,2,/,4,=,1,/,2"},
      {{1, 6, '+', 1, 10},
       "(d)通分で分母は、元の分母の積より小さくなる型,(B)結果を約分する必要があります。,"
       "1,/,6,+,1,/,10,=,5,/,30,+,3,/,30,=,8,/,30,=,4,/,15"},
  };
  for (const auto& c : cases) {
    const std::string expected = testing::ToSjis(c.utf8) + "\r\n";
    EXPECT_EQ(Line(c.p, true), expected) << c.utf8;
    if (!c.generated) continue;
    // The raised numerator c + g is written; the problem has c.
    const int g = c.p.g;
    const int denom2Max = c.p.i;
    const std::string file = "\r\n" + Generated(g, denom2Max, 0xFF, 10, 81, 0);
    EXPECT_NE(file.find("\r\n" + expected), std::string::npos) << "not generated: " << c.utf8;
  }
}

TEST(ProblemLine, ClassLetterEdges) {
  EXPECT_EQ(ResultClassLetter(0, 2), 'C');
  EXPECT_EQ(ResultClassLetter(12, 6), 'C');
  EXPECT_EQ(ResultClassLetter(2, 4), 'B');
  EXPECT_EQ(ResultClassLetter(5, 6), 'A');
  EXPECT_EQ(ResultClassLetter(-1, 6), 'B');  // Gcd(-1, 6) is 6
}

TEST(ProblemLine, TypeLetterEdges) {
  EXPECT_EQ(ProblemTypeLetter(4, 4, 4), 'a');
  EXPECT_EQ(ProblemTypeLetter(2, 6, 6), 'b');
  EXPECT_EQ(ProblemTypeLetter(6, 2, 6), 'b');
  EXPECT_EQ(ProblemTypeLetter(2, 3, 6), 'c');
  EXPECT_EQ(ProblemTypeLetter(4, 6, 12), 'd');
}

}  // namespace
}  // namespace vestro
