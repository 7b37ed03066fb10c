/*
 * Implements the user dialogs with Qt's own message, file, input and print preview boxes and the
 * two import dialogs. Each call runs its dialog modally and returns once the user has answered, so
 * objects passed by reference need to live only for the call. The file dialogs share the start
 * folder kept in the base class: they read it before opening and update it from the chosen path.
 */
#include "user_dialogs.h"

#include "import_preview_dialog.h"
#include "list_placement_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace k39 {

namespace {

// Gives the sheet texts a tr() outside any QObject. Their translations are looked up under the
// context k39::SheetDialogs, not under this class's name.
class SheetDialogText
{
    Q_DECLARE_TR_FUNCTIONS(k39::SheetDialogs)
};

} // namespace

QMessageBox::StandardButton QtUserDialogs::ask(QWidget* parent, QMessageBox::Icon icon,
                                               const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // The cast holds because the box has standard buttons only, and for these exec() returns the
    // button's own value.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtUserDialogs::tell(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                         const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtUserDialogs::tellWithDetails(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, const QString& details)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

std::optional<CsvImportOptions> QtUserDialogs::choosePlacement(QWidget* parent, int lowestLocation,
                                                               int highestLocation)
{
    ListPlacementDialog dialog(lowestLocation, highestLocation, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

std::optional<ImportChoice> QtUserDialogs::previewImport(QWidget* parent,
                                                         const ImportPreview& preview)
{
    ImportPreviewDialog dialog(preview, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

// An empty path means a cancelled dialog and leaves the folder as it was; "/data/lists/a.csv"
// makes it "/data/lists".
void UserDialogs::rememberFolderOf(const QString& chosenPath)
{
    if (!chosenPath.isEmpty())
        startFolder_ = QFileInfo(chosenPath).absolutePath();
}

QString QtUserDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QString path = QFileDialog::getOpenFileName(parent, title, startFolder(), filter);
    rememberFolderOf(path);
    return path;
}

QString QtUserDialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                    const QString& filter)
{
    // A proposed name alone is offered in the folder last used.
    QString start = proposed;
    // With the folder "/data/lists", a proposed "a.csv" becomes "/data/lists/a.csv". A proposal
    // with an absolute path keeps its own folder, and an empty one stays empty.
    if (!startFolder().isEmpty() && !proposed.isEmpty() && QFileInfo(proposed).isRelative())
        start = QDir(startFolder()).filePath(proposed);
    QString path = QFileDialog::getSaveFileName(parent, title, start, filter);
    rememberFolderOf(path);
    return path;
}

std::optional<QString> QtUserDialogs::sheetNote(QWidget* parent, const QString& remembered)
{
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(
        parent, SheetDialogText::tr("Channel sheet"),
        SheetDialogText::tr("Text printed under the title (customer, fleet, notes):"), remembered,
        &ok);
    // The flag separates a cancel from an accepted empty text, which is a valid answer and clears
    // the note.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

// The preview emits paintRequested whenever it needs its pages again, for instance after a change
// of paper orientation, so `paint` can run several times and must draw the whole document each
// time.
void QtUserDialogs::printWithPreview(QWidget* parent, QPrinter& printer,
                                     const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

} // namespace k39
