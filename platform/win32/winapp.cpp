// CWinApp, the program's entry and the window system's start on Win32.
#include "platform/afx_winapp.h"

#include "platform/afx_help.h"
#include "platform/afx_message_box.h"
#include "platform/afx_resources.h"
#include "platform/afx_windows_requests.h"
#include "platform/win32/running_mutex.h"
#include "platform/win32/win32_bridge.h"

namespace vestro {

std::wstring AfxWide(const char* utf8) {
  if (utf8 == nullptr || *utf8 == 0) return std::wstring();
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n - 1 : 0), L'\0');
  if (n > 1) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
  return out;
}

std::wstring AfxWide(const std::string& utf8) { return AfxWide(utf8.c_str()); }

std::string AfxUtf8(const wchar_t* wide, int length) {
  if (wide == nullptr || length == 0) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data(), n, nullptr, nullptr);
  if (length < 0 && !out.empty()) out.pop_back();  // the terminating NUL
  return out;
}

HINSTANCE AfxInstance() { return GetModuleHandleW(nullptr); }

std::wstring AfxProgramPath() {
  wchar_t path[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  return std::wstring(path, n);
}

std::string AfxExecutableName() {
  std::wstring name = AfxProgramPath();
  if (const size_t slash = name.find_last_of(L"\\/"); slash != std::wstring::npos) name.erase(0, slash + 1);
  if (const size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos) name.erase(dot);
  return AfxUtf8(name.c_str(), static_cast<int>(name.size()));
}

void AfxEnsureWindowSystem() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  AfxRegisterPreviewClass();
}

CWinApp::CWinApp() : m_pszAppName(AfxExecutableName()) { AfxSetApp(this); }

CWinApp::~CWinApp() {
  if (AfxGetApp() == this) AfxSetApp(nullptr);
}

BOOL CWinApp::InitInstance() {
  AfxLogRequest("CWinApp::InitInstance");
  if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) {
    AfxLogRequest("RegisterApplicationRestart");
    RegisterApplicationRestart(L"", RESTART_NO_CRASH | RESTART_NO_HANG | RESTART_NO_REBOOT);
  }
  return TRUE;
}

int CWinApp::ExitInstance() { return 0; }

// The key is remembered; no setting is ever written under it.
void CWinApp::SetRegistryKey(const char* key) {
  m_pszRegistryKey = key ? key : "";
  AfxLogRequest("SetRegistryKey " + m_pszRegistryKey);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return AfxLoadIcon(nIDResource); }

void CWinApp::OnHelp() { AfxLogRequest("CWinApp::OnHelp"); }

void AfxUseWindowPresenters() {
  AfxSetMessageBoxPresenter(AfxShowWindowMessageBox);
  AfxSetHelpPageOpener(AfxShowHelpPage);
}

int AfxWinMain(int, char**) {
  // The sign for the installer that the program runs, held until it ends.
  HoldRunningMutex();
  AfxEnsureWindowSystem();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  // Dialog programs run their form inside InitInstance; there is no message
  // loop to enter afterwards, whatever InitInstance returns.
  app->InitInstance();
  return app->ExitInstance();
}

}  // namespace vestro
