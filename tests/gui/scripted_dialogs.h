#pragma once

#include "mainwindow/user_dialogs.h"

#include <QList>
#include <QString>

// Answers message boxes and file dialogs from a script and records what was shown.
class ScriptedDialogs : public k39::UserDialogs
{
public:
    struct Shown {
        QString title;
        QString text;
    };

    QList<QMessageBox::StandardButton> answers;
    QList<QString> fileNames;
    QList<Shown> shown;

    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton fallback) override
    {
        shown.append({title, text});
        return answers.isEmpty() ? fallback : answers.takeFirst();
    }
    void tell(QWidget*, QMessageBox::Icon, const QString& title, const QString& text) override
    {
        shown.append({title, text});
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return nextFile(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return nextFile(); }

private:
    QString nextFile() { return fileNames.isEmpty() ? QString() : fileNames.takeFirst(); }
};
