#pragma once

#include <QDialog>
#include <QtGlobal>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace k39 {

struct BandLimits;

// What Fill Frequencies fills the selected rows with: a first receive frequency and a
// step, in 10 Hz units.
struct FillFrequencies {
    qint64 startUnits = 0;
    qint64 stepUnits = 0;
};

// Edit › Fill Frequencies: the first frequency (normalised as a typed one) and the step,
// 12.5 kHz, 25 kHz or typed in kHz.
class FillFrequenciesDialog : public QDialog
{
    Q_OBJECT

public:
    FillFrequenciesDialog(const BandLimits& band, QWidget* parent = nullptr);

    // The values, once they are valid; nothing otherwise.
    std::optional<FillFrequencies> values() const;

    // Shows the dialog; nothing on Cancel.
    static std::optional<FillFrequencies> ask(const BandLimits& band, QWidget* parent);

private:
    std::optional<qint64> stepUnits() const;
    void updateOk();

    const BandLimits& band_;
    QLineEdit* start_;
    QComboBox* step_;
    QLineEdit* typedStep_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
};

} // namespace k39
