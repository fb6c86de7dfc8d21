/*
 * Finds a temporary folder on ext4 by asking statfs for each candidate's file-system type, so the
 * ext4-only tests can use it or be skipped with a reason.
 */
#include "tests/support/ext4_folder.h"

#include <linux/magic.h>
#include <stdlib.h>
#include <sys/vfs.h>

#include <cstdio>

namespace vestro {
namespace {

// The file system's name as the test reports it.
std::string FileSystemOf(const std::string& path, bool* ext4) {
  struct statfs fs;
  *ext4 = false;
  // A folder statfs cannot read, such as one that does not exist, counts as not ext4.
  if (statfs(path.c_str(), &fs) != 0) return "unreadable";
  *ext4 = fs.f_type == EXT4_SUPER_MAGIC;
  if (*ext4) return "ext4";
  if (fs.f_type == TMPFS_MAGIC) return "tmpfs";
  char hex[32];
  snprintf(hex, sizeof hex, "type %lx", static_cast<unsigned long>(fs.f_type));
  return hex;
}

}  // namespace

std::string Ext4Base(std::string* why) {
  const char* tmpdir = getenv("TMPDIR");
  const std::string candidates[] = {tmpdir && *tmpdir ? tmpdir : "/tmp", VESTRO_BUILD_DIR};
  std::string seen;
  for (const std::string& folder : candidates) {
    bool ext4;
    const std::string type = FileSystemOf(folder, &ext4);
    if (ext4) return folder;
    // The reason lists candidates in order, such as "/tmp is tmpfs, " followed by the build folder
    // and its type.
    seen += (seen.empty() ? "" : ", ") + folder + " is " + type;
  }
  *why = "space is allocated ahead only on ext4, and no test folder is on ext4 (" + seen + ")";
  return "";
}

}  // namespace vestro
