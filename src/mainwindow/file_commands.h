#pragma once

#include <QString>

namespace k39 {

class MainWindow;

// New, Open and Save of the File menu. The caller has committed an open grid editor
// (MainWindow::transferFocus) before any of them runs.
class FileCommands
{
public:
    explicit FileCommands(MainWindow& window);

    // After a warning, empties the 16 channel records; nothing else changes.
    void newChannels();
    // Offers to save a changed image first, then loads the chosen data file.
    void open();
    // The question of Open about a changed image (Yes saves first); false on Cancel.
    bool offerToSave();
    // Loads the data file at `path`; a file that cannot be read or is no data file is
    // reported and changes nothing.
    void openFile(const QString& path);
    // Commits the grid and the panel (taking the snapshot), then asks where to save.
    void save();

private:
    // The save dialog, then the file. A cancelled dialog ends it quietly.
    void saveAs();

    MainWindow& window_;
};

} // namespace k39
