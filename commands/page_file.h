// A page a program has made whole in memory (the practice page, one HTML
// file), written to the file the user named as the commands write their
// outputs, with the commands' messages.
#pragma once

#include <string>
#include <string_view>

namespace vestro {

enum class PageFileResult {
  kWritten,        // every byte written and the file closed
  kOutputMissing,  // no output name (nothing opened)
  kOutputInvalid,  // the output could not be opened (nothing written)
  kWriteFailed,    // the output could not be written or closed completely
};

// Writes bytes to outputFile, opened as generate opens its output
// (exclusive, emptied only once it is open), and shows one message:
// 「問題を作成しました。」, or kOutputNameMissing, kOutputNameInvalid or
// kWriteFailed as the result says.
[[nodiscard]] PageFileResult RunWritePage(const std::string& outputFile, std::string_view bytes);

}  // namespace vestro
