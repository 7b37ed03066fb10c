#pragma once

#include "import_preview.h"

#include "exchange/channel_csv.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace k39 {

// Every message box and file dialog goes through this interface, so tests can answer them.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    virtual QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) = 0;
    virtual void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text) = 0;
    // A message with a scrollable area of details below it.
    virtual void tellWithDetails(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, const QString& details) = 0;
    // How the rows of a list whose Locations are not all channels (1 to 16) go into the
    // channels; nothing when the choice is cancelled.
    virtual std::optional<CsvImportOptions> choosePlacement(QWidget* parent, int lowestLocation,
                                                            int highestLocation) = 0;
    // Today's channels beside what the import would make of them; how the list goes in, or
    // nothing when the import is cancelled.
    virtual std::optional<ImportChoice> previewImport(QWidget* parent,
                                                      const ImportPreview& preview) = 0;
    // An empty result means the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter) = 0;
    // The free text a printed sheet carries under its title, offered with `remembered`;
    // nothing when the question is cancelled.
    virtual std::optional<QString> sheetNote(QWidget* parent, const QString& remembered) = 0;
    // Shows the pages `paint` draws on `printer` and lets the user print them.
    virtual void printWithPreview(QWidget* parent, QPrinter& printer,
                                  const std::function<void(QPrinter*)>& paint) = 0;

    // The folder the file dialogs start in: the one last used, kept between sessions by
    // the window; empty for the dialog's own choice.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    QString startFolder() const { return startFolder_; }

protected:
    // A chosen file's folder becomes the start folder of the next dialog.
    void rememberFolderOf(const QString& chosenPath);

private:
    QString startFolder_;
};

// The real dialogs.
class QtUserDialogs : public UserDialogs
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title,
              const QString& text) override;
    void tellWithDetails(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                         const QString& text, const QString& details) override;
    std::optional<CsvImportOptions> choosePlacement(QWidget* parent, int lowestLocation,
                                                    int highestLocation) override;
    std::optional<ImportChoice> previewImport(QWidget* parent,
                                              const ImportPreview& preview) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
    std::optional<QString> sheetNote(QWidget* parent, const QString& remembered) override;
    void printWithPreview(QWidget* parent, QPrinter& printer,
                          const std::function<void(QPrinter*)>& paint) override;
};

} // namespace k39
