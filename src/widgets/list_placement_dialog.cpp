/*
 * Asks which rows of a channel list go into the radio's channels and turns the answer into
 * CsvImportOptions. Three radio buttons hold the choice, and a text field holds the range that
 * belongs to the third. Each change of the text or of the range button runs updateOk, which lets
 * OK through only when options() can express the choice. The caller runs the dialog first and
 * reads options() after it is accepted.
 */
#include "list_placement_dialog.h"

#include "model/channels.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace k39 {

ListPlacementDialog::ListPlacementDialog(int lowestLocation, int highestLocation, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("listPlacementDialog"));
    setWindowTitle(tr("Import CSV"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(tr("The list's Locations run from %1 to %2; the radio's channels "
                                   "are 1 to 16. Which rows go into the channels?")
                                    .arg(lowestLocation)
                                    .arg(highestLocation),
                                this);
    question->setWordWrap(true);
    layout->addWidget(question);
    byLocation_ = new QRadioButton(tr("By Location: the rows of Locations 1 to 16"), this);
    inOrder_ = new QRadioButton(tr("The first rows that fit, from channel 1 on"), this);
    byRange_ = new QRadioButton(tr("The rows of these Locations, from channel 1 on:"), this);
    // Proposes as many Locations as there are channels: a list from 21 to 60 gives "21-36", one
    // from 0 to 10 gives "0-10". Starting no lower than 0 keeps a minus sign out of the text,
    // which range() splits at "-".
    const int first = std::max(lowestLocation, 0);
    const int last = std::min(highestLocation, first + ChannelTable::kRows - 1);
    rangeEdit_ = new QLineEdit(QStringLiteral("%1-%2").arg(first).arg(last), this);
    rangeEdit_->setObjectName(QStringLiteral("locationRangeEdit"));
    for (QWidget* widget : {static_cast<QWidget*>(byLocation_), static_cast<QWidget*>(inOrder_),
                            static_cast<QWidget*>(byRange_), static_cast<QWidget*>(rangeEdit_)})
        layout->addWidget(widget);
    // A list from 21 to 60 has no row for channels 1 to 16, so By Location would import nothing
    // and the range is chosen instead.
    const bool noneFits = lowestLocation > ChannelTable::kRows || highestLocation < 1;
    (noneFits ? byRange_ : byLocation_)->setChecked(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(rangeEdit_, &QLineEdit::textChanged, this, &ListPlacementDialog::updateOk);
    connect(byRange_, &QRadioButton::toggled, this, &ListPlacementDialog::updateOk);
    // textEdited reports the user's typing but not setText, so typing a range also selects its
    // button.
    connect(rangeEdit_, &QLineEdit::textEdited, this, [this] { byRange_->setChecked(true); });
    // The choices first, the range right after its own choice, then the buttons; the
    // keyboard starts on the chosen choice.
    setTabOrder(byLocation_, inOrder_);
    setTabOrder(inOrder_, byRange_);
    setTabOrder(byRange_, rangeEdit_);
    setTabOrder(rangeEdit_, buttons_);
    (noneFits ? byRange_ : byLocation_)->setFocus();
    // The buttons were checked before the signals were connected, so the first state of OK is set
    // here.
    updateOk();
}

// Reads "21-36" or "21 - 36" as 21 and 36. A single number, a third part, letters or a last below
// the first give nothing; value() returns an empty string for a missing part, which fails to
// convert.
std::optional<std::pair<int, int>> ListPlacementDialog::range() const
{
    const QStringList parts = rangeEdit_->text().trimmed().split(QLatin1Char('-'));
    bool firstOk = false;
    bool lastOk = false;
    const int first = parts.value(0).trimmed().toInt(&firstOk);
    const int last = parts.value(1).trimmed().toInt(&lastOk);
    if (parts.size() != 2 || !firstOk || !lastOk || first < 0 || last < first)
        return std::nullopt;
    return std::make_pair(first, last);
}

// An unreadable range blocks OK only while its own button is checked.
void ListPlacementDialog::updateOk()
{
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!byRange_->isChecked() || range());
}

CsvImportOptions ListPlacementDialog::options() const
{
    if (byRange_->isChecked() && range())
        return {CsvPlacement::LocationRange, range()->first, range()->second, false};
    if (inOrder_->isChecked())
        return {CsvPlacement::InFileOrder, 0, 0, false};
    // By Location is expressed by the default options.
    return {};
}

} // namespace k39
