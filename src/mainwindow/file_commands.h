#pragma once

#include <QString>

namespace k39 {

class CommandHost;

// New, Open and Save of the File menu, over the document of a host (the main window). The
// caller has committed an open grid editor before any of them runs.
class FileCommands
{
public:
    explicit FileCommands(CommandHost& host);

    // After a warning, empties the 16 channel records; nothing else changes.
    void newChannels();
    // Offers to save a changed image first, then loads the chosen data file.
    void open();
    // The question of Open about a changed image, asked after the grid and the panel are
    // stored: Yes saves first. False when Open must stop: Cancel, or a save that was
    // cancelled or failed (the edits would be lost).
    bool offerToSave();
    // The same question before the window closes, asked only when something was edited
    // since the last load or save (see Document::hasUnsavedEdits).
    bool offerToSaveBeforeExit();
    // Loads the data file at `path`, which becomes the document's file; a file that cannot
    // be read or is no data file is reported and changes nothing. False then.
    bool openFile(const QString& path);
    // Stores the grid and the panel, asks where to save and writes the file; the snapshot
    // is taken once the file is written. False when nothing was written.
    bool save();

    // What the file dialogs offer.
    static QString openFilter();
    static QString saveFilter();
    // A name typed without an extension gets ".tw", so that Open's filter shows it; unless
    // something exists under the name as typed.
    static QString withDataFileSuffix(const QString& path);

private:
    bool askToSave();
    // Asked when ".tw" was added to the typed name and a file of that name exists (the
    // save dialog asked about the name as typed only).
    bool mayReplace(const QString& path);

    CommandHost& host_;
};

} // namespace k39
