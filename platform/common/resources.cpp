// The program's resource table on every system: its templates, its strings
// and its icons, each icon made once by the port (port_resources.h) and
// kept for the run.
#include <map>
#include <memory>
#include <string>

#include "platform/afx_resources.h"
#include "platform/common/port_resources.h"

namespace vestro {

namespace {

const CResourceTable* g_table = nullptr;

struct IconDeleter {
  void operator()(CIconData* icon) const { AfxDeleteIcon(icon); }
};

std::map<UINT, std::unique_ptr<CIconData, IconDeleter>>& IconCache() {
  static std::map<UINT, std::unique_ptr<CIconData, IconDeleter>> cache;
  return cache;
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

// An icon whose bytes the system cannot use is not kept: each load tries
// again.
HICON AfxLoadIcon(UINT id) {
  auto& cache = IconCache();
  if (auto it = cache.find(id); it != cache.end()) return it->second.get();
  if (g_table == nullptr) return nullptr;
  for (size_t i = 0; i < g_table->iconCount; ++i) {
    if (g_table->icons[i].id != id) continue;
    HICON icon = AfxMakeIcon(g_table->icons[i]);
    if (icon != nullptr) cache[id].reset(icon);
    return icon;
  }
  return nullptr;
}

int AfxGetIconImageCount(HICON icon) { return icon ? static_cast<int>(AfxIconImageSizes(icon).size()) : 0; }

int AfxGetIconImageSize(HICON icon, int i) {
  return icon && i >= 0 && i < AfxGetIconImageCount(icon) ? AfxIconImageSizes(icon)[i] : 0;
}

}  // namespace vestro
