/*
 * Serializes a CDialogTemplate into the in-memory extended dialog template: a header with the
 * caption and font, then one DWORD-aligned record per item. BuildDialogTemplate drives
 * TemplateWriter, which appends raw bytes and pads on request. It calls Utf8ToUtf16 for every
 * caption and item text, and DialogClassOrdinal for each item's class. Finish pads the tail and
 * repacks the bytes as DWORDs, so each writer is filled once and then read out.
 */
#include "platform/win32/dialog_template.h"

#include <cstring>

namespace vestro {

namespace {

// The predefined dialog classes by ordinal.
constexpr std::uint16_t kButtonOrdinal = 0x0080;
constexpr std::uint16_t kEditOrdinal = 0x0081;
constexpr std::uint16_t kStaticOrdinal = 0x0082;
constexpr std::uint16_t kComboBoxOrdinal = 0x0085;

constexpr std::uint8_t kShiftJisCharset = 128;
constexpr std::uint16_t kNormalWeight = 400;

// Little-endian bytes, aligned on demand.
class TemplateWriter {
 public:
  void Word(std::uint16_t v) { Bytes(&v, 2); }
  void Dword(std::uint32_t v) { Bytes(&v, 4); }
  void Byte(std::uint8_t v) { Bytes(&v, 1); }
  // Each UTF-16 unit is written, then a terminating zero unit, so an empty string still takes 2
  // bytes.
  void Text(const std::u16string& s) {
    for (char16_t c : s) Word(static_cast<std::uint16_t>(c));
    Word(0);
  }
  void AlignDword() {
    while (m_bytes.size() % 4 != 0) m_bytes.push_back(0);
  }
  // Padding to a multiple of 4 first lets the memcpy fill the last DWORD exactly; for example, 37
  // bytes become 40 and yield 10 DWORDs.
  std::vector<std::uint32_t> Finish() {
    AlignDword();
    std::vector<std::uint32_t> out(m_bytes.size() / 4);
    std::memcpy(out.data(), m_bytes.data(), m_bytes.size());
    return out;
  }

 private:
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
  }
  std::vector<unsigned char> m_bytes;
};

}  // namespace

std::u16string Utf8ToUtf16(const char* utf8) {
  std::u16string out;
  if (utf8 == nullptr) return out;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  // Each pass decodes one sequence: the lead byte gives its payload bits and its count of
  // continuation bytes, and a lead byte of no known form stays U+FFFD with none.
  while (*s != 0) {
    char32_t c = 0xFFFD;
    int extra = 0;
    if (*s < 0x80) {
      c = *s;
    } else if ((*s & 0xE0) == 0xC0) {
      c = *s & 0x1F, extra = 1;
    } else if ((*s & 0xF0) == 0xE0) {
      c = *s & 0x0F, extra = 2;
    } else if ((*s & 0xF8) == 0xF0) {
      c = *s & 0x07, extra = 3;
    }
    ++s;
    for (int i = 0; i < extra; ++i, ++s) {
      // A byte without the 10xxxxxx form, including the terminating NUL, ends the sequence as
      // U+FFFD. That byte is not consumed, so it starts the next pass.
      if ((*s & 0xC0) != 0x80) {
        c = 0xFFFD;
        break;
      }
      c = (c << 6) | (*s & 0x3F);
    }
    // Code points above U+FFFF become a surrogate pair; for example, U+1F600 less 0x10000 is
    // 0xF600, which gives 0xD83D and then 0xDE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::uint16_t DialogClassOrdinal(CControlClass controlClass, std::u16string* name) {
  // name is cleared first, so callers see it empty whenever an ordinal is returned.
  name->clear();
  switch (controlClass) {
    case CControlClass::kButton: return kButtonOrdinal;
    case CControlClass::kEdit: return kEditOrdinal;
    case CControlClass::kStatic: return kStaticOrdinal;
    case CControlClass::kComboBox: return kComboBoxOrdinal;
    case CControlClass::kUpDown:
    case CControlClass::kProgress:
    case CControlClass::kPreview:
      for (const char* c = AfxControlClassName(controlClass); *c != '\0'; ++c) name->push_back(static_cast<char16_t>(*c));
      break;
  }
  return 0;
}

std::vector<std::uint32_t> BuildDialogTemplate(const CDialogTemplate& tmpl, const std::u16string& fontFace) {
  TemplateWriter w;
  w.Word(1);       // dlgVer
  w.Word(0xFFFF);  // signature: the extended template
  w.Dword(0);      // helpID
  w.Dword(tmpl.exStyle);
  // DS_SETFONT is forced on because the point size, weight, italic, charset and face written below
  // belong to the template only when that style is set.
  w.Dword(tmpl.style | DS_SETFONT);
  w.Word(static_cast<std::uint16_t>(tmpl.itemCount));
  w.Word(0);  // x, y: placed by the system
  w.Word(0);
  w.Word(static_cast<std::uint16_t>(tmpl.cx));
  w.Word(static_cast<std::uint16_t>(tmpl.cy));
  w.Word(0);  // no menu
  w.Word(0);  // the dialog class
  w.Text(Utf8ToUtf16(tmpl.caption));
  w.Word(static_cast<std::uint16_t>(tmpl.fontPointSize));
  w.Word(kNormalWeight);
  w.Byte(0);  // not italic
  w.Byte(kShiftJisCharset);
  w.Text(fontFace);
  for (std::size_t i = 0; i < tmpl.itemCount; ++i) {
    const CDialogItemTemplate& item = tmpl.items[i];
    // Each item record starts on a DWORD boundary, while the header and the previous item's texts
    // can end on any even offset.
    w.AlignDword();
    w.Dword(0);  // helpID
    w.Dword(0);  // exStyle
    DWORD style = item.style | WS_VISIBLE | 0x40000000;  // WS_CHILD
    if (item.controlClass == CControlClass::kComboBox) style |= WS_VSCROLL;
    w.Dword(style);
    w.Word(static_cast<std::uint16_t>(item.x));
    w.Word(static_cast<std::uint16_t>(item.y));
    w.Word(static_cast<std::uint16_t>(item.cx));
    w.Word(static_cast<std::uint16_t>(item.cy));
    w.Dword(static_cast<std::uint32_t>(item.id));
    std::u16string className;
    // A predefined class is written as 0xFFFF followed by its ordinal, and any other class as its
    // NUL-terminated name.
    if (const std::uint16_t ordinal = DialogClassOrdinal(item.controlClass, &className); ordinal != 0) {
      w.Word(0xFFFF);
      w.Word(ordinal);
    } else {
      w.Text(className);
    }
    // An icon static gets its icon once made (from the resource table, not
    // the module), so its title is empty.
    const bool icon = item.controlClass == CControlClass::kStatic && (item.style & 0xF) == SS_ICON;
    w.Text(icon ? std::u16string() : Utf8ToUtf16(item.text));
    w.Word(0);  // no creation data
  }
  return w.Finish();
}

}  // namespace vestro
