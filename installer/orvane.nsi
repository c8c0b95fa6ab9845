; The suite's Windows installer. scripts/make-installer.sh writes the two file lists from the
; install folder that `cmake --install` laid out, and calls makensis with ORVANE_VERSION,
; ORVANE_FILES (the installed files), ORVANE_UNFILES (their removal) and ORVANE_OUT.
; The user's own files (collections, genres, playlists, the queue) live in the install folder
; too; the uninstaller removes only what it installed, so they stay.

!ifndef ORVANE_VERSION
  !error "ORVANE_VERSION is not set"
!endif

; The suite is x86_64 only, and so is its installer.
Unicode true
Target amd64-unicode

Name "Orvane"
Caption "Orvane ${ORVANE_VERSION} Setup"
OutFile "${ORVANE_OUT}"
InstallDir "$PROGRAMFILES64\Kelmora\Orvane"
InstallDirRegKey HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${ORVANE_VERSION}.0.0"
VIAddVersionKey "ProductName" "Orvane"
VIAddVersionKey "CompanyName" "Kelmora"
VIAddVersionKey "FileDescription" "Orvane audio suite setup"
VIAddVersionKey "FileVersion" "${ORVANE_VERSION}"
VIAddVersionKey "ProductVersion" "${ORVANE_VERSION}"
VIAddVersionKey "LegalCopyright" "Kelmora"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"

Section "Orvane"
  SetOutPath "$INSTDIR"
  !include "${ORVANE_FILES}"
  WriteUninstaller "$INSTDIR\Uninstall Orvane.exe"

  ; The programs find their install folder, and the users' files beside it, through this value.
  WriteRegStr HKCU "Software\Kelmora\Orvane" "InstalledTo" "$INSTDIR\"
  ; The programs keep each user's collection and queue files in the install folder.
  nsExec::Exec 'icacls "$INSTDIR" /grant *S-1-5-32-545:(OI)(CI)M /T /Q'
  Pop $0

  CreateDirectory "$SMPROGRAMS\Orvane"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Orvane\My Music Collection.lnk" "$INSTDIR\Editor.exe"
  IfFileExists "$INSTDIR\Playlist.exe" 0 +2
    CreateShortcut "$SMPROGRAMS\Orvane\Playlist.lnk" "$INSTDIR\Playlist.exe"
  CreateShortcut "$SMPROGRAMS\Orvane\Histview.lnk" "$INSTDIR\Histview.exe"
  IfFileExists "$INSTDIR\Menu.exe" 0 +2
    CreateShortcut "$SMPROGRAMS\Orvane\Orvane Menu.lnk" "$INSTDIR\Menu.exe"
  CreateShortcut "$SMPROGRAMS\Orvane\Uninstall Orvane.lnk" "$INSTDIR\Uninstall Orvane.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${ORVANE_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kelmora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Editor.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall Orvane.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !include "${ORVANE_UNFILES}"
  Delete "$INSTDIR\Uninstall Orvane.exe"
  ; Folders go only when empty: a user's files keep theirs.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Orvane\My Music Collection.lnk"
  Delete "$SMPROGRAMS\Orvane\Playlist.lnk"
  Delete "$SMPROGRAMS\Orvane\Histview.lnk"
  Delete "$SMPROGRAMS\Orvane\Orvane Menu.lnk"
  Delete "$SMPROGRAMS\Orvane\Uninstall Orvane.lnk"
  RMDir "$SMPROGRAMS\Orvane"

  ; Other settings are the user's and stay; the install folder is gone.
  DeleteRegValue HKCU "Software\Kelmora\Orvane" "InstalledTo"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
