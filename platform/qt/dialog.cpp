// CDialogEx: a template turned into a Qt dialog, and its modal run.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <limits>

#include "platform/afx_controls.h"
#include "platform/afx_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// The dialog's window. Keys, the close box, the context menu and painting
// are turned into the messages a dialog gets; the handling itself stays in
// the message maps.
class CDialogWindow final : public QDialog {
 public:
  CDialogWindow(CDialogEx* dialog, CWndImpl* impl, QWidget* parent)
      : QDialog(parent), m_dialog(dialog), m_impl(impl) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) {
      PressDefault();
    } else if (key == Qt::Key_Escape && plain) {
      m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    } else if (key == Qt::Key_F1 && plain) {
      m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
    } else if ((key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
               (key == Qt::Key_Space && event->modifiers() == Qt::AltModifier)) {
      // Shift+F10 and Alt+Space open the window menu wherever the focus is.
      QWidget* focus = focusWidget() ? focusWidget() : this;
      AfxTrackWindowMenu(m_dialog, focus->mapToGlobal(QPoint(focus->width() / 2, focus->height() / 2)));
    } else {
      QWidget::keyPressEvent(event);  // not QDialog's: it has its own idea of Enter
      return;
    }
    event->accept();
  }

  // Alt+Space reaches the dialog from every control: a push button or a
  // check box would otherwise take the Space as a press of its own.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Space && key->modifiers() == Qt::AltModifier) {
        keyPressEvent(key);
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

  // Right click and the Menu key on the form or on a control that has no
  // menu of its own (edits keep theirs).
  void contextMenuEvent(QContextMenuEvent* event) override {
    AfxTrackWindowMenu(m_dialog, event->globalPos());
    event->accept();
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();  // the dialog ends itself, through OnCancel
    m_dialog->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  }

  void paintEvent(QPaintEvent*) override {
    m_impl->inPaint = true;
    m_dialog->SendMessage(WM_PAINT);
    m_impl->inPaint = false;
  }

 private:
  // Enter: a focused push button presses itself; otherwise the default push
  // button, and with none, the command IDOK.
  void PressDefault() {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
      return;
    }
    for (CWnd* child : m_impl->children) {
      auto* button = qobject_cast<QPushButton*>(child->m_hWnd->widget);
      if (button && button->isDefault() && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
      }
    }
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
  }

  CDialogEx* m_dialog;
  CWndImpl* m_impl;
};

}  // namespace

int AfxTextRoom(QWidget* widget) {
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return widget->width() - margin - 2 * frame;
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
  }
  return widget->contentsRect().width();
}

namespace {

// Check boxes and radio buttons take a click anywhere in their rectangle,
// as a dialog's buttons do, not only on the box and the text.
template <typename Button>
class CWholeRectButton final : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A text a little wider than its control is drawn with its letters moved
// closer, so it shows whole instead of losing its last characters.
void FitText(QWidget* widget, const QString& text) {
  if (text.isEmpty()) return;
  const QFontMetricsF metrics(widget->font());
  const qreal excess = metrics.horizontalAdvance(text) - AfxTextRoom(widget);
  if (excess <= 0) return;
  QFont font = widget->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, -(excess + 0.5) / text.size());
  widget->setFont(font);
}

// Makes the widget for one template control (not yet placed). Tab stops
// take the focus by Tab and click, other buttons and edits by click only,
// statics and group boxes never.
QWidget* CreateControl(const CDialogItemTemplate& item, QWidget* parent) {
  const QString text = QString::fromUtf8(item.text ? item.text : "");
  const DWORD kind = item.style & BS_TYPEMASK;
  QWidget* widget = nullptr;
  bool takesFocus = true;
  switch (item.controlClass) {
    case CControlClass::kButton:
      if (kind == BS_AUTOCHECKBOX) {
        widget = new CWholeRectButton<QCheckBox>(text, parent);
      } else if (kind == BS_AUTORADIOBUTTON) {
        widget = new CWholeRectButton<QRadioButton>(text, parent);
      } else if (kind == BS_GROUPBOX) {
        widget = new QGroupBox(text, parent);
        takesFocus = false;
      } else {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);  // Enter on a focused button is handled by the dialog
        button->setDefault(kind == BS_DEFPUSHBUTTON);
        widget = button;
      }
      break;
    case CControlClass::kEdit: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame((item.style & WS_BORDER) != 0);
      edit->setMaxLength(std::numeric_limits<int>::max());
      widget = edit;
      break;
    }
    case CControlClass::kProgress: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      widget = bar;
      takesFocus = false;
      break;
    }
    case CControlClass::kStatic: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (kind != SS_ICON) label->setText(text);
      widget = label;
      takesFocus = false;
      break;
    }
    case CControlClass::kComboBox:
      widget = new QComboBox(parent);
      break;
    case CControlClass::kUpDown:
      widget = AfxCreateUpDownWidget(parent);
      takesFocus = false;
      break;
    case CControlClass::kPreview:
      widget = AfxCreatePreviewWidget(parent);
      break;
  }
  if (takesFocus) {
    widget->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  return widget;
}

// Sends the notifications of a control's own changes: clicks, edits typed
// into or set, a list item chosen by the user.
void ConnectNotifications(CDialogEx* dialog, QWidget* widget, QWidget* window, int id) {
  const WORD wid = static_cast<WORD>(id);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, window, [dialog, wid] {
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(wid, BN_CLICKED));
    });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QObject::connect(edit, &QLineEdit::textChanged, window, [dialog, wid] {
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(wid, EN_CHANGE));
    });
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QObject::connect(combo, &QComboBox::activated, window, [dialog, wid] {
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(wid, CBN_SELCHANGE));
    });
  }
}

}  // namespace

struct CDialogEx::CDialogState {
  const CDialogTemplate* tmpl = nullptr;
  CWndImpl impl;
  std::vector<std::unique_ptr<CWndImpl>> controlImpls;
  std::vector<std::unique_ptr<CWnd>> controls;
  CDialogWindow* window = nullptr;
  CDialogBaseUnits base{0, 0};
  std::string fontFamily;
  int result = -1;
  bool ended = false;

  // Builds the window and its controls from the template; the dialog's
  // m_hWnd points at impl from here on.
  void Create(CDialogEx* dialog, QWidget* parent) {
    AfxInitDialogRecord(impl, dialog, *tmpl);
    window = new CDialogWindow(dialog, &impl, parent);
    impl.widget = window;
    AfxBindWidget(&impl);

    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (tmpl->style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (tmpl->style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(QString::fromUtf8(tmpl->caption));
    window->setFont(AfxDialogFont(tmpl->fontFace, tmpl->fontPointSize));

    const QFontMetrics metrics(window->font());
    base.cx = AverageCharWidth(
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    base.cy = metrics.height();
    fontFamily = QFontInfo(window->font()).family().toStdString();
    const CRect client = DialogItemRect(0, 0, tmpl->cx, tmpl->cy, base);
    window->setFixedSize(client.Width(), client.Height());

    QWidget* previous = nullptr;
    QButtonGroup* radioGroup = nullptr;
    for (size_t i = 0; i < tmpl->itemCount; ++i) {
      const CDialogItemTemplate& item = tmpl->items[i];
      auto controlImpl = std::make_unique<CWndImpl>();
      std::unique_ptr<CWnd> control = AfxCreateControlObject(item, dialog, *controlImpl);
      controlImpl->widget = CreateControl(item, window);
      controlImpl->widget->installEventFilter(window);
      const CRect r = DialogItemRect(item.x, item.y, item.cx, item.cy, base);
      if ((item.style & BS_TYPEMASK) == SS_ICON && item.controlClass == CControlClass::kStatic) {
        // An icon static takes the icon's own size, whatever the template says.
        controlImpl->widget->setGeometry(r.left, r.top, GetSystemMetrics(SM_CXICON),
                                         GetSystemMetrics(SM_CYICON));
      } else if (item.controlClass == CControlClass::kComboBox) {
        // A drop-down list's template height is that of its open list; closed,
        // it is as high as its font needs.
        controlImpl->widget->setGeometry(r.left, r.top, r.Width(), controlImpl->widget->sizeHint().height());
      } else {
        controlImpl->widget->setGeometry(r.left, r.top, r.Width(), r.Height());
      }
      AfxBindWidget(controlImpl.get());
      AfxShowTemplateIcon(*control, item);
      // A group runs from a control with WS_GROUP to the next one; checking
      // a radio button unchecks the other radio buttons of its group.
      if (item.style & WS_GROUP) radioGroup = nullptr;
      if (auto* radio = qobject_cast<QRadioButton*>(controlImpl->widget)) {
        if (radioGroup == nullptr) {
          radioGroup = new QButtonGroup(window);
          radioGroup->setExclusive(true);
        }
        radioGroup->addButton(radio);
      }
      ConnectNotifications(dialog, controlImpl->widget, window, item.id);
      if (item.controlClass == CControlClass::kUpDown && (item.style & UDS_AUTOBUDDY) && !controls.empty())
        AfxAttachUpDownBuddy(static_cast<CSpinButtonCtrl*>(control.get()), controls.back().get());
      // A label with room for two lines or more wraps its text, set now or later.
      if (auto* label = qobject_cast<QLabel*>(controlImpl->widget); label && (item.style & BS_TYPEMASK) != SS_ICON)
        label->setWordWrap(r.Height() >= 2 * base.cy);
      if (item.controlClass == CControlClass::kButton || item.controlClass == CControlClass::kStatic)
        FitText(controlImpl->widget, QString::fromUtf8(item.text ? item.text : ""));
      if (controlImpl->widget->focusPolicy() != Qt::NoFocus) {
        if (previous != nullptr) QWidget::setTabOrder(previous, controlImpl->widget);
        previous = controlImpl->widget;
      }
      impl.children.push_back(control.get());
      controls.push_back(std::move(control));
      controlImpls.push_back(std::move(controlImpl));
    }
  }

  // The first control that takes the focus by Tab, or nullptr.
  QWidget* FirstTabStop() const {
    for (const auto& c : controlImpls)
      if (c->widget->focusPolicy() & Qt::TabFocus) return c->widget;
    return nullptr;
  }

  // Unbinds every window of the dialog and deletes the Qt dialog. A main
  // window that is gone is no longer the application's main window.
  void Destroy(CDialogEx* dialog) {
    for (auto& control : controls) control->m_hWnd = nullptr;
    AfxForgetDialogWindow(dialog);
    delete window;
    window = nullptr;
  }
};

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialogEx::CDialogEx(const CDialogTemplate& tmpl, CWnd* pParentWnd)
    : m_nIDTemplate(tmpl.id), m_pTemplate(&tmpl), m_pParentWnd(pParentWnd) {}

CDialogEx::~CDialogEx() {
  if (m_pState) m_pState->Destroy(this);
}

BOOL CDialogEx::CreateFromTemplate(CWnd* pParentWnd) {
  const CDialogTemplate* tmpl = m_pTemplate ? m_pTemplate : AfxFindDialogTemplate(m_nIDTemplate);
  if (tmpl == nullptr || m_pState) return FALSE;
  AfxEnsureWindowSystem();

  // Owned by the given parent, else by the main window while it is open.
  CWnd* owner = pParentWnd ? pParentWnd : AfxGetMainWnd();
  QWidget* parent = owner != this ? AfxWidgetOf(owner) : nullptr;

  m_pState = std::make_unique<CDialogState>();
  m_pState->tmpl = tmpl;
  m_pState->Create(this, parent);
  return TRUE;
}

BOOL CDialogEx::Create(CWnd* pParentWnd) {
  if (!CreateFromTemplate(pParentWnd)) return FALSE;
  CDialogWindow* window = m_pState->window;
  if (OnInitDialog()) {
    if (QWidget* first = m_pState->FirstTabStop()) first->setFocus(Qt::TabFocusReason);
  }
  QTimer::singleShot(0, window, [this] { AfxNotifyModalDialog(*this); });
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->activateWindow();
  return TRUE;
}

void CDialogEx::DestroyWindow() {
  if (!m_pState) return;
  m_pState->window->hide();
  SendMessage(WM_DESTROY);
  m_pState->Destroy(this);
  m_pState.reset();
}

void AfxPumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

INT_PTR CDialogEx::DoModal() {
  if (!CreateFromTemplate(m_pParentWnd)) return -1;
  CDialogWindow* window = m_pState->window;

  if (OnInitDialog()) {
    if (QWidget* first = m_pState->FirstTabStop()) first->setFocus(Qt::TabFocusReason);
  }
  if (!m_pState->ended) {
    QTimer::singleShot(0, window, [this] { AfxNotifyModalDialog(*this); });
    window->setModal(true);
    window->show();
    window->activateWindow();
    window->exec();
  }
  const int result = m_pState->result;
  SendMessage(WM_DESTROY);
  m_pState->Destroy(this);
  m_pState.reset();
  return result;
}

void CDialogEx::EndDialog(int nResult) {
  if (!m_pState || m_pState->ended) return;
  m_pState->result = nResult;
  m_pState->ended = true;
  m_pState->window->done(nResult);
}

void CDialogEx::MapDialogRect(LPRECT rect) const {
  if (!m_pState) return;
  const CDialogBaseUnits b = m_pState->base;
  *rect = CRect{MulDiv(rect->left, b.cx, 4), MulDiv(rect->top, b.cy, 8),
                MulDiv(rect->right, b.cx, 4), MulDiv(rect->bottom, b.cy, 8)};
}

void CDialogEx::GetDialogBaseUnits(int* baseX, int* baseY) const {
  *baseX = m_pState ? m_pState->base.cx : 0;
  *baseY = m_pState ? m_pState->base.cy : 0;
}

std::string CDialogEx::GetFontFamily() const { return m_pState ? m_pState->fontFamily : std::string(); }

}  // namespace vestro
