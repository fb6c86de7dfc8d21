/*
 * Converts UTF-8 text to CP932 bytes through iconv in a single call. It opens a converter for each
 * call, converts into a buffer of twice the input's size plus 4, closes the converter and trims
 * the buffer to the bytes written. It throws std::runtime_error when no converter opens or the
 * input does not convert.
 */
#include "sjis_test_util.h"

#include <iconv.h>

#include <stdexcept>

namespace vestro::testing {

std::string ToSjis(std::string_view utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP932 converter");
  // Large enough: each UTF-8 character takes at least one byte, and each CP932 character at most
  // two.
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in_ptr = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  const size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) throw std::runtime_error("not convertible to CP932");
  // out_left is the unused tail, so the bytes written are the size less it.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace vestro::testing
