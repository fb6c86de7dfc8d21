// AfxOpenHelpPage and its installed opener: the same for both systems.
#include "platform/afx_help.h"

#include <utility>

namespace vestro {

namespace {

CHelpPageOpener& Opener() {
  static CHelpPageOpener opener;
  return opener;
}

}  // namespace

CHelpPageOpener AfxSetHelpPageOpener(CHelpPageOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

BOOL AfxOpenHelpPage(const char* part) { return Opener() ? Opener()(AfxHelpPageOf(part)) : FALSE; }

std::string AfxHelpPageOf(const char* part) {
#ifdef _WIN32
  const char separator = '\\';
#else
  const char separator = '/';
#endif
  return AfxHelpFolder() + separator + part + ".html";
}

}  // namespace vestro
