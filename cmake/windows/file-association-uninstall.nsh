; Takes the .tw association back only where it is still k39's.
ReadRegStr $0 HKCR ".tw" ""
StrCmp $0 "k39.DataFile" 0 +2
DeleteRegKey HKCR ".tw"
DeleteRegKey HKCR "k39.DataFile"
DeleteRegKey HKCR "Applications\k39.exe"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
