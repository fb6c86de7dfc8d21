/*
 * Shows a progress share on a bound QProgressBar: a negative share gives a busy bar, any other a
 * value out of 1000.
 */
#include <QProgressBar>

#include "platform/progress_bar.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

void AfxShowProgressShare(CWnd* bar, int permille) {
  auto* widget = qobject_cast<QProgressBar*>(AfxWidgetOf(bar));
  if (widget == nullptr) return;
  if (permille < 0) {
    widget->setRange(0, 0);
  } else {
    widget->setRange(0, 1000);
    widget->setValue(permille);
  }
}

}  // namespace vestro
