// CDialogEx: a template made into the system's DLGTEMPLATEEX and run by the
// system's dialog manager, which gives the keys their dialog meaning
// (Tab in template order, Enter, Escape, the close box).
#include <algorithm>

#include "platform/afx_controls.h"
#include "platform/afx_dialog.h"
#include "platform/afx_winapp.h"
#include "platform/win32/dialog_template.h"
#include "platform/win32/win32_bridge.h"

#include <commctrl.h>

namespace vestro {

namespace {

// Posted from WM_INITDIALOG: the dialog is up and its focus placed.
constexpr UINT kDialogShown = WM_APP + 0x100;

std::vector<::HWND>& ModelessDialogs() {
  static std::vector<::HWND> dialogs;
  return dialogs;
}

// Up and Down in an up-down control's buddy step the number by the
// platform's rule, which takes the lower end for a text that is no number;
// the system's control would leave such a text as it is.
LRESULT CALLBACK BuddyKeys(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR spin) {
  if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
    reinterpret_cast<CSpinButtonCtrl*>(spin)->Step(wParam == VK_UP ? 1 : -1);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &BuddyKeys, id);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

bool FaceInstalled(const std::wstring& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  ::HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(
      dc, &query, [](const LOGFONTW*, const TEXTMETRICW*, ::DWORD, ::LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

// F1 in a dialog's modal loop is the help command, sent to the dialog
// (which passes it on to the application).
LRESULT CALLBACK HelpKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code >= 0 && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 &&
      !(GetKeyState(VK_SHIFT) & 0x8000) && !(GetKeyState(VK_CONTROL) & 0x8000)) {
    if (auto* dialog = dynamic_cast<CDialogEx*>(AfxWndFromHwnd(GetAncestor(msg->hwnd, GA_ROOT)))) {
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The room a button or label gives its text, in pixels.
int TextRoom(::HWND control, const CDialogItemTemplate& item) {
  ::RECT client;
  ::GetClientRect(control, &client);
  const DWORD kind = item.style & BS_TYPEMASK;
  if (item.controlClass == CControlClass::kButton && (kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON))
    return client.right - ::GetSystemMetrics(SM_CXMENUCHECK) - 4;  // the box and the gap before the text
  if (item.controlClass == CControlClass::kButton) return client.right - 2 * ::GetSystemMetrics(SM_CXEDGE) - 4;
  return client.right;
}

// A text a little wider than its control is drawn in a narrower cut of
// the dialog font, so it shows whole instead of losing its last
// characters. Returns the font made (the dialog deletes it), or nullptr.
HFONT FitText(::HWND control, const CDialogItemTemplate& item) {
  if (item.text == nullptr || *item.text == 0) return nullptr;
  if (item.controlClass != CControlClass::kButton && item.controlClass != CControlClass::kStatic) return nullptr;
  const DWORD kind = item.style & BS_TYPEMASK;
  if (item.controlClass == CControlClass::kButton ? kind == BS_GROUPBOX : kind == SS_ICON) return nullptr;
  auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
  const std::wstring text = AfxWide(item.text);
  ::HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  const int room = TextRoom(control, item);
  if (size.cx <= room || room <= 0) return nullptr;
  LOGFONTW narrow{};
  GetObjectW(font, sizeof narrow, &narrow);
  narrow.lfWidth = std::max<LONG>(1, metrics.tmAveCharWidth * room / size.cx);
  HFONT fitted = CreateFontIndirectW(&narrow);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fitted), FALSE);
  return fitted;
}

void InstallHelpKeyFilter() {
  static HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, HelpKeyFilter, nullptr, GetCurrentThreadId());
  (void)hook;
}

}  // namespace

std::wstring AfxResolveDialogFace(const char* face) {
  // "MS UI Gothic" is on Japanese Windows; elsewhere the Gothic faces of
  // the Linux build stand in, then the IPAex Gothic shipped beside us.
  const std::wstring candidates[] = {AfxWide(face), L"IPAPGothic", L"IPAGothic", L"Noto Sans CJK JP",
                                     L"IPAexGothic"};
  for (const std::wstring& candidate : candidates)
    if (!candidate.empty() && FaceInstalled(candidate)) return candidate;
  return AfxWide(face);
}

void AfxAddModelessDialog(::HWND hwnd) { ModelessDialogs().push_back(hwnd); }

void AfxRemoveModelessDialog(::HWND hwnd) { std::erase(ModelessDialogs(), hwnd); }

struct CDialogEx::CDialogState {
  const CDialogTemplate* tmpl = nullptr;
  std::vector<std::uint32_t> bytes;  // the DLGTEMPLATEEX
  std::wstring face;
  CWndImpl impl;
  std::vector<std::unique_ptr<CWndImpl>> controlImpls;
  std::vector<std::unique_ptr<CWnd>> controls;
  int baseX = 0, baseY = 0;  // the dialog font's base units in pixels
  bool modeless = false;
  bool ended = false;
  std::vector<::HWND> disabled;  // what a modeless dialog blocks
  std::vector<HFONT> fonts;      // narrower cuts made for texts too wide

  void Prepare(const CDialogTemplate* t) {
    tmpl = t;
    face = AfxResolveDialogFace(t->fontFace);
    bytes = BuildDialogTemplate(*t, std::u16string(face.begin(), face.end()));
  }

  // Binds the system's dialog and its controls, in template order, to the
  // dialog and its control objects.
  void Bind(CDialogEx* dialog, ::HWND hwnd) {
    AfxInitDialogRecord(impl, dialog, *tmpl);
    AfxBindHwnd(&impl, hwnd);
    ::RECT units{0, 0, 4, 8};
    ::MapDialogRect(hwnd, &units);
    baseX = units.right;
    baseY = units.bottom;
    ::HWND child = ::GetWindow(hwnd, GW_CHILD);
    for (size_t i = 0; i < tmpl->itemCount && child != nullptr; ++i, child = ::GetWindow(child, GW_HWNDNEXT)) {
      const CDialogItemTemplate& item = tmpl->items[i];
      auto controlImpl = std::make_unique<CWndImpl>();
      std::unique_ptr<CWnd> control = AfxCreateControlObject(item, dialog, *controlImpl);
      AfxBindHwnd(controlImpl.get(), child);
      if (HFONT fitted = FitText(child, item)) fonts.push_back(fitted);
      AfxShowTemplateIcon(*control, item);
      impl.children.push_back(control.get());
      controls.push_back(std::move(control));
      controlImpls.push_back(std::move(controlImpl));
    }
    for (const auto& c : controls) {
      auto* spin = dynamic_cast<CSpinButtonCtrl*>(c.get());
      if (spin == nullptr) continue;
      if (CWnd* buddy = spin->GetBuddy())
        SetWindowSubclass(AfxHwndOf(buddy), &BuddyKeys, 1, reinterpret_cast<DWORD_PTR>(spin));
    }
  }

  // Unbinds every window of the dialog. A main window that is gone is no
  // longer the application's main window.
  void Destroy(CDialogEx* dialog) {
    for (auto& c : controlImpls) AfxUnbindHwnd(c.get());
    AfxUnbindHwnd(&impl);
    for (HFONT font : fonts) DeleteObject(font);
    fonts.clear();
    AfxForgetDialogWindow(dialog);
  }

  CSpinButtonCtrl* SpinWithId(int id) const {
    for (const auto& c : controls)
      if (c->GetDlgCtrlID() == id) return dynamic_cast<CSpinButtonCtrl*>(c.get());
    return nullptr;
  }

  static INT_PTR CALLBACK DialogProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// Routes the system's dialog messages through the message maps; what no
// map handles goes back to the dialog manager (FALSE).
INT_PTR CALLBACK CDialogEx::CDialogState::DialogProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialogEx*>(lParam);
    dialog->m_pState->Bind(dialog, hwnd);
    const BOOL placeFocus = dialog->OnInitDialog();
    PostMessageW(hwnd, kDialogShown, 0, 0);
    return placeFocus;
  }
  auto* dialog = dynamic_cast<CDialogEx*>(static_cast<CWnd*>(GetPropW(hwnd, L"VestroWnd")));
  if (dialog == nullptr || !dialog->m_pState) return FALSE;
  CDialogState& state = *dialog->m_pState;
  switch (message) {
    case kDialogShown: {
      if (!::IsWindowVisible(hwnd) && !state.ended) ::ShowWindow(hwnd, SW_SHOW);
      // A push button that has the first focus is the default one, as when
      // Tab brings the focus to it: Enter presses it.
      ::HWND focus = ::GetFocus();
      if (focus != nullptr && ::IsChild(hwnd, focus) &&
          (::SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        ::SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(focus), TRUE);
      if (!state.ended) AfxNotifyModalDialog(*dialog);
      return TRUE;
    }
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_CLOSE:
    case WM_DESTROY:
    case WM_TIMER:
      dialog->SendMessage(message, wParam, lParam);
      return TRUE;
    case WM_PAINT:
      state.impl.inPaint = true;
      dialog->SendMessage(WM_PAINT);
      state.impl.inPaint = false;
      return TRUE;
    case WM_QUERYDRAGICON: {
      const auto icon = reinterpret_cast<HICON>(dialog->SendMessage(WM_QUERYDRAGICON));
      return icon ? reinterpret_cast<INT_PTR>(AfxSystemIcon(icon, 32)) : FALSE;
    }
    case WM_HELP:
      // F1 on a window was the help command already (HelpKeyFilter), and
      // the system follows the key with this message too; F1 in an open
      // menu reaches the dialog only here.
      if (reinterpret_cast<const HELPINFO*>(lParam)->iContextType == HELPINFO_MENUITEM) {
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
      }
      return TRUE;
    case WM_NOTIFY: {
      // An up-down arrow steps its buddy by our rule, not the control's.
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == UDN_DELTAPOS) {
        if (CSpinButtonCtrl* spin = state.SpinWithId(static_cast<int>(header->idFrom)))
          spin->Step(reinterpret_cast<NMUPDOWN*>(lParam)->iDelta > 0 ? 1 : -1);
        SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialogEx::CDialogEx(const CDialogTemplate& tmpl, CWnd* pParentWnd)
    : m_nIDTemplate(tmpl.id), m_pTemplate(&tmpl), m_pParentWnd(pParentWnd) {}

CDialogEx::~CDialogEx() {
  if (m_pState && m_hWnd != nullptr) DestroyWindow();
}

BOOL CDialogEx::CreateFromTemplate(CWnd*) {
  const CDialogTemplate* tmpl = m_pTemplate ? m_pTemplate : AfxFindDialogTemplate(m_nIDTemplate);
  if (tmpl == nullptr || m_pState) return FALSE;
  AfxEnsureWindowSystem();
  m_pState = std::make_unique<CDialogState>();
  m_pState->Prepare(tmpl);
  return TRUE;
}

namespace {

// Owned by the given parent, else by the main window while it is open.
::HWND OwnerOf(CWnd* self, CWnd* pParentWnd) {
  CWnd* owner = pParentWnd ? pParentWnd : AfxGetMainWnd();
  return owner != self ? AfxHwndOf(owner) : nullptr;
}

}  // namespace

BOOL CDialogEx::Create(CWnd* pParentWnd) {
  if (m_hWnd != nullptr || !CreateFromTemplate(pParentWnd)) return FALSE;
  m_pState->modeless = true;
  ::HWND owner = OwnerOf(this, pParentWnd);
  ::HWND hwnd = CreateDialogIndirectParamW(AfxInstance(), reinterpret_cast<LPCDLGTEMPLATEW>(m_pState->bytes.data()),
                                          owner, &CDialogState::DialogProc, reinterpret_cast<LPARAM>(this));
  if (hwnd == nullptr) {
    m_pState.reset();
    return FALSE;
  }
  // Modal over every other window of the program, without a loop of its own.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](::HWND w, ::LPARAM state) -> ::BOOL {
        auto* s = reinterpret_cast<CDialogState*>(state);
        if (w != s->impl.hwnd && ::IsWindowVisible(w) && ::IsWindowEnabled(w)) {
          s->disabled.push_back(w);
          ::EnableWindow(w, FALSE);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(m_pState.get()));
  ::ShowWindow(hwnd, SW_SHOW);
  AfxAddModelessDialog(hwnd);
  return TRUE;
}

void CDialogEx::DestroyWindow() {
  if (!m_pState) return;
  ::HWND hwnd = m_pState->impl.hwnd;
  if (m_pState->modeless) {
    for (::HWND w : m_pState->disabled) ::EnableWindow(w, TRUE);
    AfxRemoveModelessDialog(hwnd);
  }
  if (hwnd != nullptr && IsWindow(hwnd)) {
    ::ShowWindow(hwnd, SW_HIDE);
    ::DestroyWindow(hwnd);
  }
  m_pState->Destroy(this);
  m_pState.reset();
}

void AfxPumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    bool dialogKey = false;
    for (::HWND dialog : ModelessDialogs()) {
      if (IsDialogMessageW(dialog, &msg)) {
        dialogKey = true;
        break;
      }
    }
    if (!dialogKey) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

INT_PTR CDialogEx::DoModal() {
  if (!CreateFromTemplate(m_pParentWnd)) return -1;
  InstallHelpKeyFilter();
  ::HWND owner = OwnerOf(this, m_pParentWnd);
  const INT_PTR result =
      DialogBoxIndirectParamW(AfxInstance(), reinterpret_cast<LPCDLGTEMPLATEW>(m_pState->bytes.data()), owner,
                              &CDialogState::DialogProc, reinterpret_cast<LPARAM>(this));
  m_pState->Destroy(this);
  m_pState.reset();
  return result;
}

void CDialogEx::EndDialog(int nResult) {
  if (!m_pState || m_pState->ended || m_pState->impl.hwnd == nullptr) return;
  m_pState->ended = true;
  if (m_pState->modeless) {
    ::ShowWindow(m_pState->impl.hwnd, SW_HIDE);
  } else {
    ::EndDialog(m_pState->impl.hwnd, nResult);
  }
}

void CDialogEx::MapDialogRect(LPRECT rect) const {
  if (!m_pState || m_pState->impl.hwnd == nullptr) return;
  ::RECT r{rect->left, rect->top, rect->right, rect->bottom};
  ::MapDialogRect(m_pState->impl.hwnd, &r);
  *rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CDialogEx::GetDialogBaseUnits(int* baseX, int* baseY) const {
  *baseX = m_pState ? m_pState->baseX : 0;
  *baseY = m_pState ? m_pState->baseY : 0;
}

std::string CDialogEx::GetFontFamily() const {
  if (!m_pState || m_pState->impl.hwnd == nullptr) return std::string();
  LOGFONTW font{};
  auto hfont = reinterpret_cast<HFONT>(::SendMessageW(m_pState->impl.hwnd, WM_GETFONT, 0, 0));
  if (hfont == nullptr || GetObjectW(hfont, sizeof font, &font) == 0) return AfxUtf8(m_pState->face.c_str());
  return AfxUtf8(font.lfFaceName);
}

}  // namespace vestro
