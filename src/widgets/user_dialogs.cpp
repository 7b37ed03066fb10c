#include "user_dialogs.h"

#include "list_placement_dialog.h"

#include <QFileDialog>

namespace k39 {

QMessageBox::StandardButton QtUserDialogs::ask(QWidget* parent, QMessageBox::Icon icon,
                                               const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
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

QString QtUserDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtUserDialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                    const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

} // namespace k39
