// Message maps: each window class lists the messages and commands it handles
// in a static table; the platform walks the table of the class and then of
// its bases, and hands anything nobody handles to the default handling.
#pragma once

#include "platform/afx_types.h"

namespace vestro {

class CCmdTarget;
class CWnd;

// The signature a map entry's handler has.
enum AfxSig : UINT {
  AfxSig_end = 0,
  AfxSig_v_v,    // void ()
  AfxSig_v_u_l,  // void (UINT, LPARAM)
  AfxSig_h_v,    // HCURSOR ()
  AfxSig_v_p,    // void (UINT_PTR)
};

// The handler of an entry, in the member nSig names.
union AFX_PMSG {
  void (CCmdTarget::*pfnCmd)();              // WM_COMMAND entries
  void (CWnd::*pfn_v_v)();
  void (CWnd::*pfn_v_u_l)(UINT, LPARAM);
  HCURSOR (CWnd::*pfn_h_v)();
  void (CWnd::*pfn_v_p)(UINT_PTR);
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_...
  UINT nCode;     // notification code for WM_COMMAND entries
  UINT nID;       // command or control id for WM_COMMAND entries
  AfxSig nSig;
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Something that can receive commands through a message map.
class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;

  // Looks for a WM_COMMAND entry with this id and notification code in this
  // class's map and its bases' and calls it. TRUE when one was found.
  virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The first entry for message (and, for WM_COMMAND, id and code) in the
  // map chain, or nullptr.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT nID, UINT nCode) const;
};

#define DECLARE_MESSAGE_MAP()                           \
 protected:                                             \
  static const ::vestro::AFX_MSGMAP* GetThisMessageMap(); \
  const ::vestro::AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
  const ::vestro::AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const ::vestro::AFX_MSGMAP* theClass::GetThisMessageMap() {                    \
    using ThisClass [[maybe_unused]] = theClass;                                 \
    using TheBaseClass = baseClass;                                              \
    static const ::vestro::AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                        \
      {0, 0, 0, ::vestro::AfxSig_end, {.pfnCmd = nullptr}}};                                 \
    static const ::vestro::AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, \
                                                    &_messageEntries[0]};        \
    return &messageMap;                                                          \
  }

#define AFX_ENTRY_(msg, code, id, sig, member, type, fn) \
  {msg, code, static_cast<::vestro::UINT>(id), sig, {.member = static_cast<type>(fn)}},

#define ON_WM_SYSCOMMAND() \
  AFX_ENTRY_(::vestro::WM_SYSCOMMAND, 0, 0, ::vestro::AfxSig_v_u_l, pfn_v_u_l, void (::vestro::CWnd::*)(::vestro::UINT, ::vestro::LPARAM), &ThisClass::OnSysCommand)
#define ON_WM_PAINT() \
  AFX_ENTRY_(::vestro::WM_PAINT, 0, 0, ::vestro::AfxSig_v_v, pfn_v_v, void (::vestro::CWnd::*)(), &ThisClass::OnPaint)
#define ON_WM_QUERYDRAGICON() \
  AFX_ENTRY_(::vestro::WM_QUERYDRAGICON, 0, 0, ::vestro::AfxSig_h_v, pfn_h_v, ::vestro::HCURSOR (::vestro::CWnd::*)(), &ThisClass::OnQueryDragIcon)
#define ON_WM_TIMER() \
  AFX_ENTRY_(::vestro::WM_TIMER, 0, 0, ::vestro::AfxSig_v_p, pfn_v_p, void (::vestro::CWnd::*)(::vestro::UINT_PTR), &ThisClass::OnTimer)
#define ON_WM_DESTROY() \
  AFX_ENTRY_(::vestro::WM_DESTROY, 0, 0, ::vestro::AfxSig_v_v, pfn_v_v, void (::vestro::CWnd::*)(), &ThisClass::OnDestroy)
#define ON_COMMAND(id, memberFxn) \
  AFX_ENTRY_(::vestro::WM_COMMAND, 0, id, ::vestro::AfxSig_v_v, pfnCmd, void (::vestro::CCmdTarget::*)(), memberFxn)
#define ON_BN_CLICKED(id, memberFxn) \
  AFX_ENTRY_(::vestro::WM_COMMAND, ::vestro::BN_CLICKED, id, ::vestro::AfxSig_v_v, pfnCmd, void (::vestro::CCmdTarget::*)(), memberFxn)
#define ON_EN_CHANGE(id, memberFxn) \
  AFX_ENTRY_(::vestro::WM_COMMAND, ::vestro::EN_CHANGE, id, ::vestro::AfxSig_v_v, pfnCmd, void (::vestro::CCmdTarget::*)(), memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) \
  AFX_ENTRY_(::vestro::WM_COMMAND, ::vestro::CBN_SELCHANGE, id, ::vestro::AfxSig_v_v, pfnCmd, void (::vestro::CCmdTarget::*)(), memberFxn)

}  // namespace vestro
