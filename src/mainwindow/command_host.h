#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QAction;
class QObject;
class QWidget;

namespace k39 {

class Document;
class ShownChannels;
class UserDialogs;

// What the commands of the menus need of the window they serve: the document, the user's
// answers, and the few steps that keep the pages in step with the document. The main
// window is one; a test can be another, without any window.
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    virtual Document& document() = 0;
    // The channels as the grid shows them; their changes reach the document at once.
    virtual ShownChannels& shownChannels() = 0;
    virtual UserDialogs& dialogs() = 0;
    // The parent of the dialogs and messages a command shows.
    virtual QWidget* dialogParent() = 0;
    // What every command does first: an open grid editor is committed into its cell and
    // the grid gets the focus back.
    virtual void commitEditorAndFocusGrid() = 0;
    // What is still being typed (an open grid editor, the custom information) written
    // into the document. Runs before every comparison with the snapshot and before the
    // image leaves.
    virtual void storeEdits() = 0;
    // After storeEdits: whether the image holds edits that were not saved.
    virtual bool unsavedEdits() = 0;
    // Records what changed since the last undo step as a step named `name`.
    virtual void recordChange(const std::function<QString()>& name) = 0;
    // After the image was replaced as a whole: the pages shown from it, no undo step
    // leading back past it. `beforeRefresh` runs once the image's band is known.
    virtual void showLoadedImage(const std::function<void()>& beforeRefresh) = 0;
    // The grid redrawn from the shown channels as they are.
    virtual void showChannels() = 0;

    enum class FileUse { Opened, Saved };
    // A data file was opened or saved at `path` (the document's file path by now): the
    // window shows its name and keeps it among the recent files. A host without a
    // window has nothing to show.
    virtual void noteDataFile(const QString& path, FileUse use)
    {
        Q_UNUSED(path);
        Q_UNUSED(use);
    }
    // What a command did, shown for a few seconds (the status bar); a host without a
    // window tells it in a message.
    virtual void reportResult(const QString& text);
    // A data file at `path` could not be opened.
    virtual void noteUnreadableFile(const QString& path) { Q_UNUSED(path); }
};

// Runs `command` whenever `action` is triggered, after the host's
// commitEditorAndFocusGrid; the connection lives as long as `context`.
void connectCommand(QAction* action, CommandHost& host, QObject* context,
                    std::function<void()> command);

} // namespace k39
