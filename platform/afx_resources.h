// Resources as data: dialog templates, strings, icons and the version record
// a program hands to the platform once, before its first window.
#pragma once

#include <cstddef>
#include <string>

#include "platform/afx_types.h"

namespace vestro {

// The window class of a template control: "Button" (push buttons, check
// and radio buttons, group boxes), "Edit", "Static", "ComboBox", the up-down
// arrows "msctls_updown32", the progress bar "msctls_progress32" and the
// page preview "VestroPreview".
enum class CControlClass { kButton, kEdit, kStatic, kComboBox, kUpDown, kPreview, kProgress };

// The window class a control of this class has, as Windows names it
// ("Button", "Edit", "msctls_updown32", ...; "VestroPreview" for the page
// preview): what GetClassName reports, on every system.
[[nodiscard]] const char* AfxControlClassName(CControlClass controlClass);

// One control of a dialog template; position and size in dialog units.
// For an SS_ICON static, nIconId names the icon and text is unused.
struct CDialogItemTemplate {
  CControlClass controlClass;
  DWORD style;  // BS_/ES_/SS_ kind plus WS_ flags
  int id;
  const char* text;  // UTF-8, nullptr for none
  int x, y, cx, cy;
  UINT nIconId = 0;
};

// A dialog template: caption, size in dialog units, font, controls in
// template order (also the tab order).
struct CDialogTemplate {
  UINT id;
  DWORD style;
  DWORD exStyle;
  const char* caption;  // UTF-8
  int cx, cy;
  const char* fontFace;
  int fontPointSize;
  const CDialogItemTemplate* items;
  std::size_t itemCount;
};

struct CStringResource {
  UINT id;
  const char* text;  // UTF-8
};

// An icon group as the bytes of an .ico file.
struct CIconResource {
  UINT id;
  const unsigned char* data;
  std::size_t size;
};

struct CVersionResource {
  WORD fileVersion[4];
  WORD productVersion[4];
  const char* fileDescription;
  const char* productName;
};

// Everything one program brings; the arrays live for the whole run.
struct CResourceTable {
  const CDialogTemplate* const* dialogs;
  std::size_t dialogCount;
  const CStringResource* strings;
  std::size_t stringCount;
  const CIconResource* icons;
  std::size_t iconCount;
  const CVersionResource* version;
  UINT nAppIconId;  // shown by every window that has no icon of its own
};

// Makes table the source of every resource lookup (nullptr: none).
void AfxSetResourceTable(const CResourceTable* table);
const CResourceTable* AfxGetResourceTable();

// Looks a dialog template up; nullptr when the table has none with that id.
const CDialogTemplate* AfxFindDialogTemplate(UINT id);

// Loads string id into text (UTF-8). FALSE, text emptied, when there is none.
BOOL AfxLoadString(UINT id, std::string& text);

// The icon group id, decoded once and kept for the run; nullptr when the
// table has no such icon or its bytes are not an icon.
HICON AfxLoadIcon(UINT id);

// The number of images in a loaded icon and the size of image i (square).
int AfxGetIconImageCount(HICON icon);
int AfxGetIconImageSize(HICON icon, int i);

}  // namespace vestro
