// A dialog template of the resource table as the system's in-memory
// DLGTEMPLATEEX, the form DialogBoxIndirectParamW and
// CreateDialogIndirectParamW take. No system header here: the bytes are
// built by rule, so a test can read them back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx_resources.h"

namespace vestro {

// The system's window class of a template control: an ordinal of the
// predefined classes (0x0080 button, 0x0081 edit, 0x0082 static, 0x0085
// combo box) or, for the rest, 0 and the class name in *name.
std::uint16_t DialogClassOrdinal(CControlClass controlClass, std::u16string* name);

// The DLGTEMPLATEEX of tmpl, with fontFace (UTF-16) as the face and
// Shift_JIS as the font's character set, every text converted from UTF-8,
// each item aligned to a DWORD. The buffer is made of DWORDs so that its
// start is aligned too.
std::vector<std::uint32_t> BuildDialogTemplate(const CDialogTemplate& tmpl, const std::u16string& fontFace);

// UTF-8 -> UTF-16, ill-formed bytes becoming U+FFFD.
std::u16string Utf8ToUtf16(const char* utf8);

}  // namespace vestro
