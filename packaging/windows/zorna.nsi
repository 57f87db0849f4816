; The Windows installer of Zorna. scripts/windows/make-installer passes:
;   SOURCE     the portable program folder to install
;   VERSION    the program's version
;   OUTFILE    the installer to write
;   ICON       the program icon
;   FILES      a list of the installed files (install.nsh: SetOutPath/File)
;   REMOVE     the same files and folders for the uninstaller (uninstall.nsh)
;   MARKER     the marker file that tells the programs they are installed
;   LANGDIR    the folder with the installer's Ukrainian texts
; A 64-bit installer (amd64 stubs): it runs only where zorna.exe runs.
; Two programs, each with a Start menu entry: the game (zorna.exe, «Зорна»)
; and the teacher's results (zorna-results.exe, «Результати Зорни»).
; Two kinds of install: «для всіх користувачів» (an administrator; Program
; Files, Start menu entries for everyone) and «лише для мене» (no
; administrator needed; the user's own programs folder). Scripted installs:
;   /S /AllUsers | /CurrentUser [/Desktop] [/D=folder]
; (silent installs by an administrator default to all users; /Desktop adds the
; desktop shortcut, which the pages offer checked).
; The marker beside the executables makes an installed copy keep every user's
; games, journal and lock in that user's %APPDATA%\Zorna, whoever runs it; the
; uninstaller removes exactly the files it installed and never a saved game.
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorna"
!define PUBLISHER "Розробники Зорни"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Zorna"
; The uninstaller finds its kind of install by where it lies (un.onInit).
!define MULTIUSER_NOUNINSTALL
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Зорну можна встановити для всіх користувачів цього комп'ютера (потрібні права адміністратора) або лише для себе."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "для всіх користувачів"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "лише для мене"
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "Для встановлення Зорни потрібні права адміністратора."
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "Для встановлення Зорни потрібні права адміністратора."
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Щоб встановити Зорну для всіх користувачів цього комп'ютера, потрібні права адміністратора. Встановіть її лише для себе (/CurrentUser)."
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

Name "Зорна"
OutFile "${OUTFILE}"
BrandingText "Зорна ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGEEX "${LANGDIR}" "Ukrainian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductName" "Зорна"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileDescription" "Встановлення Зорни"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "LegalCopyright" "© 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductVersion" "${VERSION}"

Section "Зорна і «Результати Зорни»" Programs
  SectionIn RO
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  File "/oname=installed.txt" "${MARKER}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Зорна.lnk" "$INSTDIR\zorna.exe" "" "$INSTDIR\zorna.exe" 0
  CreateShortcut "$SMPROGRAMS\Результати Зорни.lnk" "$INSTDIR\zorna-results.exe" "" \
    "$INSTDIR\zorna-results.exe" 0
  ; SHCTX: HKLM for all users, HKCU for one (the shell context MultiUser set).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Зорна"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorna.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Ярлик на робочому столі" DesktopShortcut
  CreateShortcut "$DESKTOP\Зорна.lnk" "$INSTDIR\zorna.exe" "" "$INSTDIR\zorna.exe" 0
SectionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
  ; The desktop shortcut: checked on the pages, by /Desktop when silent.
  ${If} ${Silent}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/Desktop" $1
    ${If} ${Errors}
      SectionSetFlags ${DesktopShortcut} 0
    ${EndIf}
  ${EndIf}
FunctionEnd

; The uninstaller's kind of install: the uninstall entry that names its
; folder (HKLM for all users, HKCU for one user); by another path to the same
; folder, the only entry there is.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${ElseIf} $1 == $INSTDIR
    SetShellVarContext current
  ${ElseIf} $1 == ""
  ${AndIf} $0 != ""
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Зорна.lnk"
  Delete "$SMPROGRAMS\Результати Зорни.lnk"
  Delete "$DESKTOP\Зорна.lnk"
  ; Only the installed files; folders go only when empty (RMDir without /r),
  ; so Temp and Save, if a game was ever kept here, stay with their games.
  !include "${REMOVE}"
  Delete "$INSTDIR\installed.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
