#pragma once

#include "exchange/channel_sheet.h"

#include <QObject>
#include <QString>

#include <optional>

namespace k39 {

class MainWindow;

// "Print…" and "Export PDF…" of the File menu: the channel sheet of what the window shows,
// with the user's free text, which is remembered in the preferences between prints. The
// menus own the actions and caption them with this class's texts.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    explicit PrintCommands(MainWindow& window);

    // The free text, then Qt's print preview of the sheet.
    void print();
    // The free text, the save dialog, then the sheet as a one-page PDF.
    void exportPdf();
    // The image the window shows has just been read from the radio: until another file
    // is opened or saved, the sheet says so instead of naming a file.
    void noteReadFromRadio();

    static QString printCaption();
    static QString exportPdfCaption();

private:
    // The sheet with the user's free text; nothing when the question was cancelled.
    std::optional<ChannelSheet> sheetWithNote();
    QString sourceText() const;

    MainWindow& window_;
    std::optional<QString> readIntoPath_; // the window's file path when the radio was read
};

} // namespace k39
