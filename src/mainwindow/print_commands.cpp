/*
 * Builds one channel sheet from the window's current state and sends it to a printer or to a PDF
 * file. Both commands start with sheetWithNote(), which commits open edits, asks for the free text
 * and stamps the sheet with its source and today's date; both end quietly when it returns nothing.
 * The source is a file name unless the path in use is the one recorded by noteReadFromRadio().
 */
#include "print_commands.h"

#include "main_window.h"
#include "widgets/user_dialogs.h"

#include "app/app_state.h"
#include "exchange/channel_sheet.h"
#include "model/shown_channels.h"
#include "platform/preferences.h"
#include "sheet/sheet_painter.h"
#include "sheet/sheet_paper.h"
#include "sheet/sheet_pdf.h"

#include <QDate>
#include <QFileInfo>
#include <QPrinter>

namespace k39 {

namespace {

// The preference that keeps the sheet's free text between prints.
const QString kNotePreference = QStringLiteral("SheetNote");
const QString kTitle = QStringLiteral("K39");

SheetPaper systemPaper()
{
    return defaultPaperFor(QLocale::system());
}

} // namespace

PrintCommands::PrintCommands(MainWindow& window) : window_(window) {}

QString PrintCommands::printCaption()
{
    return tr("Print(&P)…");
}

QString PrintCommands::exportPdfCaption()
{
    return tr("Export PDF(&D)…");
}

void PrintCommands::noteReadFromRadio()
{
    // Keeps the path instead of a flag, so nothing has to be reset later: once the document's path
    // differs, sourceText() names the file again. Being optional, the field also tells "never
    // read" from "read while the path was empty".
    readIntoPath_ = window_.state().document.filePath;
}

QString PrintCommands::sourceText() const
{
    const QString& path = window_.state().document.filePath;
    if (readIntoPath_ && *readIntoPath_ == path)
        return readFromRadioText();
    return QFileInfo(path).fileName();
}

std::optional<ChannelSheet> PrintCommands::sheetWithNote()
{
    // The sheet shows the grid and the panel as they are, typed custom information included.
    window_.storeEdits();
    PreferenceStore& preferences = window_.preferences();
    const std::optional<QString> note =
        window_.dialogs().sheetNote(&window_, preferences.value(kNotePreference));
    // Only a missing answer cancels; an empty note is an answer and goes on to the sheet.
    if (!note)
        return std::nullopt;
    // Not being able to remember the text takes nothing from this print.
    preferences.setValue(kNotePreference, *note);
    return channelSheetOf(window_.document(), window_.shownChannels().table(),
                          {sourceText(), QDate::currentDate(), *note}, appTitle(window_.state()));
}

void PrintCommands::print()
{
    const std::optional<ChannelSheet> sheet = sheetWithNote();
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet->title);
    setUpSheetPage(printer, systemPaper());
    // The preview may ask for the sheet more than once. The paint call stands left of the &&, so
    // it runs on each request, and one failure stays remembered.
    bool painted = true;
    window_.dialogs().printWithPreview(&window_, printer, [&](QPrinter* target) {
        painted = paintChannelSheet(*sheet, *target) && painted;
    });
    if (!painted) {
        window_.dialogs().tell(&window_, QMessageBox::Warning, kTitle,
                               tr("The printer %1 could not be started; nothing was printed.")
                                   .arg(printer.printerName()));
    }
}

void PrintCommands::exportPdf()
{
    const std::optional<ChannelSheet> sheet = sheetWithNote();
    if (!sheet)
        return;
    // Only the last suffix is replaced: "my.radio.tw" proposes "my.radio.pdf".
    const QString proposed =
        QFileInfo(window_.state().document.filePath).completeBaseName() + QStringLiteral(".pdf");
    QString path = window_.dialogs().saveFileName(&window_, QString(), proposed,
                                                  tr("PDF Files (*.pdf);;All Files (*)"));
    if (path.isEmpty())
        return;
    // A name without a suffix gets one, "sheet" becoming "sheet.pdf", while "sheet.txt" is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The optional holds the failure's text; an empty one means the PDF was written.
    if (const std::optional<QString> failure = writeSheetPdf(*sheet, systemPaper(), path))
        window_.dialogs().tell(&window_, QMessageBox::Warning, kTitle, *failure);
}

} // namespace k39
