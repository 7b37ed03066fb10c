/*
 * Asks for a first frequency and a step and enables OK only while both can be used. A change in
 * any of the fields runs updateOk, which calls values; values parses the start, tests it against
 * the band and takes the step from stepUnits. The same check therefore decides the button, the
 * hint and what ask returns. The fields are read in MHz and kHz, the results are in 10 Hz units.
 */
#include "fill_frequencies_dialog.h"

#include "model/bands.h"
#include "model/frequency.h"
#include "model/frequency_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace k39 {

namespace {

constexpr qint64 kUnitsPerKHz = 100; // 10 Hz units
constexpr int kTypedStep = 2; // the step list's entry that takes a typed step

// A frequency in MHz or a step in kHz as typed: digits with one "." or "," at most.
std::optional<double> typedNumber(const QString& text)
{
    // At least one digit must come before the separator and at most five after it: "446", "446."
    // and "12,5" pass, ".5" and "-3" do not.
    static const QRegularExpression kNumber(QStringLiteral(R"(^\s*\d{1,4}([.,]\d{0,5})?\s*$)"));
    if (!kNumber.match(text).hasMatch())
        return std::nullopt;
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    return plain.toDouble();
}

} // namespace

// The limits are kept by reference, so `band` has to outlive the dialog.
FillFrequenciesDialog::FillFrequenciesDialog(const BandLimits& band, QWidget* parent)
    : QDialog(parent), band_(band), start_(new QLineEdit(this)), step_(new QComboBox(this)),
      typedStep_(new QLineEdit(this)), problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("fillFrequenciesDialog"));
    setWindowTitle(tr("Fill Frequencies"));
    start_->setObjectName(QStringLiteral("startEdit"));
    step_->setObjectName(QStringLiteral("stepChoice"));
    typedStep_->setObjectName(QStringLiteral("typedStepEdit"));
    step_->addItems({tr("12.5 kHz"), tr("25 kHz"), tr("Other (kHz)")});
    // A filled combo box starts on its first entry, 12.5 kHz, so the typed step is not in use yet.
    typedStep_->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(tr("First receive frequency (MHz):"), start_);
    form->addRow(tr("Step:"), step_);
    form->addRow(QString(), typedStep_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The selected channels get receive frequencies from the "
                                    "first one on; transmit follows receive, a channel with "
                                    "an offset keeps it."),
                                 this));
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(start_, &QLineEdit::textChanged, this, &FillFrequenciesDialog::updateOk);
    connect(typedStep_, &QLineEdit::textChanged, this, &FillFrequenciesDialog::updateOk);
    connect(step_, &QComboBox::currentIndexChanged, this, [this](int index) {
        typedStep_->setEnabled(index == kTypedStep);
        updateOk();
    });
    // No signal has fired so far; this call disables OK while the first frequency is empty.
    updateOk();
}

std::optional<qint64> FillFrequenciesDialog::stepUnits() const
{
    switch (step_->currentIndex()) {
    case 0:
        return 1250;
    case 1:
        return 2500;
    default:
        break;
    }
    const std::optional<double> kHz = typedNumber(typedStep_->text());
    if (!kHz || *kHz <= 0)
        return std::nullopt;
    // Typed 6.25 gives 625 units; 8.33333 gives 833.333, rounded to 833.
    return qRound64(*kHz * kUnitsPerKHz);
}

std::optional<FillFrequencies> FillFrequenciesDialog::values() const
{
    const std::optional<double> mhz = typedNumber(start_->text());
    const std::optional<qint64> step = stepUnits();
    if (!mhz || !step || *mhz < band_.lowerMHz || *mhz > band_.upperMHz)
        return std::nullopt;
    // The parsed number serves the range test alone, in which both band limits are allowed; the
    // start itself is made from the text.
    return FillFrequencies{frequencytext::fromTypedText(start_->text(), band_), *step};
}

void FillFrequenciesDialog::updateOk()
{
    const bool ok = values().has_value();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(ok);
    // An empty start shows no hint, so the dialog does not open with a complaint. When both fields
    // are wrong, the step is named first.
    if (ok || start_->text().isEmpty())
        problem_->clear();
    else if (!stepUnits())
        problem_->setText(tr("Type the step in kHz, for example 6.25."));
    else
        problem_->setText(
            tr("Type a frequency of the band %1-%2MHz.").arg(band_.lowerMHz).arg(band_.upperMHz));
}

std::optional<FillFrequencies> FillFrequenciesDialog::ask(const BandLimits& band, QWidget* parent)
{
    FillFrequenciesDialog dialog(band, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Closing only hides the dialog, so its fields can still be read here.
    return dialog.values();
}

} // namespace k39
