// Test helper for allocating ahead: an output long enough to take several
// allocations.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/command_files.h"
#include "tests/commands/temp_folder.h"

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

// Allocating ahead, counted: the calls made, the one that fails, and the
// system's own function, which the counted one passes the others on to
// when it is set.
inline int g_allocations = 0;
inline int g_failingAllocation = 0;  // 0: none fails
inline COutputFile::AllocateFunction g_pfnSystemAllocate = nullptr;

inline bool CountedAllocate(FileHandle hFile, int64_t offset, int64_t length) {
  if (++g_allocations == g_failingAllocation) return false;
  return g_pfnSystemAllocate == nullptr || g_pfnSystemAllocate(hFile, offset, length);
}

// Writes past two allocations to path with none of them failing, the
// second failing and the first failing: the allocations stop at the first
// failure and the file holds exactly the bytes written, whatever they did.
// withSystem: the system's function makes the allocations that succeed;
// otherwise they only succeed. more(expected) holds what else a system
// promises of the file.
inline void ExpectAllocatingStopsAtItsFirstFailure(const std::string& path, bool withSystem,
                                                   const std::function<void(const std::string&)>& more) {
  const struct {
    int failing;
    int calls;  // allocations asked for
  } cases[] = {{0, 3}, {2, 2}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "allocation " << c.failing << " fails");
    g_allocations = 0;
    g_failingAllocation = c.failing;
    const COutputFile::AllocateFunction previous = COutputFile::SetAllocateFunction(CountedAllocate);
    g_pfnSystemAllocate = withSystem ? previous : nullptr;
    std::string expected;
    {
      COutputFile out;
      ASSERT_TRUE(out.Open(path, nullptr));
      expected = WritePastTwoAllocations(out);
    }
    COutputFile::SetAllocateFunction(previous);
    EXPECT_EQ(g_allocations, c.calls);
    EXPECT_TRUE(ReadBytes(path) == expected) << "the file's bytes differ from those written";
    more(expected);
  }
}

}  // namespace vestro
