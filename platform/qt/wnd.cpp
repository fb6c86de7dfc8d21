// CWnd, CMenu and CPaintDC over Qt widgets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "platform/afx_wnd.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// Name of the dynamic property in which each bound widget stores its CWnd pointer.
constexpr char kWndProperty[] = "vestroWnd";

// A null text becomes an empty string.
QString FromUtf8(const char* text) { return QString::fromUtf8(text ? text : ""); }

}  // namespace

// Walks from the widget up through its parents, so a widget inside a control resolves to that
// control's CWnd. Returns nullptr when no ancestor is bound.
CWnd* AfxWndFromWidget(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant v = widget->property(kWndProperty);
    if (v.isValid()) return static_cast<CWnd*>(v.value<void*>());
  }
  return nullptr;
}

// Null when the CWnd or its platform record is missing.
QWidget* AfxWidgetOf(const CWnd* wnd) {
  return wnd != nullptr && wnd->m_hWnd != nullptr ? wnd->m_hWnd->widget : nullptr;
}

// Binds both ways: the widget's property points to the CWnd, and the CWnd's m_hWnd to the record
// holding the widget. Expects both impl->widget and impl->wnd to be set.
void AfxBindWidget(CWndImpl* impl) {
  impl->widget->setProperty(kWndProperty, QVariant::fromValue<void*>(impl->wnd));
  impl->wnd->m_hWnd = impl;
}

CWndRecord* AfxWndRecord(const CWnd* wnd) { return wnd != nullptr ? wnd->m_hWnd : nullptr; }

// Only a top-level window has an owner, namely the CWnd of the widget it is parented to. Child
// controls return nullptr.
CWnd* CWnd::GetOwner() const {
  QWidget* w = AfxWidgetOf(this);
  return w != nullptr && w->isWindow() ? AfxWndFromWidget(w->parentWidget()) : nullptr;
}

void CWnd::SetWindowText(const char* text) {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return;
  // Each widget kind has its own text setter. Any other widget, a dialog for example, takes the
  // text as its window title.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(FromUtf8(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(FromUtf8(text));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(FromUtf8(text));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(FromUtf8(text));
  } else {
    w->setWindowTitle(FromUtf8(text));
  }
}

// The empty branches leave s empty. An unbound CWnd, or a child widget of a kind not listed, reads
// as "". A combo box gives its current item's text.
void CWnd::GetWindowText(std::string& text) const {
  QWidget* w = AfxWidgetOf(this);
  QString s;
  if (w == nullptr) {
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    s = edit->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    s = button->text();
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    s = label->text();
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    s = box->title();
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    s = combo->currentText();
  } else if (!w->isWindow()) {
  } else {
    s = w->windowTitle();
  }
  text = s.toStdString();
}

DWORD CWnd::GetStyle() const {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return 0;
  // Qt keeps no style word, so one is rebuilt from the widget's state. Top-level windows report
  // frame bits, and controls report their kind.
  DWORD style = w->isVisible() ? WS_VISIBLE : 0;
  if (w->isWindow()) {
    const Qt::WindowFlags flags = w->windowFlags();
    style |= WS_POPUP;
    if (flags & Qt::WindowTitleHint) style |= WS_CAPTION;
    if (flags & Qt::WindowSystemMenuHint) style |= WS_SYSMENU;
    // A window without minimize and maximize buttons counts as a modal frame.
    if (!(flags & Qt::WindowMinMaxButtonsHint)) style |= DS_MODALFRAME;
    return style;
  }
  // A Tab focus bit in the focus policy means Tab reaches the control.
  if (w->focusPolicy() & Qt::TabFocus) style |= WS_TABSTOP;
  if (auto* push = qobject_cast<QPushButton*>(w)) {
    style |= push->isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  } else if (qobject_cast<QCheckBox*>(w)) {
    style |= BS_AUTOCHECKBOX;
  } else if (qobject_cast<QRadioButton*>(w)) {
    style |= BS_AUTORADIOBUTTON;
  } else if (qobject_cast<QGroupBox*>(w)) {
    style |= BS_GROUPBOX;
  } else if (qobject_cast<QComboBox*>(w)) {
    style |= CBS_DROPDOWNLIST | WS_VSCROLL;
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    style |= ES_AUTOHSCROLL;  // a line edit scrolls its text sideways
    if (edit->hasFrame()) style |= WS_BORDER;
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    // A label showing a pixmap reports as an icon, otherwise as left-aligned text.
    style |= label->pixmap().isNull() ? SS_LEFT : SS_ICON;
  }
  return style;
}

void CWnd::GetWindowRect(LPRECT rect) const {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return;
  // Screen coordinates: the widget's top-left is mapped to global and its size added. A top-level
  // window's frame, drawn by the window manager, is not counted.
  const QPoint origin = w->mapToGlobal(QPoint(0, 0));
  *rect = CRect{origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height()};
}

void CWnd::GetClientRect(LPRECT rect) const {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return;
  *rect = CRect{0, 0, w->width(), w->height()};
}

void CWnd::ScreenToClient(LPRECT rect) const {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return;
  // Subtracts the widget's global origin: the screen point (150,120) on a widget at (100,100)
  // becomes (50,20).
  const QPoint origin = w->mapToGlobal(QPoint(0, 0));
  *rect = CRect{rect->left - origin.x(), rect->top - origin.y(), rect->right - origin.x(),
                rect->bottom - origin.y()};
}

BOOL CWnd::IsWindowVisible() const {
  QWidget* w = AfxWidgetOf(this);
  return w != nullptr && w->isVisible();
}

BOOL CWnd::IsWindowEnabled() const {
  QWidget* w = AfxWidgetOf(this);
  return w != nullptr && w->isEnabled();
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return FALSE;
  // The result is the earlier state as "was disabled", not whether the call succeeded.
  const BOOL wasDisabled = !w->isEnabled();
  w->setEnabled(bEnable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsIconic() const {
  QWidget* w = AfxWidgetOf(this);
  return w != nullptr && w->isMinimized();
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  QWidget* w = AfxWidgetOf(this);
  if (w == nullptr) return FALSE;
  // Returns the earlier visibility. Any command other than hide, minimize or restore just shows
  // the window.
  const BOOL wasVisible = w->isVisible();
  switch (nCmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_MINIMIZE: w->showMinimized(); break;
    case SW_RESTORE: w->showNormal(); break;
    default: w->show(); break;
  }
  return wasVisible;
}

// Schedules a repaint rather than painting now.
void CWnd::Invalidate() {
  if (QWidget* w = AfxWidgetOf(this)) w->update();
}

CWnd* CWnd::SetFocus() {
  // The earlier focus is read before it moves, so it can be returned.
  CWnd* previous = GetFocus();
  if (QWidget* w = AfxWidgetOf(this)) w->setFocus(Qt::OtherFocusReason);
  return previous;
}

CWnd* CWnd::GetFocus() {
  QWidget* focus = QApplication::focusWidget();
  // Until the window system has activated the window, the focus is the
  // control the window will give it to.
  QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow()
                                                 : QApplication::activeModalWidget();
  if (focus == nullptr && window != nullptr) focus = window->focusWidget();
  return AfxWndFromWidget(focus);
}

// A label or a window shows one icon: the large one, else the small one.
void AfxShowWindowIcon(CWnd& wnd, HICON, BOOL) {
  QWidget* w = AfxWidgetOf(&wnd);
  if (w == nullptr) return;
  // Chooses among the icons the window already holds, the large one first and then the small one.
  const HICON shown = wnd.GetIcon(TRUE) ? wnd.GetIcon(TRUE) : wnd.GetIcon(FALSE);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A label shows the icon as a pixmap SM_CXICON pixels across, that is 32.
    label->setPixmap(AfxQIcon(shown).pixmap(GetSystemMetrics(SM_CXICON)));
  } else {
    w->setWindowIcon(AfxQIcon(shown));
  }
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
  // Only windows whose template style has WS_SYSMENU get a window menu. bRevert drops the built
  // menu and returns nullptr, so the next call builds it again.
  if (m_hWnd == nullptr || !(m_hWnd->templateStyle & WS_SYSMENU)) return nullptr;
  if (bRevert) {
    m_pSystemMenu.reset();
    return nullptr;
  }
  if (!m_pSystemMenu) {
    // A modal frame's window menu: moving belongs to the window manager here.
    m_pSystemMenu = std::make_unique<CMenu>();
    // Built once and kept in m_pSystemMenu. Its only item is Close, which sends SC_CLOSE.
    m_pSystemMenu->AppendMenu(MF_STRING, SC_CLOSE, "閉じる(&C)\tAlt+F4");
  }
  return m_pSystemMenu.get();
}

BOOL AfxIsButtonChecked(const CWnd* button) {
  // Any button kind counts. A non-button or unbound CWnd reads as unchecked.
  auto* box = qobject_cast<QAbstractButton*>(AfxWidgetOf(button));
  return box != nullptr && box->isChecked();
}

void AfxSetButtonChecked(CWnd* button, BOOL bChecked) {
  if (auto* box = qobject_cast<QAbstractButton*>(AfxWidgetOf(button))) box->setChecked(bChecked != FALSE);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SYSCOMMAND:
      // The low four bits of a system command are masked off before matching, since Win32 reserves
      // them.
      switch (wParam & 0xFFF0) {
        // SC_CLOSE travels as WM_CLOSE, so a handler of WM_CLOSE also sees it.
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(SW_RESTORE); break;
      }
      return 0;
    case WM_CLOSE:
      // A dialog treats its close box like Escape.
      if (m_hWnd != nullptr && m_hWnd->isDialog) SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
      return 0;
    case WM_ICONERASEBKGND:
      // Here wParam carries a CPaintContext. The window background is filled only while its
      // painter is active, and 1 reports the background as erased.
      if (auto* dc = reinterpret_cast<CPaintContext*>(wParam); dc && dc->painter.isActive())
        dc->painter.fillRect(dc->widget->rect(), dc->widget->palette().window());
      return 1;
    default:
      return 0;
  }
}

namespace {

// Name of the property that tags each timer with its event id.
constexpr char kTimerId[] = "vestroTimerId";

// Searches only the widget's direct children, matching the stored id.
QTimer* FindTimer(QWidget* widget, UINT_PTR nIDEvent) {
  for (QTimer* timer : widget->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
    if (timer->property(kTimerId).toULongLong() == nIDEvent) return timer;
  return nullptr;
}

}  // namespace

// Setting an id that already exists restarts that timer with the new interval instead of adding a
// second one. Returns the id, or 0 when the window has no widget.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
  if (m_hWnd == nullptr || m_hWnd->widget == nullptr) return 0;
  QTimer* timer = FindTimer(m_hWnd->widget, nIDEvent);
  if (timer == nullptr) {
    timer = new QTimer(m_hWnd->widget);
    timer->setProperty(kTimerId, QVariant::fromValue<qulonglong>(nIDEvent));
    // The connection's context is the timer itself, so deleting the timer ends the callbacks. The
    // timer is a child of the widget and goes with it.
    QObject::connect(timer, &QTimer::timeout, timer, [this, nIDEvent] { SendMessage(WM_TIMER, nIDEvent); });
  }
  // Repeats every nElapse milliseconds, sending WM_TIMER with the id until it is killed.
  timer->start(static_cast<int>(nElapse));
  return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  if (m_hWnd == nullptr || m_hWnd->widget == nullptr) return FALSE;
  QTimer* timer = FindTimer(m_hWnd->widget, nIDEvent);
  if (timer == nullptr) return FALSE;
  // Deleting the timer also removes it from the widget's children, so FindTimer no longer finds
  // the id.
  delete timer;
  return TRUE;
}

// Linux's window managers keep the window menu to themselves: no CMenu has
// a system menu behind it here.
void AfxAppendSystemMenuItem(void*, const CMenu::CItem&) {}

// Only a window inside its paint event gets a painter. Otherwise m_hDC stays null and DrawIcon
// returns FALSE.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hDC(nullptr) {
  if (pWnd != nullptr && pWnd->m_hWnd != nullptr && pWnd->m_hWnd->inPaint)
    m_hDC = new CPaintContext(pWnd->m_hWnd->widget);
}

// Destroying the context ends its painter.
CPaintDC::~CPaintDC() { delete m_hDC; }

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
  // Always draws the icon 32 pixels square, whatever sizes the icon holds.
  if (m_hDC == nullptr || icon == nullptr || !m_hDC->painter.isActive()) return FALSE;
  const int size = GetSystemMetrics(SM_CXICON);
  m_hDC->painter.drawPixmap(x, y, AfxQIcon(icon).pixmap(size, size));
  return TRUE;
}

// Icon metrics are fixed: 32 pixels for large and 16 for small. Any other metric reads 0.
int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

}  // namespace vestro
