; .tw data files open in k39 (Explorer's double-click and "Open with") and show k39's icon.
WriteRegStr HKCR ".tw" "" "k39.DataFile"
WriteRegStr HKCR "k39.DataFile" "" "k39 data file"
WriteRegStr HKCR "k39.DataFile\DefaultIcon" "" "$INSTDIR\k39.exe,0"
WriteRegStr HKCR "k39.DataFile\shell\open\command" "" '"$INSTDIR\k39.exe" "%1"'
WriteRegStr HKCR "Applications\k39.exe\SupportedTypes" ".tw" ""
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
