// What the commands' files do alike on every system; the system calls are
// in command_files_posix.cpp and command_files_win32.cpp.
#include "commands/command_files.h"

namespace vestro {
namespace {

COutputFile::AllocateFunction g_pfnAllocate = nullptr;  // null: the system's

}  // namespace

void COutputFile::AllocateAhead(int64_t end) {
  const int64_t from = m_allocated;
  m_allocated = end + kAllocateAhead;
  const AllocateFunction allocate = g_pfnAllocate != nullptr ? g_pfnAllocate : AllocatePastEnd;
  if (!allocate(m_hFile, from, m_allocated - from)) {
    m_bAllocateAhead = false;  // not supported, or no room: write as usual
  }
}

COutputFile::AllocateFunction COutputFile::SetAllocateFunction(AllocateFunction pfnAllocate) {
  const AllocateFunction previous = g_pfnAllocate != nullptr ? g_pfnAllocate : AllocatePastEnd;
  g_pfnAllocate = pfnAllocate;
  return previous;
}

}  // namespace vestro
