// The converter on whole files: bytes through the text reader, pieces,
// parser and drawing, with and without answers.
//
// The reader's pieces must be those of a plain reference reading, however
// the bytes reach it: the first input byte picks the size of each read from
// the source and the reader's buffer size. The worksheet must not depend on
// that, nor on the lines before a line: it must be what ConvertProblemLine
// draws for each reference piece alone. Both conversions must draw
// the same problems: every drawing is eight lines, so the line ends must
// agree and be a multiple of 8.
#include <string>
#include <vector>

#include "engine/converter.h"
#include "engine/memory_stream.h"
#include "engine/text_stream.h"
#include "fuzz/fuzz_support.h"

namespace {

using vestro::fuzz::Check;

std::string ConvertAll(std::string_view input, size_t chunk, size_t reader_capacity,
                       size_t writer_capacity, int showAnswers) {
  vestro::StringSource source(input, chunk);
  vestro::TextReader in(source, reader_capacity);
  vestro::StringSink sink;
  {
    vestro::TextWriter out(sink, writer_capacity);
    vestro::ConvertProblemFile(in, out, showAnswers);
    Check(out.Flush(), "writing to memory failed", input);
  }
  Check(!in.Failed(), "reading from memory failed", input);
  return std::move(sink.bytes);
}

// The pieces a text-mode reading of the bytes hands out, worked out the
// plain way: CR LF becomes LF, a lone CR stays, Ctrl-Z ends the input; each
// piece is at most 99 bytes and ends after its LF if one comes first.
std::vector<std::string> ReferencePieces(std::string_view input) {
  std::string text;
  for (size_t k = 0; k < input.size() && input[k] != '\x1A'; ++k) {
    if (input[k] == '\r' && k + 1 < input.size() && input[k + 1] == '\n') continue;
    text += input[k];
  }
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    size_t end = start;
    while (end < text.size() && end - start < 99 && (end == start || text[end - 1] != '\n')) ++end;
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

// The pieces the engine's reader hands out.
std::vector<std::string> ReadPieces(std::string_view input, size_t chunk, size_t capacity) {
  vestro::StringSource source(input, chunk);
  vestro::TextReader in(source, capacity);
  std::vector<std::string> pieces;
  char piece[100];
  for (size_t n; (n = in.ReadPiece(piece, sizeof piece)) > 0;) {
    Check(piece[n] == '\0', "a piece does not end in a NUL", input);
    pieces.emplace_back(piece, n);
  }
  return pieces;
}

// The worksheet as ConvertProblemLine draws the pieces one by one, each on
// its own: what the file conversion must write, whatever it keeps from one
// line to the next.
std::string ConvertPieceByPiece(const std::vector<std::string>& pieces) {
  vestro::StringSink sink;
  {
    vestro::TextWriter out(sink, 1 << 13);
    for (const std::string& piece : pieces) {
      if (piece[0] != '#') (void)vestro::ConvertProblemLine(out, 0, piece.c_str());
    }
  }
  return std::move(sink.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vestro::fuzz::ByteReader bytes(data, size);
  const uint8_t shape = bytes.Byte();
  const std::string_view input = bytes.Rest();
  const size_t chunk = 1 + (shape & 0x0F);
  const size_t reader_capacity = 2 + (shape >> 4) * 9;

  // Buffers larger than any input here behave as the default ones do, and
  // cost far less to set up on every run.
  const std::string plain = ConvertAll(input, 1 << 16, 1 << 13, 1 << 13, 0);
  const std::string answered = ConvertAll(input, 1 << 16, 1 << 13, 1 << 13, 1);
  const size_t lines = vestro::fuzz::CountLineEnds(plain);
  Check(lines % 8 == 0, "output is not whole drawings", input);
  Check(vestro::fuzz::CountLineEnds(answered) == lines, "answers changed which lines were drawn",
        input);

  const std::vector<std::string> pieces = ReferencePieces(input);
  Check(ReadPieces(input, 1 << 16, 1 << 13) == pieces, "the reader's pieces are wrong", input);
  Check(ReadPieces(input, chunk, reader_capacity) == pieces,
        "the reader's pieces are wrong with small reads", input);
  const std::string reshaped = ConvertAll(input, chunk, reader_capacity, 64, 0);
  Check(reshaped == plain, "output depends on how the input was buffered", input);
  // The converter skips a byte-order mark at the start of the input; the
  // pieces after it are drawn as they are.
  std::string_view body = input;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  Check(ConvertPieceByPiece(ReferencePieces(body)) == plain,
        "a line is drawn differently after another line", input);
  return 0;
}
