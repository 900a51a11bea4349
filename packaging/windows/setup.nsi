; Vorango's setup program for Windows, written by pack-setup: the files of the folder that it
; packs, a Start-menu shortcut and an entry among the installed programs, for the user who runs
; it, and an uninstaller that takes all of them away again. Both take /S.
;
; For one user, in %LOCALAPPDATA%\Programs, as Windows' own per-user installs are: a game needs
; no administrator, so the setup asks for no elevation, and each user's install is their own.
;
; pack-setup gives VERSION, OUTFILE, SIZE (in KiB), and FILES and UNFILES, the lists of the
; files to write and to delete, in a fixed order.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file's time in the setup program, so that the same files make the same bytes.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorango"

Name "Vorango"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vorango"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
BrandingText "Vorango ${VERSION}"
VIProductVersion "0.0.0.0"
VIAddVersionKey "ProductName" "Vorango"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Vorango ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Vorango maintainers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    ; An older install goes first, by its own uninstaller, which knows what it put there; so an
    ; upgrade leaves no file of the old version behind and one entry.
    ReadRegStr $0 HKCU "${KEY}" "InstallLocation"
    StrCmp $0 "" fresh
    IfFileExists "$0\uninstall.exe" 0 fresh
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
fresh:
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut starts the game in its own folder, where its font is.
    CreateShortcut "$SMPROGRAMS\Vorango.lnk" "$INSTDIR\vorango.exe"
    WriteRegStr HKCU "${KEY}" "DisplayName" "Vorango"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "Publisher" "Vorango maintainers"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\vorango.exe,0"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${KEY}" "EstimatedSize" ${SIZE}
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section Uninstall
    ; Only the files that this version wrote: a folder that holds a player's own file stays.
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Vorango.lnk"
    DeleteRegKey HKCU "${KEY}"
SectionEnd
