/*
 * Builds an uncompressed PNG file from a CWindowPicture. The pixels are laid out as unfiltered
 * rows, wrapped in zlib stored blocks with an Adler-32 sum, and packed into IHDR, IDAT and IEND
 * chunks. Chunk length-prefixes each chunk and appends its CRC from Crc32.
 */
#include "platform/win32/picture.h"

#include <array>
#include <cstdint>

namespace vestro {

namespace {

std::uint32_t Crc32(const std::string& bytes, size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The CRC covers the type and the data but not the length, which is why start is taken after the
// length is written; for IEND it covers only the four type bytes.
void Chunk(std::string& out, const char* type, const std::string& data) {
  Be32(out, static_cast<std::uint32_t>(data.size()));
  const size_t start = out.size();
  out += type;
  out += data;
  Be32(out, Crc32(out, start));
}

}  // namespace

std::string EncodePng(const CWindowPicture& picture) {
  std::string raw;
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < picture.width; ++x) {
      const DWORD p = picture.At(x, y);
      // Each pixel is written as R, G and B from bits 16, 8 and 0, then alpha from bits 24 to 31.
      raw.push_back(static_cast<char>((p >> 16) & 0xFF));
      raw.push_back(static_cast<char>((p >> 8) & 0xFF));
      raw.push_back(static_cast<char>(p & 0xFF));
      raw.push_back(static_cast<char>((p >> 24) & 0xFF));
    }
  }
  // zlib: stored blocks of at most 65535 bytes, then the Adler-32 sum.
  std::string z = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  size_t at = 0;
  // The do-while emits at least one block, so an empty image still ends with a final empty block;
  // 70000 raw bytes give a 65535-byte block, then a final 4465-byte one.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // The first byte marks the last block and selects stored mode. LEN and its complement NLEN
    // follow, low byte first.
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xFF));
    z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xFF));
    z.push_back(static_cast<char>((~n >> 8) & 0xFF));
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  Be32(z, (b << 16) | a);
  std::string header;
  Be32(header, static_cast<std::uint32_t>(picture.width));
  Be32(header, static_cast<std::uint32_t>(picture.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", std::string());
  return png;
}

}  // namespace vestro
