// The device context behind an HDC. Only platform/*.cpp include this.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <memory>

#include "platform/afx_types.h"
#include "platform/common/port_dc.h"

namespace vestro {

// A window being painted (widget set, painter active on it from the start),
// or a printer (printer set; the painter is active from the first page to
// EndDoc).
struct CPaintContext : CPrintDocument {
  explicit CPaintContext(QWidget* w) : painter(w), widget(w) {}
  explicit CPaintContext(std::shared_ptr<QPrinter> p) : printer(std::move(p)) {}
  QPainter painter;
  QWidget* widget = nullptr;
  std::shared_ptr<QPrinter> printer;
};

}  // namespace vestro
