#pragma once

namespace k39 {

class MainWindow;

// The tuning window over the main window. It works on the image, so the caller stores
// what is still being typed first (MainWindow::storeEdits), as the Advanced command does.
void showTuningWindow(MainWindow& window);

// The embedded-message window. The custom-information box shows the first 16 bytes of
// message slot 0, so its text goes into the image before the window opens and the box
// shows the slot again afterwards: neither place writes over an edit made in the other.
void showMessageWindow(MainWindow& window);

} // namespace k39
