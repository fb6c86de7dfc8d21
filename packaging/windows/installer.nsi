; The Windows installer, built by make-installer.sh with makensis:
;
;   makensis -INPUTCHARSET UTF8 -DVESTRO_VERSION=1.2.3.4 -DVESTRO_FILES=files.nsh
;            -DVESTRO_LICENSE=LICENSE.txt -DVESTRO_ICON=vestro.ico -DVESTRO_OUTFILE=setup.exe
;            installer.nsi
;
; VESTRO_FILES is generated from the staged folder: the macros that install
; and remove exactly its files, and VESTRO_HAS_FORM when the dialog program
; vestro.exe is among them.
;
; Per user by default, without administrator rights, into
; %LOCALAPPDATA%\Programs\Vestro, with the Start menu shortcut and the
; uninstaller's entry in HKCU. With /ALLUSERS (administrators only) into
; Program Files, for every user, with the entry in HKLM. /S installs silently,
; /DESKTOP adds the desktop shortcut to a silent installation, /D=DIR sets
; the folder. The uninstaller takes /S too.
;
; Neither changes anything it cannot finish: the installer first makes sure
; it can write the folder, and both wait for a running vestro.exe to be
; closed. A run that refuses ends with a Windows error code as its exit
; status (a silent run has only that): 5 a folder this user cannot write,
; 267 a folder that cannot be one, 32 the program still running, 740 no
; administrator's rights for /ALLUSERS.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
; makensis warns of an output name with "setup" in it, which Windows treats as
; an installer's; that is what vestro-<version>-win64-setup.exe is.
!pragma warning disable 9000

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include Sections.nsh
!include installer-texts.nsh
!include ${VESTRO_FILES}

!define VESTRO_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestro"
!define VESTRO_SHORTCUT "${VESTRO_TEXT_NAME}.lnk"
!define VESTRO_UNINSTALLER "uninstall.exe"
!define VESTRO_PUBLISHER "The Vestro developers"
; The mutex vestro.exe holds while it runs (platform/win32/running_mutex.h).
!define VESTRO_RUNNING_MUTEX "VestroProgramRunning"

; The shortcuts start the form. A stage without it (a command-line build)
; still makes a working installer, whose shortcut starts vestro-cli.exe and
; whose entry in Settings → Apps takes the uninstaller's icon.
!ifdef VESTRO_HAS_FORM
  !define VESTRO_PROGRAM "vestro.exe"
  !define VESTRO_DISPLAY_ICON "vestro.exe"
!else
  !define VESTRO_PROGRAM "vestro-cli.exe"
  !define VESTRO_DISPLAY_ICON "${VESTRO_UNINSTALLER}"
!endif

Name "${VESTRO_TEXT_NAME}"
OutFile "${VESTRO_OUTFILE}"
BrandingText "Vestro ${VESTRO_VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VESTRO_VERSION}"
VIAddVersionKey /LANG=1041 "ProductName" "${VESTRO_TEXT_NAME}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VESTRO_VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VESTRO_VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${VESTRO_TEXT_SETUP}"
VIAddVersionKey /LANG=1041 "CompanyName" "${VESTRO_PUBLISHER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright 2026 ${VESTRO_PUBLISHER} (MIT License)"

!define MUI_ICON "${VESTRO_ICON}"
!define MUI_UNICON "${VESTRO_ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; The installation's and the removal's pages stay up with their list of files
; until the user goes on.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!ifdef VESTRO_HAS_FORM
  !define MUI_FINISHPAGE_RUN "$INSTDIR\${VESTRO_PROGRAM}"
!endif

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${VESTRO_LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
; A folder that cannot be written keeps the page up, with the reason.
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE VestroDirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; 1 when this run serves every user: HKLM, Program Files, the common Start menu.
Var AllUsers

; Ends the run with a message (a silent run: exit status 740, "the requested
; operation requires elevation") unless the account is an administrator's.
!macro VESTRO_REQUIRE_ADMIN
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP|MB_OK "${VESTRO_TEXT_NEEDS_ADMIN}" /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
!macroend

; Writes the uninstaller's entry under the mode's root key.
!macro VESTRO_WRITE_ENTRY ROOT
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "DisplayName" "${VESTRO_TEXT_NAME}"
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "DisplayVersion" "${VESTRO_VERSION}"
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "Publisher" "${VESTRO_PUBLISHER}"
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${VESTRO_DISPLAY_ICON},0"
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${VESTRO_UNINSTALLER}"'
  WriteRegStr ${ROOT} "${VESTRO_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${VESTRO_UNINSTALLER}" /S'
  WriteRegDWORD ${ROOT} "${VESTRO_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD ${ROOT} "${VESTRO_UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD ${ROOT} "${VESTRO_UNINSTALL_KEY}" "EstimatedSize" ${VESTRO_FILES_KB}
!macroend

; Ends the run with the message TEXT (also in the list of details) and the
; exit status CODE.
!macro VESTRO_REFUSE TEXT CODE
  DetailPrint "${TEXT}"
  MessageBox MB_ICONSTOP|MB_OK "${TEXT}" /SD IDOK
  SetErrorLevel ${CODE}
  Quit
!macroend

; Functions for both the installer and the uninstaller (PREFIX "" and "un.").
!macro VESTRO_SHARED_FUNCTIONS PREFIX
  ; $0: 1 while vestro.exe runs where this mode's installation may be run
  ; from (the session's mutex per user, the machine's for every user), else
  ; 0 ($1 to $3 are used too). A mutex that exists but is another user's
  ; counts as running.
  Function ${PREFIX}VestroProgramRunning
    ${If} $AllUsers == 1
      StrCpy $1 "Global\${VESTRO_RUNNING_MUTEX}"
    ${Else}
      StrCpy $1 "Local\${VESTRO_RUNNING_MUTEX}"
    ${EndIf}
    ; SYNCHRONIZE access; the last error 5 is ERROR_ACCESS_DENIED.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w r1) p .r2 ?e'
    Pop $3
    StrCpy $0 0
    ${If} $2 P<> 0
      System::Call 'kernel32::CloseHandle(p r2)'
      StrCpy $0 1
    ${ElseIf} $3 = 5
      StrCpy $0 1
    ${EndIf}
  FunctionEnd

  ; Returns once vestro.exe is not running: while it is, asks the user to
  ; close it, with Retry and Cancel. Cancel, and a silent run, end the run
  ; with exit status 32 (ERROR_SHARING_VIOLATION: a file in use), nothing
  ; changed.
  Function ${PREFIX}VestroWaitForProgram
    ${Do}
      Call ${PREFIX}VestroProgramRunning
      ${If} $0 == 0
        Return
      ${EndIf}
      ${IfNot} ${Cmd} `MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "${VESTRO_TEXT_PROGRAM_RUNNING}" /SD IDCANCEL IDRETRY`
        DetailPrint "${VESTRO_TEXT_PROGRAM_RUNNING}"
        SetErrorLevel 32
        Quit
      ${EndIf}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro VESTRO_SHARED_FUNCTIONS ""
!insertmacro VESTRO_SHARED_FUNCTIONS "un."

; Whether $INSTDIR can take the installation, without leaving a trace: $0 is
; 0 when it is a folder this user can write (made, and then removed again,
; when it is missing); 267 (ERROR_DIRECTORY) when it cannot be a folder:
; not a full path, a drive that is not there, a file on its way or in its
; place; 5 (ERROR_ACCESS_DENIED) when this user cannot make it or write a
; file in it.
Function VestroCheckFolder
  Push $1
  Push $2
  Push $3
  StrCpy $0 267
  ; A full path: a drive letter, or a server's share.
  StrCpy $1 $INSTDIR 2 1
  StrCpy $2 $INSTDIR 2
  ${If} $1 != ":\"
  ${AndIf} $2 != "\\"
    Goto done
  ${EndIf}
  ; $1 walks up from the folder to the first part that exists, which must
  ; be a folder, the drive's or the share's root at the least.
  StrCpy $1 $INSTDIR
  ${Do}
    System::Call 'kernel32::GetFileAttributesW(w r1) i .r2'
    ${If} $2 <> -1
      ${If} $2 & 0x10
        ${ExitDo}
      ${EndIf}
      Goto done
    ${EndIf}
    ${GetParent} $1 $3
    ${If} $3 == ""
    ${OrIf} $3 == $1
      Goto done
    ${EndIf}
    StrCpy $1 $3
  ${Loop}
  ; Made and written as the installation will, then removed back up to $1.
  StrCpy $0 5
  ClearErrors
  CreateDirectory $INSTDIR
  ${IfNot} ${Errors}
    FileOpen $2 "$INSTDIR\vestro-write-test.tmp" w
    ${IfNot} ${Errors}
      FileClose $2
      Delete "$INSTDIR\vestro-write-test.tmp"
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
  StrCpy $2 $INSTDIR
  ${DoWhile} $2 != $1
    RMDir $2
    ${GetParent} $2 $2
  ${Loop}
done:
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

; Ends the run as VESTRO_REFUSE does when $INSTDIR cannot take the
; installation.
!macro VESTRO_REQUIRE_FOLDER
  Call VestroCheckFolder
  ${If} $0 = 267
    !insertmacro VESTRO_REFUSE "${VESTRO_TEXT_FOLDER_INVALID}" 267
  ${ElseIf} $0 <> 0
    !insertmacro VESTRO_REFUSE "${VESTRO_TEXT_FOLDER_NOT_WRITABLE}" 5
  ${EndIf}
!macroend

; The directory page: a folder that cannot take the installation is
; refused with its reason, and the page stays.
Function VestroDirectoryLeave
  Call VestroCheckFolder
  ${If} $0 = 267
    MessageBox MB_ICONSTOP|MB_OK "${VESTRO_TEXT_FOLDER_INVALID}"
    Abort
  ${ElseIf} $0 <> 0
    MessageBox MB_ICONSTOP|MB_OK "${VESTRO_TEXT_FOLDER_NOT_WRITABLE}"
    Abort
  ${EndIf}
FunctionEnd

; One installation per mode: an earlier one of this mode, in the chosen
; folder or in another that its entry records, is removed by its own
; uninstaller first, so that files a newer version no longer has go too and
; no folder is left that no entry names. The uninstaller runs in place
; (_?=) so that ExecWait waits for it; in place it cannot delete itself,
; which is done here, with its folder if nothing else is left in it. Its
; running program is waited for first; an uninstaller that fails ends the
; run with its exit status.
!macro VESTRO_REMOVE_EARLIER ROOT
  ReadRegStr $R0 ${ROOT} "${VESTRO_UNINSTALL_KEY}" "InstallLocation"
  ${If} ${FileExists} "$INSTDIR\vestro.exe"
  ${OrIf} ${FileExists} "$R0\vestro.exe"
    Call VestroWaitForProgram
  ${EndIf}
  ${If} $R0 != ""
  ${AndIf} ${FileExists} "$R0\${VESTRO_UNINSTALLER}"
    ClearErrors
    ExecWait '"$R0\${VESTRO_UNINSTALLER}" /S _?=$R0' $R1
    ${If} ${Errors}
      StrCpy $R1 1
    ${EndIf}
    ${If} $R1 <> 0
      !insertmacro VESTRO_REFUSE "${VESTRO_TEXT_EARLIER_NOT_REMOVED}" $R1
    ${EndIf}
    Delete "$R0\${VESTRO_UNINSTALLER}"
    RMDir "$R0"
  ${EndIf}
!macroend

Section "!${VESTRO_TEXT_SECTION_PROGRAM}" SectionProgram
  SectionIn RO
  !insertmacro VESTRO_REQUIRE_FOLDER
  ${If} $AllUsers == 1
    !insertmacro VESTRO_REMOVE_EARLIER HKLM
  ${Else}
    !insertmacro VESTRO_REMOVE_EARLIER HKCU
  ${EndIf}
  !insertmacro VESTRO_INSTALL_FILES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${VESTRO_UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${VESTRO_SHORTCUT}" "$INSTDIR\${VESTRO_PROGRAM}"
  ${If} $AllUsers == 1
    !insertmacro VESTRO_WRITE_ENTRY HKLM
  ${Else}
    !insertmacro VESTRO_WRITE_ENTRY HKCU
  ${EndIf}
SectionEnd

Section /o "${VESTRO_TEXT_SECTION_DESKTOP}" SectionDesktop
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\${VESTRO_SHORTCUT}" "$INSTDIR\${VESTRO_PROGRAM}"
SectionEnd

; Chooses the mode from the command line: /ALLUSERS for every user (needs an
; administrator), otherwise the current user. A folder given with /D= is
; kept, whatever it is: NSIS puts its default in the place of one it finds
; unusable, which would install where nobody asked; the folder's check
; refuses it instead. NSIS also cuts /D= off $CMDLINE, so it is read from
; the process's own command line.
Function .onInit
  StrCpy $AllUsers 0
  System::Call 'kernel32::GetCommandLineW() w .R0'
  ClearErrors
  ${WordFind} $R0 " /D=" "E-1}" $R1
  ${IfNot} ${Errors}
    StrCpy $INSTDIR $R1
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    !insertmacro VESTRO_REQUIRE_ADMIN
    SetShellVarContext all
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\Vestro"
    ${EndIf}
  ${Else}
    SetShellVarContext current
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Vestro"
    ${EndIf}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionDesktop}
  ${EndIf}
FunctionEnd

; The uninstaller serves every user when the machine's entry names its
; folder; then it needs an administrator too. Started without the rights
; (as an administrator's programs start until Windows elevates one), it asks
; Windows to start it again elevated, once, unless it runs silently.
Function un.onInit
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${VESTRO_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
    UserInfo::GetAccountType
    Pop $0
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/ELEVATED" $R1
    ${If} $0 != "Admin"
    ${AndIf} ${Errors}
    ${AndIfNot} ${Silent}
      ClearErrors
      ExecShell "runas" "$EXEPATH" "/ELEVATED _?=$INSTDIR"
      ${IfNot} ${Errors}
        Quit
      ${EndIf}
    ${EndIf}
    !insertmacro VESTRO_REQUIRE_ADMIN
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Removes the files the installer put there, its shortcuts and its entry;
; the folders only when nothing else is left in them. A running vestro.exe
; is waited for first: it could not be removed, and would stay with no entry
; left to remove it.
Section "Uninstall"
  ${If} ${FileExists} "$INSTDIR\vestro.exe"
    Call un.VestroWaitForProgram
  ${EndIf}
  !insertmacro VESTRO_REMOVE_FILES
  Delete "$INSTDIR\${VESTRO_UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${VESTRO_SHORTCUT}"
  Delete "$DESKTOP\${VESTRO_SHORTCUT}"
  ${If} $AllUsers == 1
    DeleteRegKey HKLM "${VESTRO_UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${VESTRO_UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
