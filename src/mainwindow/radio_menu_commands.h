#pragma once

namespace k39 {

class MainWindow;

// Connects Read, Write and Communication Port (found by their object names readAction,
// writeAction and portAction) to the exchange window and the port picker, and enables
// them. The menus run the first steps: the commit of an open grid editor, and for Write
// the grid and the panel into the image.
void connectRadioCommands(MainWindow& window);

} // namespace k39
