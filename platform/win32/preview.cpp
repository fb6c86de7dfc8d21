// The page preview control: a window class of our own that draws a page of
// a page source to fit it, through the same painter as the printer.
#include <string>
#include <string_view>

#include "platform/afx_dc.h"
#include "platform/afx_gdi.h"
#include "platform/afx_preview.h"
#include "platform/afx_resources.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

namespace {

// The page on a bitmap the size of the control, then onto the screen at
// once, so that a page of many items does not flicker as it is drawn.
void PaintPreview(::HWND hwnd, ::HDC target) {
  ::RECT client;
  ::GetClientRect(hwnd, &client);
  ::HDC memory = CreateCompatibleDC(target);
  // Everything is drawn onto this bitmap first. Its size is the client area, since GetClientRect
  // reports left and top as 0.
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HBRUSH ground = CreateSolidBrush(RGB(0x80, 0x80, 0x80));
  FillRect(memory, &client, ground);
  DeleteObject(ground);
  // If the control object is missing or of another type, only the grey ground is shown.
  auto* preview = dynamic_cast<CPreviewCtrl*>(AfxWndFromHwnd(hwnd));
  const CPageSource* source = preview ? preview->GetPageSource() : nullptr;
  if (source != nullptr && preview->GetPageCount() > 0) {
    const int page = preview->GetCurPage();
    const CPageSize size = source->GetPageSize(page);
    const CPaperPlace paper = AfxPaperPlace(client.right, client.bottom, size);
    if (paper.w > 0 && paper.h > 0) {
      // Adding 0.5 before truncating rounds non-negative coordinates to the nearest pixel, the
      // same rounding GetPaperRect applies.
      const ::RECT r{static_cast<LONG>(paper.x + 0.5), static_cast<LONG>(paper.y + 0.5),
                     static_cast<LONG>(paper.x + paper.w + 0.5), static_cast<LONG>(paper.y + paper.h + 0.5)};
      HBRUSH shadow = CreateSolidBrush(RGB(0x40, 0x40, 0x40));
      // The shadow is the paper rectangle shifted 3 pixels right and down. The white paper painted
      // after it leaves only its lower and right edges showing.
      const ::RECT s{r.left + 3, r.top + 3, r.right + 3, r.bottom + 3};
      FillRect(memory, &s, shadow);
      DeleteObject(shadow);
      FillRect(memory, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      // RestoreDC undoes the clip, graphics mode and transform set below before the bitmap is
      // copied out.
      const int saved = SaveDC(memory);
      IntersectClipRect(memory, r.left, r.top, r.right, r.bottom);
      SetGraphicsMode(memory, GM_ADVANCED);
      SetStretchBltMode(memory, HALFTONE);
      // Scales page units, divided by kGdiUnitsPerPoint, so the page's width and height fill
      // paper.w by paper.h pixels, with its origin at the paper's corner.
      const XFORM form{static_cast<FLOAT>(paper.w / size.cx / kGdiUnitsPerPoint), 0, 0,
                       static_cast<FLOAT>(paper.h / size.cy / kGdiUnitsPerPoint), static_cast<FLOAT>(paper.x),
                       static_cast<FLOAT>(paper.y)};
      SetWorldTransform(memory, &form);
      CPaintContext context;
      context.hdc = memory;
      context.hwnd = hwnd;
      CDC dc;
      dc.m_hDC = &context;
      source->PaintPage(page, &dc);
      // The context is detached before dc goes out of scope, so dc no longer points at the stack
      // context.
      dc.m_hDC = nullptr;
      RestoreDC(memory, saved);
    }
  }
  BitBlt(target, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  // The old bitmap is selected back first, since a bitmap still selected into a context is not
  // deleted.
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  ::DeleteDC(memory);
}

LRESULT CALLBACK PreviewProc(::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      ::HDC hdc = BeginPaint(hwnd, &ps);
      PaintPreview(hwnd, hdc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintPreview(hwnd, reinterpret_cast<::HDC>(wParam));
      return 0;
    // Reports the background as erased: PaintPreview covers the whole client area, so skipping the
    // erase avoids a flash.
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void AfxRegisterPreviewClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PreviewProc;
  wc.hInstance = AfxInstance();
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  const std::string_view ascii = AfxControlClassName(CControlClass::kPreview);
  // Static, so the wide class name is built once and the pointer handed to the class stays valid.
  static const std::wstring name(ascii.begin(), ascii.end());
  wc.lpszClassName = name.c_str();
  RegisterClassExW(&wc);
}

CRect CPreviewCtrl::GetPaperRect() const {
  ::HWND hwnd = AfxHwndOf(this);
  // Returns an empty rectangle when there is no window or no page; otherwise it is the same
  // placement PaintPreview draws the paper at.
  if (hwnd == nullptr || GetPageCount() == 0) return {};
  ::RECT client;
  ::GetClientRect(hwnd, &client);
  const CPaperPlace p = AfxPaperPlace(client.right, client.bottom, m_pSource->GetPageSize(m_nPage));
  const int left = static_cast<int>(p.x + 0.5), top = static_cast<int>(p.y + 0.5);
  return CRect{left, top, static_cast<int>(p.x + p.w + 0.5), static_cast<int>(p.y + p.h + 0.5)};
}

}  // namespace vestro
