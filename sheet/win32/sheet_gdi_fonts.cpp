// Faces, measuring and the family lookup of the sheet on GDI.
#include "sheet/win32/sheet_gdi_fonts.h"

#include <algorithm>
#include <memory>

#include "sheet/win32/sheet_gdi_painter.h"
#include "winapi/utf16.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace vestro {

// For each file, the fonts subfolder of the program's folder is tried first and the folder itself
// only if that fails. FR_PRIVATE keeps the faces to this process. Call this before SheetGdiFamily
// is first called, because that caches its lookup and never looks again.
void LoadSheetFontsBesideProgram() {
  wchar_t path[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  std::wstring folder(path, n);
  // Keeps the path up to and including the last separator, so the folder ends in a backslash and
  // file names can be appended directly.
  folder.erase(folder.find_last_of(L"\\/") + 1);
  for (const wchar_t* file : {L"ipaexg.ttf", L"ipaexm.ttf"}) {
    if (AddFontResourceExW((folder + L"fonts\\" + file).c_str(), FR_PRIVATE, nullptr) == 0)
      AddFontResourceExW((folder + file).c_str(), FR_PRIVATE, nullptr);
  }
}

namespace {

// Metrics are read with the face realized at its own em square (in font
// units), where GDI's integer widths are the design advances exactly.
struct Reference {
  // Memory context with the face selected; made on first use and kept for the rest of the run.
  HDC dc = nullptr;
  // Starts at 1000 and becomes the face's otmEMSquare once that is read; it stays 1000 when the
  // outline metrics cannot be read.
  int em = 1000;  // pixels to the em of the font selected in dc
};
// Each list is searched in order, and the first installed family wins.
const wchar_t* const kGothicFamilies[] = {L"IPAexGothic", L"IPAGothic", L"Noto Sans CJK JP"};
const wchar_t* const kMinchoFamilies[] = {L"IPAexMincho", L"IPAMincho", L"Noto Serif CJK JP"};

bool Installed(const wchar_t* family) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  // The query is zeroed and at most LF_FACESIZE - 1 characters are copied, so the name stays
  // terminated. Naming a face limits the enumeration to that family, and DEFAULT_CHARSET lets any
  // character set match.
  wcsncpy(query.lfFaceName, family, LF_FACESIZE - 1);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(
      dc, &query, [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM out) -> int {
        *reinterpret_cast<bool*>(out) = true;
        // Returning 0 stops the enumeration at the first match.
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

template <size_t N>
std::wstring FirstInstalled(const wchar_t* const (&families)[N]) {
  for (const wchar_t* family : families)
    if (Installed(family)) return family;
  return {};
}

// A negative height asks GDI for the em height rather than the cell height, so em pixels make
// exactly one em.
HFONT MakeFace(SheetFont font, int em) {
  return CreateFontW(-em, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, SheetGdiFamily(font).c_str());
}

// A memory context with a face selected at its em square, per face, made
// once.
const Reference& ReferenceOf(SheetFont font) {
  static Reference references[2];
  Reference& r = references[font == SheetFont::kGothic ? 0 : 1];
  if (r.dc == nullptr) {
    r.dc = CreateCompatibleDC(nullptr);
    // The face is first made at 1000 pixels to read its em square, then remade at that size; for
    // example, a face designed on 2048 units is remade at 2048 pixels.
    HGDIOBJ first = SelectObject(r.dc, MakeFace(font, r.em));
    OUTLINETEXTMETRICW metrics{};
    metrics.otmSize = sizeof metrics;
    if (GetOutlineTextMetricsW(r.dc, sizeof metrics, &metrics) != 0 && metrics.otmEMSquare > 0) {
      r.em = static_cast<int>(metrics.otmEMSquare);
      // SelectObject hands back the 1000-pixel face as it is replaced, and that face is deleted.
      DeleteObject(SelectObject(r.dc, MakeFace(font, r.em)));
    }
    (void)first;
  }
  return r;
}

// Measured at the em square and scaled to the size asked for.
class GdiTextMeasurer final : public TextMeasurer {
 public:
  TextExtent Measure(SheetFont face, double size, std::string_view utf8) const override {
    const std::wstring text = WideText(utf8);
    double advance = 0;
    // Design advances in thousandths of an em scale linearly: 500 at 12 points gives 6 points.
    for (double a : SheetAdvances(face, text)) advance += a / 1000.0 * size;
    const Reference& reference = ReferenceOf(face);
    HDC dc = reference.dc;
    // MAT2 entries are FIXED values as {fract, value}, so {0, 1} is 1.0 and the outline is neither
    // scaled nor rotated.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    double ascent = 0, descent = 0;
    for (wchar_t c : text) {
      GLYPHMETRICS metrics{};
      // Characters without glyph metrics add no ink height; their advance is already counted
      // above.
      if (GetGlyphOutlineW(dc, c, GGO_METRICS, &metrics, 0, nullptr, &identity) == GDI_ERROR) continue;
      if (c == L' ' || c == 0x3000) continue;  // no ink
      ascent = std::max(ascent, static_cast<double>(metrics.gmptGlyphOrigin.y));
      // The ink below the baseline is the black box height minus the part above the origin.
      descent = std::max(descent, static_cast<double>(metrics.gmBlackBoxY) - metrics.gmptGlyphOrigin.y);
    }
    // Ink extents are in em-square pixels: an ascent of 880 on a 1000 em at 12 points gives 10.56
    // points. Text with no inked glyph yields zero ascent and descent.
    const double scale = size / reference.em;
    return {advance, ascent * scale, descent * scale};
  }
};

}  // namespace

const std::wstring& SheetGdiFamily(SheetFont font) {
  // Looked up on the first call and kept for the run. Mincho falls back to the Gothic family, so
  // Mincho is empty only when neither list has an installed family.
  static const std::wstring gothic = FirstInstalled(kGothicFamilies);
  static const std::wstring mincho = [] {
    const std::wstring found = FirstInstalled(kMinchoFamilies);
    return found.empty() ? gothic : found;
  }();
  return font == SheetFont::kGothic ? gothic : mincho;
}

std::vector<double> SheetAdvances(SheetFont font, const std::wstring& text) {
  std::vector<double> advances(text.size(), 0.0);
  if (text.empty()) return advances;
  std::vector<int> ends(text.size());
  SIZE total{};
  const Reference& reference = ReferenceOf(font);
  // ends[i] is the extent of the first i + 1 units, so each advance is the step from the previous
  // end; with an em of 2048, a step of 1024 gives 500.
  GetTextExtentExPointW(reference.dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr,
                        ends.data(), &total);
  int previous = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    advances[i] = (ends[i] - previous) * 1000.0 / reference.em;
    previous = ends[i];
  }
  return advances;
}

// Only Gothic is checked: once it is found, Mincho is either found too or takes the Gothic family.
bool GdiSheetFontsAvailable() { return !SheetGdiFamily(SheetFont::kGothic).empty(); }

std::string GdiSheetFontFamily(SheetFont font) { return Utf8Text(SheetGdiFamily(font)); }

std::unique_ptr<TextMeasurer> MakeGdiTextMeasurer() { return std::make_unique<GdiTextMeasurer>(); }

}  // namespace vestro
