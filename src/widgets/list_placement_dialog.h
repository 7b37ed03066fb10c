#pragma once

#include "exchange/channel_csv.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QRadioButton;

namespace k39 {

// The choice Import CSV offers when a list's Locations are not all channels of the radio
// (a list numbered from 21 or from 0): by Location, the first rows that fit, or the rows
// of a range of Locations, each filling channels from 1 on.
class ListPlacementDialog : public QDialog
{
    Q_OBJECT

public:
    ListPlacementDialog(int lowestLocation, int highestLocation, QWidget* parent = nullptr);

    CsvImportOptions options() const;

private:
    std::optional<std::pair<int, int>> range() const;
    void updateOk();

    QRadioButton* byLocation_;
    QRadioButton* inOrder_;
    QRadioButton* byRange_;
    QLineEdit* rangeEdit_;
    QDialogButtonBox* buttons_;
};

} // namespace k39
