// Every Japanese text the engine writes, readable (UTF-8) beside the exact
// Shift_JIS (code page 932) bytes that go into the files. One table, one copy.
#pragma once

#include <string_view>

namespace vestro {

enum class JpText {
  kTypeSameDenom,        // type a
  kTypeMultipleDenom,    // type b
  kTypeProductDenom,     // type c
  kTypeSmallerDenom,     // type d
  kClassWhole,           // class C
  kClassReduce,          // class B
  kClassNoReduceLcm,     // class A, types b and d
  kClassNoReduce,        // class A, types a and c
  kSignPlus,             // full-width +
  kSignMinus,            // full-width -
  kSignEquals,           // full-width =
  kPrimeLimitRange,      // generator's first range message (printf format)
  kCommonDenomRange,     // generator's second range message (printf format)
  kCount
};

struct JpTextEntry {
  JpText id;
  std::string_view utf8;
  std::string_view sjis;
};

// The whole table, in JpText order.
[[nodiscard]] const JpTextEntry* JpTextTable();

[[nodiscard]] std::string_view Utf8(JpText id);
[[nodiscard]] std::string_view Sjis(JpText id);

}  // namespace vestro
