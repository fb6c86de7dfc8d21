// Icons on Win32, made from .ico bytes by the system.
#include <map>
#include <memory>

#include "platform/afx_resources.h"
#include "platform/common/port_resources.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

struct IcoEntry {
  int size;
  int bitCount;
  std::size_t bytes;
  std::size_t offset;
};

std::uint32_t Le(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// The directory of an .ico file; empty when the bytes are not one.
std::vector<IcoEntry> ReadIcoDirectory(const unsigned char* data, std::size_t size) {
  std::vector<IcoEntry> entries;
  if (size < 6 || Le(data, 2) != 0 || Le(data + 2, 2) != 1) return entries;
  const std::size_t count = Le(data + 4, 2);
  if (size < 6 + 16 * count) return entries;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* e = data + 6 + 16 * i;
    IcoEntry entry{e[0] == 0 ? 256 : e[0], static_cast<int>(Le(e + 6, 2)), Le(e + 8, 4), Le(e + 12, 4)};
    if (entry.offset + entry.bytes > size) return {};
    entries.push_back(entry);
  }
  return entries;
}

// The system's icon at size from the image of that size with the most
// colours, else scaled from the largest image.
::HICON MakeIcon(const CIconData& data, int size) {
  const std::vector<IcoEntry> entries = ReadIcoDirectory(data.data, data.size);
  const IcoEntry* best = nullptr;
  for (const IcoEntry& e : entries) {
    const bool exact = e.size == size, bestExact = best && best->size == size;
    if (best == nullptr || (exact && !bestExact) ||
        (exact == bestExact && (exact ? e.bitCount > best->bitCount : e.size > best->size)))
      best = &e;
  }
  if (best == nullptr) return nullptr;
  return CreateIconFromResourceEx(const_cast<unsigned char*>(data.data + best->offset),
                                  static_cast<DWORD>(best->bytes), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

}  // namespace

HICON AfxMakeIcon(const CIconResource& resource) {
  auto data = std::make_unique<CIconData>();
  data->data = resource.data;
  data->size = resource.size;
  for (const IcoEntry& e : ReadIcoDirectory(resource.data, resource.size)) data->sizes.push_back(e.size);
  if (data->sizes.empty()) return nullptr;
  data->bigIcon = MakeIcon(*data, ::GetSystemMetrics(SM_CXICON));
  data->smallIcon = MakeIcon(*data, ::GetSystemMetrics(SM_CXSMICON));
  if (data->bigIcon == nullptr) return nullptr;
  return data.release();
}

void AfxDeleteIcon(HICON icon) { delete icon; }

const std::vector<int>& AfxIconImageSizes(HICON icon) { return icon->sizes; }

::HICON AfxSystemIcon(HICON icon, int size) {
  if (icon == nullptr) return nullptr;
  if (size == ::GetSystemMetrics(SM_CXSMICON) && icon->smallIcon) return icon->smallIcon;
  if (size == ::GetSystemMetrics(SM_CXICON)) return icon->bigIcon;
  // Other sizes are made once and kept for the run, as the two above.
  static std::map<std::pair<const CIconData*, int>, ::HICON> others;
  ::HICON& made = others[{icon, size}];
  if (made == nullptr) made = MakeIcon(*icon, size);
  return made ? made : icon->bigIcon;
}

}  // namespace vestro
