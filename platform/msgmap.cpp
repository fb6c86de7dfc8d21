// Message-map lookup shared by every window and the application object.
#include "platform/afx_msgmap.h"

namespace vestro {

// The root map holds only the end marker and has no base map, so every walk up the base maps stops
// here.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, AfxSig_end, {.pfnCmd = nullptr}}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The most derived map is searched first, then each base map in turn, so a derived class's entry
// hides a base entry for the same message. Only WM_COMMAND entries must also match both id and
// notification code.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT nID, UINT nCode) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
      if (e->nMessage != message) continue;
      if (message == WM_COMMAND && (e->nID != nID || e->nCode != nCode)) continue;
      return e;
    }
  }
  return nullptr;
}

// Runs the handler of the first matching command entry and returns TRUE; with no entry, FALSE.
BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, nID, nCode);
  if (e == nullptr) return FALSE;
  (this->*e->pfn.pfnCmd)();
  return TRUE;
}

}  // namespace vestro
