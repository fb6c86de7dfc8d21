// The files a command opens, with the meaning the commands' files have on
// Windows: an input others may only read while it is open, an output for
// exclusive use. Paths are UTF-8.
//
// On Windows (command_files_win32.cpp) they are the share modes of
// CreateFileW. On POSIX systems (command_files_posix.cpp) they are emulated
// with advisory locks (flock) on regular files: an input is held with a
// shared lock, an output with an exclusive one. Either way a file someone
// else holds is refused at once, never waited for. Devices, pipes and
// sockets take no lock and are never emptied, so /dev/null, /dev/full, NUL
// or a terminal work as they would anywhere else.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/text_stream.h"

namespace vestro {

// The system's handle of an open file: a POSIX file descriptor, or a Win32
// HANDLE. kNoFile for none.
using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

// A command's input, read through a TextReader.
class CInputFile final : public ByteSource {
 public:
  CInputFile() = default;
  CInputFile(const CInputFile&) = delete;
  CInputFile& operator=(const CInputFile&) = delete;
  ~CInputFile() override { Close(); }

  // Opens path for reading (the object must be closed), letting others
  // only read the file while it is open. False, with nothing left open,
  // when the path names no file, names a folder, cannot be read, or the
  // file is held for writing by another.
  [[nodiscard]] bool Open(const std::string& path);

  // ByteSource: up to capacity bytes, 0 at the end, -1 on a read error.
  long Read(char* data, size_t capacity) override;

  // Closes the file if open. Nothing written can be lost, so a close error
  // has no consequence for a reader.
  void Close();

  // True when the open input is a regular file with this device and inode
  // (on Windows: volume serial number and file index).
  [[nodiscard]] bool IsSameFile(uint64_t device, uint64_t inode) const;

  // Bytes read so far, and the size of a regular file when it was opened
  // (0 for anything else): how far a command has come through its input.
  [[nodiscard]] uint64_t BytesRead() const { return m_read; }
  [[nodiscard]] uint64_t Size() const { return m_size; }

 private:
  FileHandle m_hFile = kNoFile;
  uint64_t m_read = 0;
  uint64_t m_size = 0;
  bool m_bRegular = false;
  uint64_t m_device = 0;
  uint64_t m_inode = 0;
};

// A command's output, written through a TextWriter.
class COutputFile final : public ByteSink {
 public:
  COutputFile() = default;
  COutputFile(const COutputFile&) = delete;
  COutputFile& operator=(const COutputFile&) = delete;
  ~COutputFile() override { (void)Close(); }

  // Opens path for writing (the object must be closed), for exclusive use,
  // creating the file or emptying an existing one. The file is emptied only
  // after every check has passed, so a refused output keeps its bytes: it is refused when the
  // path names a folder or cannot be opened or created, when it is the same
  // file as openInput (another spelling, a hard link or a symbolic link
  // included; openInput may be null), or when another holds the file.
  [[nodiscard]] bool Open(const std::string& path, const CInputFile* openInput);

  // ByteSink: writes all size bytes; false on a write error (disk full...).
  bool Write(const char* data, size_t size) override;

  // Closes the file if open. False when the system reports that written
  // data may not have reached the file.
  [[nodiscard]] bool Close();

  // How far ahead of the bytes written a file's space is allocated, on a
  // file system where that pays (see m_bAllocateAhead).
  static constexpr int64_t kAllocateAhead = int64_t{16} << 20;

  // The call that allocates length bytes of a file's space from offset on,
  // past its end and without changing its size; false when it could not.
  // The system's (fallocate(2) with FALLOC_FL_KEEP_SIZE; on Windows the
  // file's allocation size), unless a test has put in another (one that
  // fails, to see allocating ahead stop). Returns the one it replaces.
  using AllocateFunction = bool (*)(FileHandle hFile, int64_t offset, int64_t length);
  static AllocateFunction SetAllocateFunction(AllocateFunction pfnAllocate);

 private:
  // The system's AllocateFunction (command_files_posix.cpp, ..._win32.cpp).
  static bool AllocatePastEnd(FileHandle hFile, int64_t offset, int64_t length);
  // Allocates the file's space up to end + kAllocateAhead.
  void AllocateAhead(int64_t end);
  // Gives back the space allocated past the bytes written.
  void ReleaseAhead();

  FileHandle m_hFile = kNoFile;
  // ext4 reserves the disk space of each page written to a file separately,
  // about a third of the time of taking a large output into the page cache;
  // space allocated in advance (as unwritten, so it reads as nothing and
  // the file's size is unchanged) is taken in one step per kAllocateAhead.
  // Only regular files on ext4 do this (on Windows, on NTFS, which would
  // otherwise extend the file's clusters write by write); a failure just
  // ends it.
  bool m_bAllocateAhead = false;
  int64_t m_written = 0;    // bytes written
  int64_t m_allocated = 0;  // space asked for up to here
};

// The room an output file has: what its file system lets an ordinary
// writer still use (statvfs f_bavail; on Windows GetDiskFreeSpaceExW, the
// space free to this user), plus the space the file holds now,
// which is freed when the command empties it. nullopt when the path is not
// a regular file nor a new name in an existing folder (a device, a folder,
// a folder that does not exist): the command then checks nothing and
// opening the output reports what is wrong.
[[nodiscard]] std::optional<uint64_t> OutputRoom(const std::string& path);

// Replaces how OutputRoom finds the figure (an empty function restores
// the system's) and returns the one in place, so a test can stand in for a
// small file system.
using COutputRoomProbe = std::function<std::optional<uint64_t>(const std::string& path)>;
COutputRoomProbe SetOutputRoomProbe(COutputRoomProbe probe);

// The room as the file system gives it: what OutputRoom reports with no
// probe in place (command_files_posix.cpp, command_files_win32.cpp).
[[nodiscard]] std::optional<uint64_t> FileSystemRoom(const std::string& path);

// The memory a command's TextWriter buffers its output in: one block of
// TextWriter::kDefaultCapacity and the room past it. Where the system offers
// transparent huge pages on request, it lies in one 2 MiB page. The first
// touch of each 4 KiB page costs a fault, and on a virtual machine with
// shadow page tables a fault costs about 15 us: the 65 pages of the buffer
// took over a millisecond of every command (a tenth of writing 66 MB), one
// huge page takes one fault. Elsewhere (Windows included) the buffer is
// ordinary memory.
class COutputBuffer {
 public:
  COutputBuffer();
  COutputBuffer(const COutputBuffer&) = delete;
  COutputBuffer& operator=(const COutputBuffer&) = delete;
  ~COutputBuffer();

  std::span<char> Bytes() const { return {m_pBytes, kSize}; }

  static constexpr size_t kSize = TextWriter::kDefaultCapacity + TextWriter::kMinCapacity;

 private:
  char* m_pBytes = nullptr;
  void* m_pMapping = nullptr;  // null when the bytes come from new[]
  size_t m_mappingSize = 0;
};

}  // namespace vestro
