/*
 * Makes a uniquely named folder, under the system's temporary folder or a given base, and removes
 * it with all its contents when the object is destroyed; the free functions read, write and test
 * files by path. Every path goes into the file system through FsPath and comes back through Utf8,
 * so non-ASCII names keep their UTF-8 bytes.
 */
#include "tests/commands/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vestro {
namespace {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string bytes = path.u8string();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::filesystem::path FsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TempFolder::TempFolder() : TempFolder(std::string()) {}

TempFolder::TempFolder(const std::string& base) {
  const std::filesystem::path parent =
      base.empty() ? std::filesystem::temp_directory_path() : FsPath(base);
  std::random_device device;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    // Two random values in hex make the name; up to 100 names are tried before the constructor
    // throws.
    name << "vestro-test-" << std::hex << device() << device();
    const std::filesystem::path folder = parent / name.str();
    // False, with no error, when the name is taken: another try.
    if (std::filesystem::create_directory(folder)) {
      path_ = Utf8(folder);
      return;
    }
  }
  throw std::runtime_error("cannot make a folder in " + Utf8(parent));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are dropped so the destructor never throws, even when the folder is already gone.
  std::filesystem::remove_all(FsPath(path_), ignored);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(FsPath(path), std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(FsPath(path), ignored));
}

}  // namespace vestro
