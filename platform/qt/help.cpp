// The guide on Linux: found from the program's place, shown by xdg-open.
#include "platform/afx_help.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace vestro {

// Prefers the guide installed relative to the program, but only when its index.html is a regular
// file there. A filesystem error counts as not installed, and the built-in source folder is
// returned instead.
std::string AfxHelpFolderOf(const std::string& programFolder) {
  const std::filesystem::path installed = std::filesystem::path(programFolder) / VESTRO_GUIDE_FROM_PROGRAM;
  std::error_code error;
  if (std::filesystem::is_regular_file(installed / "index.html", error)) {
    return installed.lexically_normal().string();
  }
  return VESTRO_GUIDE_SOURCE_DIR;
}

std::string AfxHelpFolder() {
  std::error_code error;
  // /proc/self/exe links to the running executable. If it cannot be read, the current folder
  // stands in for the program's folder.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return AfxHelpFolderOf(error ? std::string(".") : program.parent_path().string());
}

BOOL AfxShowHelpPage(const std::string& page) {
  // TRUE means only that xdg-open was started, not that the page opened.
  return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromUtf8(page.c_str())}) ? TRUE : FALSE;
}

}  // namespace vestro
