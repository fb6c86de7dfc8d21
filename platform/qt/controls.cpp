// Drop-down lists, up-down arrows and radio groups over Qt widgets.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <charconv>
#include <string>

#include "platform/afx_controls.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

QComboBox* ComboOf(const CWnd* wnd) { return qobject_cast<QComboBox*>(AfxWidgetOf(wnd)); }

// Up and Down in a buddy edit step its up-down control.
class CBuddyKeys final : public QObject {
 public:
  CBuddyKeys(CSpinButtonCtrl* spin, QObject* parent) : QObject(parent), m_spin(spin) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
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
  return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  QComboBox* combo = ComboOf(this);
  if (combo == nullptr || index < -1 || index >= combo->count()) return CB_ERR;
  combo->setCurrentIndex(index);
  return index;
}

void CComboBox::GetLBText(int index, std::string& text) const {
  QComboBox* combo = ComboOf(this);
  text = combo && index >= 0 && index < combo->count() ? combo->itemText(index).toStdString() : std::string();
}

QWidget* AfxCreateUpDownWidget(QWidget* parent) {
  auto* widget = new QWidget(parent);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
    auto* button = new QToolButton(widget);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, widget, [widget, arrow] {
      if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(AfxWndFromWidget(widget)))
        spin->Step(arrow == Qt::UpArrow ? 1 : -1);
    });
  }
  return widget;
}

void AfxAttachUpDownBuddy(CSpinButtonCtrl* spin, CWnd* buddy) {
  QWidget* edit = AfxWidgetOf(buddy);
  if (edit == nullptr) return;
  edit->installEventFilter(new CBuddyKeys(spin, edit));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  lower = m_nLower;
  upper = m_nUpper;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  const CWnd* parent = GetParent();
  if (parent == nullptr || parent->m_hWnd == nullptr || !(m_hWnd->templateStyle & UDS_AUTOBUDDY)) return nullptr;
  const std::vector<CWnd*>& siblings = parent->m_hWnd->children;
  for (size_t i = 1; i < siblings.size(); ++i)
    if (siblings[i] == this) return siblings[i - 1];
  return nullptr;
}

void CSpinButtonCtrl::Step(int delta) {
  CWnd* buddy = GetBuddy();
  if (buddy == nullptr) return;
  const std::string text = buddy->GetWindowText();
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    value = m_nLower;
  } else {
    value += delta;
  }
  if (value < m_nLower) value = m_nLower;
  if (value > m_nUpper) value = m_nUpper;
  buddy->SetWindowText(std::to_string(value).c_str());
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value) {
  auto* combo = static_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
  if (combo == nullptr || combo->m_hWnd == nullptr || combo->m_hWnd->isDialog ||
      combo->m_hWnd->control != CControlClass::kComboBox)
    return;
  if (pDX->m_bSaveAndValidate) {
    value = combo->GetCurSel();
  } else {
    combo->SetCurSel(value);
  }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* first = pDX->m_pDlgWnd->GetDlgItem(nIDC);
  if (pDX->m_bSaveAndValidate) value = -1;
  // The radio buttons from nIDC up to the next control with WS_GROUP, in
  // template order; other controls between them are passed over.
  int index = 0;
  for (CWnd* w = first; w != nullptr; w = w->GetWindow(GW_HWNDNEXT)) {
    if (w != first && (w->m_hWnd->templateStyle & WS_GROUP)) break;
    auto* radio = qobject_cast<QRadioButton*>(AfxWidgetOf(w));
    if (radio == nullptr) continue;
    if (pDX->m_bSaveAndValidate) {
      if (radio->isChecked()) value = index;
    } else {
      radio->setChecked(index == value);
    }
    ++index;
  }
}

}  // namespace vestro
