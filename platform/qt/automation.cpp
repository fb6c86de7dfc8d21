// Watching and driving windows on Qt without a person: the on-screen
// window menu, synthetic input, the message box on screen, pictures.
#include <QApplication>
#include <QFontMetricsF>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "platform/afx_automation.h"
#include "platform/afx_dialog.h"
#include "platform/common/port_automation.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// The on-screen menu; returns the chosen id or 0.
UINT ShowMenu(const CMenu& menu, QWidget* parent, const QPoint& globalPos) {
  // Items appear in menu order. Separators carry no id, and each action keeps its item's id as
  // data so the chosen action maps back to it.
  QMenu popup(parent);
  for (const CMenu::CItem& item : menu.GetItems()) {
    if (item.nFlags & MF_SEPARATOR) {
      popup.addSeparator();
    } else {
      popup.addAction(QString::fromStdString(item.text))->setData(QVariant::fromValue<qulonglong>(item.nID));
    }
  }
  QAction* chosen = popup.exec(globalPos);
  // exec returns nullptr when the menu is dismissed, which gives 0, the value AfxTrackWindowMenu
  // treats as no choice.
  return chosen ? static_cast<UINT>(chosen->data().toULongLong()) : 0;
}

// The widget that has the keyboard focus in pWnd's top-level window.
QWidget* FocusTarget(CWnd* pWnd) {
  QWidget* w = AfxWidgetOf(pWnd);
  if (w == nullptr) return nullptr;
  QWidget* top = w->window();
  // With nothing focused, keys go to the top-level window itself.
  return top->focusWidget() ? top->focusWidget() : top;
}

struct KeyInfo {
  int key;
  QString text;
};

// Only these virtual keys are mapped; any other gives Qt::Key_unknown with no text. Text is set
// only for keys that produce a character.
KeyInfo KeyFromVirtualKey(UINT vk) {
  switch (vk) {
    case VK_TAB: return {Qt::Key_Tab, QStringLiteral("\t")};
    case VK_RETURN: return {Qt::Key_Return, QStringLiteral("\r")};
    case VK_ESCAPE: return {Qt::Key_Escape, QString(QChar(0x1B))};
    case VK_SPACE: return {Qt::Key_Space, QStringLiteral(" ")};
    case VK_END: return {Qt::Key_End, QString()};
    case VK_UP: return {Qt::Key_Up, QString()};
    case VK_DOWN: return {Qt::Key_Down, QString()};
    case VK_APPS: return {Qt::Key_Menu, QString()};
    case VK_F1: return {Qt::Key_F1, QString()};
    case VK_F10: return {Qt::Key_F10, QString()};
    default: return {Qt::Key_unknown, QString()};
  }
}

// Only Shift, Control and Alt are carried over; other bits of mods are ignored.
Qt::KeyboardModifiers Modifiers(UINT mods) {
  Qt::KeyboardModifiers m;
  if (mods & MK_SHIFT) m |= Qt::ShiftModifier;
  if (mods & MK_CONTROL) m |= Qt::ControlModifier;
  if (mods & MK_ALT) m |= Qt::AltModifier;
  return m;
}

// Pixels are stored row by row from the top, width times height entries; a 3 by 2 image gives 6,
// row 0 first.
CWindowPicture PictureOf(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  CWindowPicture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < image.height(); ++y) {
    // Reading the scanline as QRgb holds because ARGB32 has 32 bits per pixel. Copying exactly
    // width entries skips any padding at the end of a scanline.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    picture.pixels.insert(picture.pixels.end(), row, row + image.width());
  }
  return picture;
}

}  // namespace

// AfxPresentWindowMenu gets the first chance to supply the id; only when it declines is the system
// menu shown on screen. A nonzero id is sent as WM_SYSCOMMAND.
void AfxTrackWindowMenu(CWnd* pWnd, const QPoint& globalPos) {
  UINT id = 0;
  if (!AfxPresentWindowMenu(pWnd, &id)) {
    const CMenu* menu = pWnd->GetSystemMenu(FALSE);
    if (menu == nullptr) return;
    id = ShowMenu(*menu, AfxWidgetOf(pWnd), globalPos);
  }
  if (id != 0) pWnd->SendMessage(WM_SYSCOMMAND, id, 0);
}

void AfxPostTask(std::function<void()> task) {
  AfxEnsureWindowSystem();
  // A zero-delay single shot runs the task on a later pass of the event loop, after the events
  // already queued. The window system is ensured first, before qApp is used.
  QTimer::singleShot(0, qApp, std::move(task));
}

COnScreenMessageBox AfxInspectMessageBox() {
  COnScreenMessageBox view;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // Only a visible QMessageBox that is the active modal widget counts; otherwise the default view
  // is returned with open left false.
  if (box == nullptr || !box->isVisible()) return view;
  view.open = true;
  view.text = box->text().toStdString();
  view.caption = box->windowTitle().toStdString();
  view.exclamationIcon = box->icon() == QMessageBox::Warning;
  for (QAbstractButton* button : box->buttons()) view.buttons.push_back(button->text().toStdString());
  view.owner = AfxWndFromWidget(box->parentWidget());
  view.modal = box->windowModality() == Qt::ApplicationModal;
  return view;
}

void AfxCloseMessageBox() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    // Only the Ok button is pressed; a box without one stays open.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  }
}

CWnd* AfxGetModalOwner(CWnd* pWnd) {
  QWidget* w = AfxWidgetOf(pWnd);
  // A window that is hidden or not modal has no modal owner.
  if (w == nullptr || !w->isVisible() || !w->isModal()) return nullptr;
  return AfxWndFromWidget(w->parentWidget());
}

void AfxPressKey(CWnd* pWnd, UINT nVirtKey, UINT nModifiers) {
  QWidget* target = FocusTarget(pWnd);
  if (target == nullptr) return;
  const KeyInfo info = KeyFromVirtualKey(nVirtKey);
  const Qt::KeyboardModifiers mods = Modifiers(nModifiers);
  // The press may destroy the target, for example by ending a dialog. The guard then becomes null,
  // so neither the context menu nor the release reaches a deleted widget.
  QPointer<QWidget> guard(target);
  QKeyEvent press(QEvent::KeyPress, info.key, mods, info.text);
  QApplication::sendEvent(target, &press);
  // The Menu key asks for the context menu of the focused control, as the
  // window system does after the key.
  if (info.key == Qt::Key_Menu && guard) {
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(target->width() / 2, target->height() / 2),
                           target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2)));
    QApplication::sendEvent(target, &menu);
  }
  if (guard) {
    QKeyEvent release(QEvent::KeyRelease, info.key, mods, info.text);
    QApplication::sendEvent(target, &release);
  }
}

void AfxTypeText(CWnd* pWnd, const char* text) {
  const QString s = QString::fromUtf8(text);
  // The focus target is looked up again for each character because a typed character can move the
  // focus.
  for (qsizetype i = 0; i < s.size(); ++i) {
    QWidget* target = FocusTarget(pWnd);
    if (target == nullptr) return;
    // A surrogate pair is one key.
    const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    const QString ch = s.mid(i, n);
    // This skips the second unit of a pair; the loop's ++i then moves past it.
    i += n - 1;
    // Key_unknown with the character as text makes the receiver go by the text alone.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
    QApplication::sendEvent(target, &release);
  }
}

void AfxCommitInputMethodText(CWnd* pWnd, const char* text) {
  QWidget* target = FocusTarget(pWnd);
  if (target == nullptr) return;
  const QString s = QString::fromUtf8(text);
  // First the composition the input method shows, then its commit.
  QInputMethodEvent compose(s, {});
  QApplication::sendEvent(target, &compose);
  QInputMethodEvent commit;
  commit.setCommitString(s);
  QApplication::sendEvent(target, &commit);
}

void AfxClickLeft(CWnd* pWnd) {
  QWidget* w = AfxWidgetOf(pWnd);
  if (w == nullptr) return;
  // Clicks at the centre of the widget.
  AfxClickLeft(pWnd, CPoint{w->width() / 2, w->height() / 2});
}

void AfxClickLeft(CWnd* pWnd, CPoint point) {
  QWidget* w = AfxWidgetOf(pWnd);
  if (w == nullptr) return;
  // The press goes to the innermost widget under the point, as the mouse's would.
  const QPoint at(point.x, point.y);
  QWidget* target = w->childAt(at) ? w->childAt(at) : w;
  // The local position is in the target's coordinates, while the global one is taken from w, so
  // both name the same point.
  const QPointF local = target->mapFrom(w, at);
  const QPointF global = w->mapToGlobal(at);
  QPointer<QWidget> guard(target);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  // If the press destroyed the target, no release is sent.
  if (!guard) return;
  // The release reports no buttons held, since the left button has just come up.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void AfxClickRight(CWnd* pWnd, CPoint point) {
  QWidget* w = AfxWidgetOf(pWnd);
  if (w == nullptr) return;
  const QPoint local(point.x, point.y);
  QWidget* target = w->childAt(local) ? w->childAt(local) : w;
  const QPoint targetLocal = target->mapFrom(w, local);
  // Only a context-menu event is sent, with no mouse press or release before it.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, targetLocal, w->mapToGlobal(local));
  QApplication::sendEvent(target, &menu);
}

void AfxCloseWindow(CWnd* pWnd) {
  // This closes the whole top-level window, which lets a dialog's closeEvent turn it into
  // SC_CLOSE.
  if (QWidget* w = AfxWidgetOf(pWnd)) w->window()->close();
}

// Positive means pixels missing, negative means room to spare, and 0 means no widget or no text. A
// wrapping label that needs 40 pixels of height but is 30 high gives 10. Other widgets give the
// text width, rounded up, minus AfxTextRoom.
int AfxTextOverflow(CWnd* pWnd) {
  QWidget* w = AfxWidgetOf(pWnd);
  if (w == nullptr) return 0;
  const QString text = QString::fromStdString(pWnd->GetWindowText());
  if (text.isEmpty()) return 0;
  // A wrapping label runs out of room at its bottom rather than its side.
  if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
    return label->heightForWidth(label->width()) - label->height();
  return static_cast<int>(std::ceil(QFontMetricsF(w->font()).horizontalAdvance(text))) - AfxTextRoom(w);
}

// A minimized window shows no controls, only what it paints itself.
QImage Grab(QWidget* w) {
  if (!w->isMinimized()) return w->grab().toImage();
  // The image starts transparent, so whatever the widget does not paint keeps alpha 0.
  QImage image(w->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

CWindowPicture AfxGrabWindow(CWnd* pWnd) {
  QWidget* w = AfxWidgetOf(pWnd);
  // Without a widget the result is a default-constructed CWindowPicture.
  return w ? PictureOf(Grab(w)) : CWindowPicture{};
}

BOOL AfxSaveWindowPicture(CWnd* pWnd, const char* path) {
  QWidget* w = AfxWidgetOf(pWnd);
  // Returns false when there is no widget or the save fails. The file is always PNG, whatever the
  // path's extension.
  return w != nullptr && Grab(w).save(QString::fromUtf8(path), "PNG");
}

CWindowPicture AfxRenderIcon(HICON icon, int size) {
  // The width and height come from the pixmap Qt returns, which can be smaller than size by size.
  return PictureOf(AfxQIcon(icon).pixmap(size, size).toImage());
}

}  // namespace vestro
