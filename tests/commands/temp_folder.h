// A fresh folder per test, removed with everything in it afterwards, and
// whole-file helpers for reading and writing fixtures in it.
#pragma once

#include <filesystem>
#include <string>

namespace vestro {

// The path that UTF-8 bytes name. (On Windows a narrow string would be read
// in the ANSI code page instead.)
std::filesystem::path FsPath(const std::string& utf8);

class TempFolder {
 public:
  // Made in the system's folder for temporary files (TMPDIR, else /tmp, on
  // Linux; %TEMP% on Windows), or in base when it is not empty.
  TempFolder();
  explicit TempFolder(const std::string& base);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The file's bytes; "<missing>" when it cannot be opened.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

}  // namespace vestro
