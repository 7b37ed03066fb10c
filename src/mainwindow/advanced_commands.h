#pragma once

namespace k39 {

class MainWindow;

// The advanced tuning window over the main window. It works on the image, so an open
// grid editor, the grid and the settings panel are committed into it first (which also
// retakes the snapshot, as Save does).
void openTuningWindow(MainWindow& window);

// The embedded-message window. The custom-information box shows the first 16 bytes of
// message slot 0, so its text goes into the image before the window opens and the box
// shows the slot again afterwards: neither place writes over an edit made in the other.
void openMessageWindow(MainWindow& window);

} // namespace k39
