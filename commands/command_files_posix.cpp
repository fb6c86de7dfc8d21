#include "commands/command_files.h"

#include <assert.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/falloc.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdint>

namespace vestro {
namespace {


// Takes an advisory lock without waiting. False only when another open file
// holds a conflicting lock; a file system without locks leaves the file
// unlocked rather than unusable.
bool TryLock(int fd, int operation) {
  while (flock(fd, operation | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno != EWOULDBLOCK;
  }
  return true;
}

// Writes all size bytes to fd, counting them in written as they go; false on
// a write error.
bool WriteAll(int fd, const char* data, size_t size, int64_t& written) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    written += n;
  }
  return true;
}

// Empties a locked output file. A file that is already empty is left as it
// is: truncating it anyway would make ext4 treat the new output as a
// replacement and start writing all of it to disk inside close().
bool Empty(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  return st.st_size == 0 || ftruncate(fd, 0) == 0;
}

// Closes fd, keeping errno of the failure that led here.
void Discard(int fd) {
  const int saved = errno;
  (void)close(fd);
  errno = saved;
}

}  // namespace

bool CInputFile::Open(const std::string& path) {
  assert(m_hFile == kNoFile);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    Discard(fd);
    return false;
  }
  m_bRegular = S_ISREG(st.st_mode);
  if (m_bRegular && !TryLock(fd, LOCK_SH)) {
    Discard(fd);
    return false;
  }
  m_hFile = fd;
  m_device = st.st_dev;
  m_inode = st.st_ino;
  m_read = 0;
  m_size = m_bRegular ? static_cast<uint64_t>(st.st_size) : 0;
  return true;
}

long CInputFile::Read(char* data, size_t capacity) {
  for (;;) {
    const ssize_t n = read(static_cast<int>(m_hFile), data, capacity);
    if (n >= 0) {
      m_read += static_cast<uint64_t>(n);
      return static_cast<long>(n);
    }
    if (errno != EINTR) return -1;
  }
}

void CInputFile::Close() {
  if (m_hFile == kNoFile) return;
  (void)close(static_cast<int>(m_hFile));
  m_hFile = kNoFile;
}

bool CInputFile::IsSameFile(uint64_t device, uint64_t inode) const {
  return m_hFile != kNoFile && m_bRegular && m_device == device && m_inode == inode;
}

// Unwritten space past the end: the size stays that of the bytes written.
bool COutputFile::AllocatePastEnd(FileHandle hFile, int64_t offset, int64_t length) {
  return fallocate(static_cast<int>(hFile), FALLOC_FL_KEEP_SIZE, offset, length) == 0;
}

bool COutputFile::Open(const std::string& path, const CInputFile* openInput) {
  assert(m_hFile == kNoFile);
  // No O_TRUNC: the file may turn out to be the input, or held by another.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    Discard(fd);
    return false;
  }
  if (S_ISREG(st.st_mode)) {
    const bool refused = (openInput != nullptr && openInput->IsSameFile(st.st_dev, st.st_ino)) ||
                         !TryLock(fd, LOCK_EX) || !Empty(fd);
    if (refused) {
      Discard(fd);
      return false;
    }
  }
  m_hFile = fd;
  m_written = 0;
  m_allocated = 0;
  struct statfs fs;
  m_bAllocateAhead = S_ISREG(st.st_mode) && fstatfs(fd, &fs) == 0 && fs.f_type == EXT4_SUPER_MAGIC;
  return true;
}

void COutputFile::ReleaseAhead() {
  // Truncating to the size it has frees what lies past it (a punched hole
  // past the end would not).
  if (m_allocated > m_written) (void)ftruncate(static_cast<int>(m_hFile), m_written);
  m_allocated = 0;
}

bool COutputFile::Write(const char* data, size_t size) {
  const int64_t end = m_written + static_cast<int64_t>(size);
  if (m_bAllocateAhead && end > m_allocated) AllocateAhead(end);
  return WriteAll(static_cast<int>(m_hFile), data, size, m_written);
}

bool COutputFile::Close() {
  if (m_hFile == kNoFile) return true;
  ReleaseAhead();
  const int fd = static_cast<int>(m_hFile);
  m_hFile = kNoFile;
  // Linux releases the descriptor even when close fails, so it is never retried.
  return close(fd) == 0;
}

namespace {

// The folder part of a path, as the file system would look it up.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::optional<uint64_t> FileSystemRoom(const std::string& path) {
  uint64_t held = 0;
  struct stat st;
  std::string where = path;
  if (stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    held = static_cast<uint64_t>(st.st_blocks) * 512;
  } else {
    if (errno != ENOENT) return std::nullopt;
    where = FolderOf(path);
  }
  struct statvfs fs;
  if (statvfs(where.c_str(), &fs) != 0) return std::nullopt;
  return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize + held;
}

COutputBuffer::COutputBuffer() {
  constexpr size_t kHugePage = size_t{2} << 20;
  static_assert(kSize <= kHugePage);
  // Twice the page, so that an aligned page lies inside; the rest is
  // unmapped again.
  void* const mapping = mmap(nullptr, 2 * kHugePage, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    m_pBytes = new char[kSize];
    return;
  }
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapping);
  const uintptr_t aligned = (start + kHugePage - 1) & ~uintptr_t{kHugePage - 1};
  if (aligned > start) (void)munmap(mapping, aligned - start);
  const uintptr_t end = start + 2 * kHugePage;
  if (end > aligned + kHugePage) {
    (void)munmap(reinterpret_cast<void*>(aligned + kHugePage), end - aligned - kHugePage);
  }
  m_pMapping = reinterpret_cast<void*>(aligned);
  m_mappingSize = kHugePage;
  // Only a request: without huge pages the buffer is 4 KiB pages as usual.
  (void)madvise(m_pMapping, m_mappingSize, MADV_HUGEPAGE);
  m_pBytes = static_cast<char*>(m_pMapping);
}

COutputBuffer::~COutputBuffer() {
  if (m_pMapping != nullptr) {
    (void)munmap(m_pMapping, m_mappingSize);
  } else {
    delete[] m_pBytes;
  }
}

}  // namespace vestro
