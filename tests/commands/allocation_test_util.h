// Test helper for allocating ahead: an output long enough to take several
// allocations.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "commands/command_files.h"

namespace vestro {

// Writes blocks past twice COutputFile::kAllocateAhead to the open out,
// then a tail that ends off a block, and closes it. The bytes written.
inline std::string WritePastTwoAllocations(COutputFile& out) {
  std::string expected;
  std::string block(256 << 10, '\0');
  const size_t blocks = static_cast<size_t>(2 * COutputFile::kAllocateAhead / block.size()) + 9;
  for (size_t k = 0; k < blocks; ++k) {
    for (size_t at = 0; at < block.size(); at += 64) block[at] = static_cast<char>('a' + k % 26);
    EXPECT_TRUE(out.Write(block.data(), block.size()));
    expected += block;
  }
  EXPECT_TRUE(out.Write("tail\r\n", 6));
  expected += "tail\r\n";
  EXPECT_TRUE(out.Close());
  return expected;
}

}  // namespace vestro
