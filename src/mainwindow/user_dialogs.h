#pragma once

#include <QMessageBox>
#include <QString>

// Only pointers to it are passed, so the declaration is enough; QMessageBox needs its full header
// because its nested enums appear in the signatures.
class QWidget;

namespace k39 {

// Every message box and file dialog goes through this interface, so tests can answer them.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    // Returns the button that answers the question, so callers can branch on it; tell is for
    // messages that need no answer.
    virtual QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) = 0;
    virtual void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) = 0;
    // An empty result means the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter) = 0;
};

// The real dialogs.
class QtUserDialogs : public UserDialogs
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
};

} // namespace k39
