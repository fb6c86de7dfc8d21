// Resource lookup in the program's table; icons decoded from .ico bytes.
#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <cstring>
#include <map>
#include <memory>

#include "platform/afx_resources.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

struct CIconData {
  QIcon icon;
  std::vector<int> sizes;  // of each image, in file order
};

namespace {

const CResourceTable* g_table = nullptr;

std::map<UINT, std::unique_ptr<CIconData>>& IconCache() {
  static std::map<UINT, std::unique_ptr<CIconData>> cache;
  return cache;
}

// Every image of an .ico file, or nullptr when none decodes.
std::unique_ptr<CIconData> DecodeIcon(const CIconResource& resource) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data),
                                             static_cast<qsizetype>(resource.size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  auto data = std::make_unique<CIconData>();
  // Of the images of one size, the window shows the one with most colours.
  std::map<int, QImage> best;
  for (int i = 0; i < reader.imageCount() || (i == 0 && reader.imageCount() == 0); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.isNull()) break;
    data->sizes.push_back(image.width());
    QImage& kept = best[image.width()];
    if (kept.isNull() || image.bitPlaneCount() >= kept.bitPlaneCount()) kept = image;
  }
  if (data->sizes.empty()) return nullptr;
  for (const auto& [size, image] : best) data->icon.addPixmap(QPixmap::fromImage(image));
  return data;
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
    if (g_table->icons[i].id != id) continue;
    AfxEnsureWindowSystem();  // pixmaps need the window system
    std::unique_ptr<CIconData> data = DecodeIcon(g_table->icons[i]);
    if (!data) return nullptr;
    return (cache[id] = std::move(data)).get();
  }
  return nullptr;
}

int AfxGetIconImageCount(HICON icon) { return icon ? static_cast<int>(icon->sizes.size()) : 0; }

int AfxGetIconImageSize(HICON icon, int i) {
  return icon && i >= 0 && i < AfxGetIconImageCount(icon) ? icon->sizes[i] : 0;
}

QIcon AfxQIcon(HICON icon) { return icon ? icon->icon : QIcon(); }

}  // namespace vestro
