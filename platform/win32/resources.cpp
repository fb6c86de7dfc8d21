// Resource lookup in the program's table; icons made from .ico bytes by
// the system.
#include <map>
#include <memory>

#include "platform/afx_resources.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

const CResourceTable* g_table = nullptr;

std::map<UINT, std::unique_ptr<CIconData>>& IconCache() {
  static std::map<UINT, std::unique_ptr<CIconData>> cache;
  return cache;
}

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

void AfxSetResourceTable(const CResourceTable* table) { g_table = table; }
const CResourceTable* AfxGetResourceTable() { return g_table; }

const CDialogTemplate* AfxFindDialogTemplate(UINT id) {
  if (g_table == nullptr) return nullptr;
  for (size_t i = 0; i < g_table->dialogCount; ++i)
    if (g_table->dialogs[i]->id == id) return g_table->dialogs[i];
  return nullptr;
}

BOOL AfxLoadString(UINT id, std::string& text) {
  text.clear();
  if (g_table == nullptr) return FALSE;
  for (size_t i = 0; i < g_table->stringCount; ++i) {
    if (g_table->strings[i].id == id) {
      text = g_table->strings[i].text;
      return TRUE;
    }
  }
  return FALSE;
}

HICON AfxLoadIcon(UINT id) {
  auto& cache = IconCache();
  if (auto it = cache.find(id); it != cache.end()) return it->second.get();
  if (g_table == nullptr) return nullptr;
  for (size_t i = 0; i < g_table->iconCount; ++i) {
    const CIconResource& resource = g_table->icons[i];
    if (resource.id != id) continue;
    auto data = std::make_unique<CIconData>();
    data->data = resource.data;
    data->size = resource.size;
    for (const IcoEntry& e : ReadIcoDirectory(resource.data, resource.size)) data->sizes.push_back(e.size);
    if (data->sizes.empty()) return nullptr;
    data->bigIcon = MakeIcon(*data, ::GetSystemMetrics(SM_CXICON));
    data->smallIcon = MakeIcon(*data, ::GetSystemMetrics(SM_CXSMICON));
    if (data->bigIcon == nullptr) return nullptr;
    return (cache[id] = std::move(data)).get();
  }
  return nullptr;
}

int AfxGetIconImageCount(HICON icon) { return icon ? static_cast<int>(icon->sizes.size()) : 0; }

int AfxGetIconImageSize(HICON icon, int i) {
  return icon && i >= 0 && i < AfxGetIconImageCount(icon) ? icon->sizes[i] : 0;
}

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
