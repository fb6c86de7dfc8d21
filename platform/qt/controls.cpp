// Drop-down lists and up-down arrows over Qt widgets.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "platform/afx_controls.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// This is nullptr when the window has no widget or the widget is not a QComboBox; each CComboBox
// method below treats that as having no list.
QComboBox* ComboOf(const CWnd* wnd) { return qobject_cast<QComboBox*>(AfxWidgetOf(wnd)); }

// Up and Down in a buddy edit step its up-down control.
class CBuddyKeys final : public QObject {
 public:
  // The spin control is not owned. The edit is the parent, so the filter is deleted along with it.
  CBuddyKeys(CSpinButtonCtrl* spin, QObject* parent) : QObject(parent), m_spin(spin) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Up steps by +1 and Down by -1. Returning true keeps these keys from the edit, and every
      // other event passes on.
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        m_spin->Step(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  CSpinButtonCtrl* m_spin;
};

}  // namespace

int CComboBox::AddString(const char* text) {
  QComboBox* combo = ComboOf(this);
  if (combo == nullptr) return CB_ERR;
  combo->addItem(QString::fromUtf8(text ? text : ""));
  // The new item is always last, so its index is count minus 1. A null text adds an empty item.
  return combo->count() - 1;
}

void CComboBox::ResetContent() {
  if (QComboBox* combo = ComboOf(this)) combo->clear();
}

int CComboBox::GetCount() const {
  QComboBox* combo = ComboOf(this);
  return combo ? combo->count() : 0;
}

int CComboBox::GetCurSel() const {
  QComboBox* combo = ComboOf(this);
  // A current index of -1, meaning nothing is chosen, gives CB_ERR.
  return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  QComboBox* combo = ComboOf(this);
  // An index of -1 clears the choice. An out-of-range index leaves the choice as it is and returns
  // CB_ERR.
  if (combo == nullptr || index < -1 || index >= combo->count()) return CB_ERR;
  combo->setCurrentIndex(index);
  return index;
}

void CComboBox::GetLBText(int index, std::string& text) const {
  QComboBox* combo = ComboOf(this);
  // An index out of range gives an empty string.
  text = combo && index >= 0 && index < combo->count() ? combo->itemText(index).toStdString() : std::string();
}

QWidget* AfxCreateUpDownWidget(QWidget* parent) {
  auto* widget = new QWidget(parent);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The up and down arrows are stacked. Auto-repeat turns a held button into repeated clicks, no
  // focus leaves the focus with the buddy, and the Ignored size policy lets the layout split the
  // height between them.
  for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
    auto* button = new QToolButton(widget);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, widget, [widget, arrow] {
      // The control is looked up at click time; nothing happens if the widget is not bound to a
      // CSpinButtonCtrl.
      if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(AfxWndFromWidget(widget)))
        spin->Step(arrow == Qt::UpArrow ? 1 : -1);
    });
  }
  return widget;
}

void AfxAttachUpDownBuddy(CSpinButtonCtrl* spin, CWnd* buddy) {
  QWidget* edit = AfxWidgetOf(buddy);
  if (edit == nullptr) return;
  // Without a buddy widget no filter is installed.
  edit->installEventFilter(new CBuddyKeys(spin, edit));
}

// Only the bounds are stored; the widget is not touched.
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
}

}  // namespace vestro
