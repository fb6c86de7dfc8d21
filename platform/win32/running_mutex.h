// The sign that the dialog program is running, for its installer and
// uninstaller: before they replace or remove vestro.exe they look for this
// named mutex and ask the user to close the program
// (packaging/windows/installer.nsi names it too).
#pragma once

namespace vestro {

// The mutex's name, without the namespace.
inline constexpr wchar_t kRunningMutexName[] = L"VestroProgramRunning";

// Creates the mutex twice, in the session's namespace (Local\, which a per
// user installation looks in) and in the machine's (Global\, which an
// installation for every user looks in, whoever runs the program), and holds
// both until the process ends. A mutex that cannot be made (another user's
// program made the global one first) is left to that program.
void HoldRunningMutex();

}  // namespace vestro
