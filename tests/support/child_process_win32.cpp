// RunProgram on Windows: CreateProcessW with the output in files. The
// process is started detached, with no console, as a program started from
// a service or a scheduled task runs; ChildProcess, which signals and waits
// as POSIX does, has no Windows form.
#include "tests/support/child_process.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/commands/temp_folder.h"

namespace vestro {
namespace {

// One argument quoted so that the C runtime and CommandLineToArgvW read it
// back as it was: backslashes count only before a quote.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(ch == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += ch;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// The environment block of this process with each "NAME=value" of
// additions put in place of its name's value.
std::wstring Environment(const std::vector<std::string>& additions) {
  std::vector<std::wstring> entries;
  wchar_t* const block = GetEnvironmentStringsW();
  for (const wchar_t* at = block; *at != L'\0'; at += wcslen(at) + 1) entries.emplace_back(at);
  FreeEnvironmentStringsW(block);
  for (const std::string& addition : additions) {
    const std::wstring entry = FsPath(addition).wstring();
    const std::wstring name = entry.substr(0, entry.find(L'=') + 1);
    std::erase_if(entries, [&](const std::wstring& e) { return _wcsnicmp(e.c_str(), name.c_str(), name.size()) == 0; });
    entries.push_back(entry);
  }
  std::wstring joined;
  for (const std::wstring& e : entries) joined += e + L'\0';
  return joined + L'\0';
}

HANDLE InheritedFile(const std::wstring& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

Outcome RunProgram(const std::string& outputBase, const std::string& program,
                   const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
  std::wstring commandLine = Quoted(FsPath(program).wstring());
  for (const std::string& arg : args) commandLine += L" " + Quoted(FsPath(arg).wstring());
  const HANDLE in = InheritedFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = InheritedFile(FsPath(outputBase + ".stdout").wstring(), GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = InheritedFile(FsPath(outputBase + ".stderr").wstring(), GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  std::wstring block = Environment(environment);
  PROCESS_INFORMATION process = {};
  const BOOL started =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                     DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup, &process);
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  EXPECT_TRUE(started) << program << " did not start, error " << GetLastError();
  if (!started) return {-1, {}, {}};
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {static_cast<int>(status), ReadBytes(outputBase + ".stdout"), ReadBytes(outputBase + ".stderr")};
}

}  // namespace vestro
