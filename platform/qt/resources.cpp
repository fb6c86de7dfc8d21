// Icons on Qt, decoded from .ico bytes.
#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <map>
#include <memory>
#include <vector>

#include "platform/afx_resources.h"
#include "platform/common/port_resources.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

struct CIconData {
  QIcon icon;
  std::vector<int> sizes;  // of each image, in file order
};

namespace {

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

HICON AfxMakeIcon(const CIconResource& resource) {
  AfxEnsureWindowSystem();  // pixmaps need the window system
  return DecodeIcon(resource).release();
}

void AfxDeleteIcon(HICON icon) { delete icon; }

const std::vector<int>& AfxIconImageSizes(HICON icon) { return icon->sizes; }

QIcon AfxQIcon(HICON icon) { return icon ? icon->icon : QIcon(); }

}  // namespace vestro
