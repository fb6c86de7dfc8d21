#include "engine/line_pieces.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "sjis_test_util.h"

namespace vestro {
namespace {

// The bytes the pieces of a line put to a cursor, with room for the
// widest line.
template <class Put>
std::string Composed(Put put) {
  char room[512];
  LineCursor line{room};
  put(line);
  return std::string(room, line.p);
}

// The pieces of each line form put with these values are exactly the
// line's bytes, and the tally the count and the size bounds take a line's
// length from counts them: numbers of one to five digits, the widest
// numbers and negative ones (a sign more), every class's end, labels long
// and short.
TEST(LinePieces, TallyCountsTheBytesTheLinesAreMadeOf) {
  const struct {
    LineValues values;
    const char* utf8;
  } compact[] = {
      {{}, "a,A,0,0,+,0,0"},
      {{.type = 'd', .cls = 'B', .op = '-', .c = 10007, .g = 9999, .j = 9998, .i = 9999},
       "d,B,10007,9999,-,9998,9999"},
      {{.type = 'c', .cls = 'C', .op = '-', .c = INT_MIN, .g = INT_MIN, .j = INT_MIN, .i = -7},
       "c,C,-2147483648,-2147483648,-,-2147483648,-7"},
  };
  for (const auto& c : compact) {
    const std::string bytes = Composed([&](LineCursor& line) { PutCompactLine(line, c.values); });
    EXPECT_EQ(bytes, std::string(c.utf8) + "\r\n");
    EXPECT_EQ(CompactLineBytes(c.values), bytes.size()) << c.utf8;
  }
  const struct {
    LineValues values;
    const char* utf8;
  } full[] = {
      {{.type = 'a', .cls = 'C'},
       "(a)同分母型,(C)結果は整数になります。,0,/,0,+,0,/,0,=,0,/,0,+,0,/,0,=,0,/,0,=,0"},
      {{.type = 'd', .cls = 'A', .op = '-', .c = 7, .g = 12, .j = 11, .i = 18, .first_scaled = 21,
        .second_scaled = 22, .common = 36, .result = -1},
       "(d)通分で分母は、元の分母の積より小さくなる型,(A)もとの分母の最小公倍数を共通の分母と"
       "しておけば、結果を約分する必要はありません。,7,/,12,-,11,/,18,=,21,/,36,-,22,/,36,=,-1,/,"
       "36,"},
      {{.type = 'b', .cls = 'B', .op = '+', .c = 19997, .g = 9998, .j = 1, .i = 4999,
        .first_scaled = 19997, .second_scaled = 2, .common = 9998, .result = 19999,
        .reduced_result = 19999, .reduced_common = 9998},
       "(b)一方が他方の倍数型,(B)結果を約分する必要があります。,19997,/,9998,+,1,/,4999,=,19997,/,"
       "9998,+,2,/,9998,=,19999,/,9998,=,19999,/,9998"},
      {{.type = 'c', .cls = 'B', .op = '-', .c = INT_MIN, .g = -1, .j = 100000, .i = 1000000,
        .first_scaled = 10, .second_scaled = 100, .common = 1000, .result = -10000,
        .reduced_result = INT_MAX, .reduced_common = -99999},
       "(c)通分で分母は、元の分母の積になる型,(B)結果を約分する必要があります。,-2147483648,/,-1,-,"
       "100000,/,1000000,=,10,/,1000,-,100,/,1000,=,-10000,/,1000,=,2147483647,/,-99999"},
  };
  for (const auto& c : full) {
    const std::string bytes = Composed([&](LineCursor& line) { PutFullLine(line, c.values); });
    EXPECT_EQ(bytes, testing::ToSjis(c.utf8) + "\r\n");
    EXPECT_EQ(FullLineBytes(c.values), bytes.size()) << c.utf8;
  }
}

// The rooms the writers reserve and the generator's pieces are sized from
// the longest labels; these are the longest of the table of texts.
TEST(LinePieces, LongestLabelsAreThoseOfTheTexts) {
  size_t type_label = 0, class_label = 0;
  for (const char type : {'a', 'b', 'c', 'd'}) {
    type_label = std::max(type_label, Sjis(TypeLabel(type)).size());
    for (const char cls : {'A', 'B', 'C'}) {
      class_label = std::max(class_label, Sjis(ClassLabel(cls, type)).size());
    }
  }
  EXPECT_EQ(type_label, size_t{kMostTypeLabelBytes});
  EXPECT_EQ(class_label, size_t{kMostClassLabelBytes});
}

}  // namespace
}  // namespace vestro
