#pragma once

#include "import_preview.h"

#include <QDialog>

class QLabel;
class QRadioButton;
class QTableWidget;

namespace k39 {

// Today's channels beside those an import would leave, the changed rows marked, with the
// choice between replacing the channel list and adding to its empty channels.
class ImportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportPreviewDialog(const ImportPreview& preview, QWidget* parent = nullptr);

    ImportChoice choice() const;
    void setChoice(ImportChoice choice);

private:
    QTableWidget* newTable(const QString& objectName);
    void showResult();

    const ImportPreview& preview_;
    QTableWidget* todayTable_;
    QTableWidget* resultTable_;
    QRadioButton* replace_;
    QRadioButton* add_;
    QLabel* summary_;
};

} // namespace k39
