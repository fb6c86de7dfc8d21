// AfxMessageBox and its installed presenter: the same for every program and
// every system. Nothing here touches a window, so a program with none
// (vestro-cli) links it alone.
#include "platform/afx_message_box.h"

#include <utility>

namespace vestro {

namespace {

CMessageBoxPresenter& Presenter() {
  static CMessageBoxPresenter presenter;
  return presenter;
}

CMessageBoxContext g_context = nullptr;

int Present(const char* text, UINT nType, MessageSeverity severity) {
  CMessageBoxRequest request;
  request.text = text ? text : "";
  request.type = nType;
  request.severity = severity;
  if (g_context != nullptr) g_context(request);
  return Presenter() ? Presenter()(request) : IDOK;
}

}  // namespace

void AfxSetMessageBoxContext(CMessageBoxContext context) { g_context = context; }

CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter) {
  return std::exchange(Presenter(), std::move(presenter));
}

int AfxMessageBox(const char* text, MessageSeverity severity) {
  return Present(text, MB_OK | MB_ICONEXCLAMATION, severity);
}

int AfxMessageBox(const char* text, UINT nType) { return Present(text, nType, MessageSeverity::kNotice); }

}  // namespace vestro
