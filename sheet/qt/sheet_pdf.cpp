#include "sheet/qt/sheet_pdf.h"

#include <QtCore/QIODevice>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/text_stream.h"
#include "sheet/qt/sheet_painter.h"

namespace vestro {
namespace {

// QPdfWriter's output device over a command's ByteSink. A failed write
// makes every later one fail too, and is read once at the end.
class SinkDevice final : public QIODevice {
 public:
  explicit SinkDevice(ByteSink& sink) : sink_(sink) { (void)open(QIODevice::WriteOnly); }
  bool Failed() const { return failed_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failed_ || !sink_.Write(data, static_cast<size_t>(size))) {
      failed_ = true;
      return -1;
    }
    return size;
  }

 private:
  ByteSink& sink_;
  bool failed_ = false;
};

// The writer takes zlib's state and buffers for each page's stream and
// gives them back when the page is done. glibc handed the top of the heap
// (and each block of 128 KiB or more, mapped on its own) back to the system
// each time and the next page faulted it in again, which was a third of the
// time of a long sheet. From the first PDF on, such blocks come from the
// heap, and up to 64 MiB freed stays with the program for the rest of the
// run.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  static const bool kept =
      mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1 && mallopt(M_TRIM_THRESHOLD, 64 << 20) == 1;
  (void)kept;
#endif
}

}  // namespace

bool WriteSheetPdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                   const SheetPageDone& pageDone) {
  if (layout.pages.empty()) return false;
  KeepFreedMemory();
  SinkDevice device(sink);
  {
    QPdfWriter writer(&device);
    const SheetPage& first = layout.pages.front();
    const bool landscape = first.width > first.height;
    const QSizeF portrait(std::min(first.width, first.height), std::max(first.width, first.height));
    writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    writer.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    writer.setCreator(QStringLiteral("Vestro"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const double scale = SheetPointsToDevice(painter);
    CSheetPainter pagePainter;
    for (size_t k = 0; k < layout.pages.size(); ++k) {
      if (k > 0 && !writer.newPage()) return false;
      painter.save();
      painter.scale(scale, scale);
      pagePainter.Paint(painter, layout.pages[k]);
      painter.restore();
      if (pageDone && !pageDone(k + 1)) break;
    }
    if (!painter.end()) return false;
  }
  return !device.Failed();
}

}  // namespace vestro
