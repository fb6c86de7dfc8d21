// AfxCreateProgressDisplay and its installed factory: the same for every
// program and every system.
#include "platform/afx_progress.h"

#include <utility>

namespace vestro {

namespace {

CProgressDisplayFactory& Factory() {
  static CProgressDisplayFactory factory;
  return factory;
}

}  // namespace

CProgressDisplayFactory AfxSetProgressDisplayFactory(CProgressDisplayFactory factory) {
  return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<CProgressDisplay> AfxCreateProgressDisplay(const char* stopText) {
  return Factory() ? Factory()(stopText) : nullptr;
}

}  // namespace vestro
