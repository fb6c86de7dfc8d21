#include "commands/command_files.h"

#include <windows.h>

#include <assert.h>

#include <algorithm>
#include <cstdint>

#include "commands/wide_text_win32.h"

namespace vestro {
namespace {

HANDLE AsHandle(FileHandle hFile) { return reinterpret_cast<HANDLE>(hFile); }
FileHandle AsFileHandle(HANDLE hFile) { return reinterpret_cast<FileHandle>(hFile); }

// ReadFile and WriteFile take a DWORD count: one call moves at most this.
constexpr DWORD kMaxTransfer = DWORD{1} << 30;

// Sets the space the file system keeps for the file (its allocation size);
// space past the end of the file reads as nothing and leaves its size as it is.
bool SetAllocation(FileHandle hFile, int64_t size) {
  FILE_ALLOCATION_INFO info = {};
  info.AllocationSize.QuadPart = size;
  return SetFileInformationByHandle(AsHandle(hFile), FileAllocationInfo, &info, sizeof info) != 0;
}


// The volume serial number and file index of an open file on a disk; false
// when the system gives none.
bool FileIdentity(HANDLE hFile, uint64_t* volume, uint64_t* index, bool* folder) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(hFile, &info)) return false;
  *volume = info.dwVolumeSerialNumber;
  *index = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  *folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return true;
}

// True when the file lies on NTFS, where allocating ahead pays.
bool OnNtfs(HANDLE hFile) {
  wchar_t name[MAX_PATH + 1];
  return GetVolumeInformationByHandleW(hFile, nullptr, 0, nullptr, nullptr, nullptr, name,
                                       MAX_PATH + 1) &&
         lstrcmpiW(name, L"NTFS") == 0;
}

// Empties an open output. A file that is already empty is left as it is.
bool Empty(HANDLE hFile) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(hFile, &size)) return false;
  if (size.QuadPart == 0) return true;
  const LARGE_INTEGER start = {};
  return SetFilePointerEx(hFile, start, nullptr, FILE_BEGIN) && SetEndOfFile(hFile);
}

}  // namespace

bool CInputFile::Open(const std::string& path) {
  assert(m_hFile == kNoFile);
  const std::wstring name = SystemPath(path);
  if (name.empty()) return false;
  // Others may read the file while it is open, never write or delete it; a
  // file someone holds for writing is refused (a sharing violation).
  const HANDLE hFile = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return false;
  m_bRegular = GetFileType(hFile) == FILE_TYPE_DISK;
  m_device = m_inode = 0;
  m_size = 0;
  if (m_bRegular) {
    bool folder = false;
    LARGE_INTEGER size;
    if (!FileIdentity(hFile, &m_device, &m_inode, &folder) || folder || !GetFileSizeEx(hFile, &size)) {
      CloseHandle(hFile);
      return false;
    }
    m_size = static_cast<uint64_t>(size.QuadPart);
  }
  m_hFile = AsFileHandle(hFile);
  m_read = 0;
  return true;
}

long CInputFile::Read(char* data, size_t capacity) {
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<size_t>(capacity, kMaxTransfer));
  if (!ReadFile(AsHandle(m_hFile), data, want, &got, nullptr)) {
    // A pipe whose writer has closed it has simply ended.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  }
  m_read += got;
  return static_cast<long>(got);
}

void CInputFile::Close() {
  if (m_hFile == kNoFile) return;
  (void)CloseHandle(AsHandle(m_hFile));
  m_hFile = kNoFile;
}

bool CInputFile::IsSameFile(uint64_t device, uint64_t inode) const {
  return m_hFile != kNoFile && m_bRegular && m_device == device && m_inode == inode;
}

bool COutputFile::AllocatePastEnd(FileHandle hFile, int64_t offset, int64_t length) {
  return SetAllocation(hFile, offset + length);
}

bool COutputFile::Open(const std::string& path, const CInputFile* openInput) {
  assert(m_hFile == kNoFile);
  const std::wstring name = SystemPath(path);
  if (name.empty()) return false;
  // Nobody else may open the file while it is written. The input is open
  // for reading and shares only reading, so the output cannot be opened on
  // it under any name. OPEN_ALWAYS, not CREATE_ALWAYS: the file is emptied
  // only after the checks below.
  const HANDLE hFile =
      CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return false;
  const bool regular = GetFileType(hFile) == FILE_TYPE_DISK;
  if (regular) {
    // A file system that ignores share modes still meets the identity check.
    uint64_t volume = 0, index = 0;
    bool folder = false;
    const bool refused = !FileIdentity(hFile, &volume, &index, &folder) || folder ||
                         (openInput != nullptr && openInput->IsSameFile(volume, index)) ||
                         !Empty(hFile);
    if (refused) {
      CloseHandle(hFile);
      return false;
    }
  }
  m_hFile = AsFileHandle(hFile);
  m_written = 0;
  m_allocated = 0;
  m_bAllocateAhead = regular && OnNtfs(hFile);
  return true;
}

void COutputFile::ReleaseAhead() {
  if (m_allocated > m_written) (void)SetAllocation(m_hFile, m_written);
  m_allocated = 0;
}

bool COutputFile::Write(const char* data, size_t size) {
  const int64_t end = m_written + static_cast<int64_t>(size);
  if (m_bAllocateAhead && end > m_allocated) AllocateAhead(end);
  while (size > 0) {
    DWORD put = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size, kMaxTransfer));
    if (!WriteFile(AsHandle(m_hFile), data, want, &put, nullptr) || put == 0) return false;
    data += put;
    size -= put;
    m_written += put;
  }
  return true;
}

bool COutputFile::Close() {
  if (m_hFile == kNoFile) return true;
  ReleaseAhead();
  const HANDLE hFile = AsHandle(m_hFile);
  m_hFile = kNoFile;
  return CloseHandle(hFile) != 0;
}

namespace {

// The folder part of a path, as the file system would look it up ("." for
// a bare name, "C:" for a name on a drive's current folder).
std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) {
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  }
  return path.substr(0, slash + 1);
}

}  // namespace

std::optional<uint64_t> FileSystemRoom(const std::string& path) {
  const std::wstring name = SystemPath(path);
  if (name.empty()) return std::nullopt;
  uint64_t held = 0;
  // Opened only to read its attributes, which no share mode forbids, with
  // every sharing allowed, so it disturbs nobody; folders open too (backup
  // semantics).
  const HANDLE hFile =
      CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (hFile != INVALID_HANDLE_VALUE) {
    FILE_STANDARD_INFO info;
    const bool regular = GetFileType(hFile) == FILE_TYPE_DISK &&
                         GetFileInformationByHandleEx(hFile, FileStandardInfo, &info, sizeof info) &&
                         !info.Directory;
    CloseHandle(hFile);
    if (!regular) return std::nullopt;
    held = static_cast<uint64_t>(info.AllocationSize.QuadPart);
  } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
    return std::nullopt;  // a folder that is not there, a name not allowed...
  }
  // GetDiskFreeSpaceExW takes a folder, never a file.
  ULARGE_INTEGER available;
  if (!GetDiskFreeSpaceExW(FolderOf(name).c_str(), &available, nullptr, nullptr)) return std::nullopt;
  return static_cast<uint64_t>(available.QuadPart) + held;
}

COutputBuffer::COutputBuffer() : m_pBytes(new char[kSize]) {}

COutputBuffer::~COutputBuffer() { delete[] m_pBytes; }

}  // namespace vestro
