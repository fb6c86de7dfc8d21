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
!include Sections.nsh
!include installer-texts.nsh
!include ${VESTRO_FILES}

!define VESTRO_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestro"
!define VESTRO_SHORTCUT "${VESTRO_TEXT_NAME}.lnk"
!define VESTRO_UNINSTALLER "uninstall.exe"
!define VESTRO_PUBLISHER "The Vestro developers"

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

; An installation of this mode already in the chosen folder is removed by its
; own uninstaller first, so that files a newer version no longer has go too.
; The uninstaller runs in place (_?=) so that ExecWait waits for it.
!macro VESTRO_REMOVE_EARLIER ROOT
  ReadRegStr $0 ${ROOT} "${VESTRO_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${AndIf} ${FileExists} "$INSTDIR\${VESTRO_UNINSTALLER}"
    ExecWait '"$INSTDIR\${VESTRO_UNINSTALLER}" /S _?=$INSTDIR'
  ${EndIf}
!macroend

Section "!${VESTRO_TEXT_SECTION_PROGRAM}" SectionProgram
  SectionIn RO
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
; administrator), otherwise the current user. A folder given with /D= is kept.
Function .onInit
  StrCpy $AllUsers 0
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
; the folders only when nothing else is left in them.
Section "Uninstall"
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
