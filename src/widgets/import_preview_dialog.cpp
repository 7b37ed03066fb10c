/*
 * Shows the channels before and after an import in two tables and lets the user pick how the list
 * goes in. Both outcomes arrive ready-made in the ImportPreview, so switching the choice only
 * picks another table and summary and fills the grids again. The radio buttons hold the choice: a
 * toggle runs showResult, and choice() reads them back once the dialog has closed. The preview is
 * kept by reference and read at each toggle, so the caller's object must outlive the dialog.
 */
#include "import_preview_dialog.h"

#include "model/channel_row_values.h"
#include "model/channel_texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace k39 {

namespace {

// The cells a preview shows of each channel, in grid order.
constexpr int kShownCells[] = {ChannelTable::RxFrequency, ChannelTable::RxTone,
                               ChannelTable::TxFrequency, ChannelTable::TxTone,
                               ChannelTable::Power,       ChannelTable::Bandwidth};
const QColor kChangedRow{255, 236, 150};

// Compares what channelValues gives for the row, not the texts fillTable puts into the cells. Rows
// count from 1 here, as they do in fillTable.
bool rowChanged(const ChannelTable& a, const ChannelTable& b, int row)
{
    return channelValues(a, row) != channelValues(b, row);
}

// Can be called again on a filled table: setItem deletes the item it replaces, and the new items
// start without a background, so a row that no longer differs loses its mark. Channel rows count
// from 1 and table rows from 0, hence the row - 1.
void fillTable(QTableWidget& table, const ChannelTable& channels, const ChannelTable& other)
{
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        const bool changed = rowChanged(channels, other, row);
        // A changed channel 3 reads "3 *", an unchanged one "3", so the mark does not rest on
        // colour alone.
        auto* number =
            new QTableWidgetItem(changed ? QStringLiteral("%1 *").arg(row) : QString::number(row));
        table.setItem(row - 1, 0, number);
        int column = 1;
        for (int cell : kShownCells)
            table.setItem(row - 1, column++,
                          new QTableWidgetItem(channelCellText(channels, row, cell)));
        // Runs after the whole row is set, because item() returns null for a cell that has no item
        // yet.
        for (int c = 0; c < table.columnCount(); ++c) {
            table.item(row - 1, c)->setTextAlignment(Qt::AlignCenter);
            if (changed)
                table.item(row - 1, c)->setBackground(kChangedRow);
        }
    }
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const ImportPreview& preview, QWidget* parent)
    : QDialog(parent), preview_(preview)
{
    setObjectName(QStringLiteral("importPreviewDialog"));
    setWindowTitle(tr("Import CSV"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("What %1 does to the channels (changed rows are marked *):").arg(preview.listName),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* sides = new QGridLayout;
    todayTable_ = newTable(QStringLiteral("todayTable"));
    resultTable_ = newTable(QStringLiteral("resultTable"));
    sides->addWidget(new QLabel(tr("Today"), this), 0, 0);
    sides->addWidget(new QLabel(tr("After the import"), this), 0, 1);
    sides->addWidget(todayTable_, 1, 0);
    sides->addWidget(resultTable_, 1, 1);
    layout->addLayout(sides);
    replace_ = new QRadioButton(tr("Replace the channel list"), this);
    replace_->setObjectName(QStringLiteral("replaceChoice"));
    add_ = new QRadioButton(tr("Add to the empty channels"), this);
    add_->setObjectName(QStringLiteral("addChoice"));
    // With nothing to add, the button stays visible but disabled, and setChoice relies on that
    // state to refuse AddToEmpty.
    add_->setEnabled(preview.canAdd);
    if (!preview.canAdd)
        add_->setToolTip(tr("No channel of the list finds an empty channel."));
    // Checked before toggled is connected, so showResult cannot run while summary_ is still unset;
    // the call at the end of the constructor does the first fill.
    replace_->setChecked(true);
    layout->addWidget(replace_);
    layout->addWidget(add_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("importSummary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    if (!preview.details.isEmpty()) {
        auto* details = new QPlainTextEdit(preview.details, this);
        details->setObjectName(QStringLiteral("importDetails"));
        details->setReadOnly(true);
        // At most about six lines of text, so a long list of rows scrolls here instead of
        // stretching the dialog.
        details->setMaximumHeight(fontMetrics().height() * 6);
        layout->addWidget(details);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One connection covers both directions: the two buttons share a parent and exclude each
    // other, so checking add_ unchecks replace_ and toggles it too.
    connect(replace_, &QRadioButton::toggled, this, &ImportPreviewDialog::showResult);
    fillTable(*todayTable_, preview.today, preview.replaced);
    showResult();
}

// One column for the channel number plus the six of kShownCells makes seven. The headers follow
// the same order as the cells fillTable writes, so a change to kShownCells reaches both.
QTableWidget* ImportPreviewDialog::newTable(const QString& objectName)
{
    auto* table = new QTableWidget(ChannelTable::kRows, 1 + int(std::size(kShownCells)), this);
    table->setObjectName(objectName);
    QStringList headers{channelColumnHeader(0)};
    for (const int cell : kShownCells)
        headers << channelColumnHeader(cell);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // All 16 channels in view, side by side, without scrolling.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

ImportChoice ImportPreviewDialog::choice() const
{
    return add_->isChecked() ? ImportChoice::AddToEmpty : ImportChoice::Replace;
}

// AddToEmpty falls back to Replace when the add button is disabled. If the checked button changes,
// its toggled signal refreshes the tables and the summary.
void ImportPreviewDialog::setChoice(ImportChoice choice)
{
    (choice == ImportChoice::AddToEmpty && add_->isEnabled() ? add_ : replace_)->setChecked(true);
}

// Today's table is refilled as well, since its marks depend on the result it is compared with: a
// channel that replacing would change but adding would leave alone is marked in the first case
// only.
void ImportPreviewDialog::showResult()
{
    const bool adding = choice() == ImportChoice::AddToEmpty;
    const ChannelTable& result = adding ? preview_.added : preview_.replaced;
    fillTable(*resultTable_, result, preview_.today);
    fillTable(*todayTable_, preview_.today, result);
    summary_->setText(
        (adding ? preview_.addSummary : preview_.replaceSummary).join(QLatin1Char('\n')));
}

} // namespace k39
