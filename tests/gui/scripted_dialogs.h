#pragma once

#include "widgets/user_dialogs.h"

#include <QList>
#include <QPrinter>
#include <QString>

// Answers message boxes and file dialogs from a script and records what was shown.
class ScriptedDialogs : public k39::UserDialogs
{
public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString details; // the scrollable area below the text
    };
    struct PlacementQuestion {
        int lowestLocation = 0;
        int highestLocation = 0;
    };
    struct FileDialog {
        bool saving = false;
        QString proposed;
        QString filter;
    };

    QList<QMessageBox::StandardButton> answers;
    QList<QString> fileNames;
    QList<Shown> shown;
    QList<FileDialog> fileDialogs;
    // Answers to the question how a list's rows go into the channels; none: cancelled.
    QList<std::optional<k39::CsvImportOptions>> placements;
    QList<PlacementQuestion> placementQuestions;
    // Answers to the import preview; none left: the list replaces the channel list.
    QList<std::optional<k39::ImportChoice>> importChoices;
    QList<k39::ImportPreview> importPreviews; // what each preview showed
    // Show Qt's own file dialogs instead of answering from fileNames.
    bool realFileDialogs = false;
    // Answers to the question for a sheet's free text; none left: the remembered text.
    QList<std::optional<QString>> sheetNotes;
    QList<QString> rememberedNotes; // what each question offered
    // The print preview prints into this PDF file (when set) and counts its showings.
    QString previewPdf;
    int previews = 0;

    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton fallback) override
    {
        shown.append({title, text, icon, buttons, fallback, QString()});
        return answers.isEmpty() ? fallback : answers.takeFirst();
    }
    void tell(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) override
    {
        shown.append({title, text, icon, QMessageBox::Ok, QMessageBox::Ok, QString()});
    }
    void tellWithDetails(QWidget*, QMessageBox::Icon icon, const QString& title,
                         const QString& text, const QString& details) override
    {
        shown.append({title, text, icon, QMessageBox::Ok, QMessageBox::Ok, details});
    }
    std::optional<k39::CsvImportOptions> choosePlacement(QWidget*, int lowestLocation,
                                                         int highestLocation) override
    {
        placementQuestions.append({lowestLocation, highestLocation});
        return placements.isEmpty() ? std::nullopt : placements.takeFirst();
    }
    std::optional<k39::ImportChoice> previewImport(QWidget*,
                                                   const k39::ImportPreview& preview) override
    {
        importPreviews.append(preview);
        return importChoices.isEmpty() ? std::optional(k39::ImportChoice::Replace)
                                       : importChoices.takeFirst();
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override
    {
        fileDialogs.append({false, QString(), filter});
        return realFileDialogs ? k39::QtUserDialogs().openFileName(parent, title, filter)
                               : nextFile();
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override
    {
        fileDialogs.append({true, proposed, filter});
        return realFileDialogs ? k39::QtUserDialogs().saveFileName(parent, title, proposed, filter)
                               : nextFile();
    }

    std::optional<QString> sheetNote(QWidget*, const QString& remembered) override
    {
        rememberedNotes.append(remembered);
        return sheetNotes.isEmpty() ? std::optional<QString>(remembered) : sheetNotes.takeFirst();
    }
    void printWithPreview(QWidget*, QPrinter& printer,
                          const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        if (!previewPdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(previewPdf);
        }
        paint(&printer);
    }

private:
    QString nextFile() { return fileNames.isEmpty() ? QString() : fileNames.takeFirst(); }
};
