/*
 * Answers the grid's queries from the channels it shows and writes edits back into them, keeping
 * no cell texts of its own. An edit enters through setData, which changes the channels first and
 * only then emits dataChanged, so a view that asks again gets the stored, perhaps altered, value.
 * Three row or cell states compete for the background: a temporary mark, a licence hint and the
 * stripe of even channels. The mark is shared by setData, data and a single-shot timer that
 * removes it. Code that changes the channels from outside has to call channelsChanged itself.
 */
#include "channel_table_model.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_choices.h"
#include "model/channel_texts.h"
#include "model/channel_row_values.h"
#include "model/channels.h"
#include "model/frequency_text.h"
#include "model/words.h"

#include <QColor>
#include <QTimer>

namespace k39 {

namespace {

// Every second channel row is tinted in the channel columns.
const QColor kEvenChannelBackground{243, 222, 192};
// A channel that breaks a licence-free service's rule.
const QColor kLicenceHintBackground{255, 190, 190};
// A cell k39 changed from what was typed.
const QColor kMarkedBackground{255, 200, 120};

} // namespace

ChannelTableModel::ChannelTableModel(Document& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), shown_(document), unmark_(new QTimer(this))
{
    unmark_->setSingleShot(true);
    unmark_->setInterval(kMarkMilliseconds);
    // An invalid index clears the mark: markCell repaints the old cell and leaves the timer
    // stopped.
    connect(unmark_, &QTimer::timeout, this, [this] { markCell(QModelIndex()); });
}

// At most one cell is marked, so marking a second one first unmarks and repaints the previous one.
void ChannelTableModel::markCell(const QModelIndex& index)
{
    // Copied before marked_ is overwritten, since the old cell needs a repaint as well.
    const QModelIndex previous = marked_;
    marked_ = index;
    if (previous.isValid())
        Q_EMIT dataChanged(previous, previous, {Qt::BackgroundRole});
    if (index.isValid()) {
        Q_EMIT dataChanged(index, index, {Qt::BackgroundRole});
        // Starting a running timer begins its interval anew, so a cell marked 2 seconds after
        // another still gets its full 3000 ms.
        unmark_->start();
    }
}

QString ChannelTableModel::columnName(int column)
{
    return channelColumnName(column);
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : ChannelTable::kRows;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index))
        return {};
    const int channel = channelOf(index);
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QString::number(channel);
        return channelCellText(shown_.table(), channel, index.column());
    case Qt::EditRole:
        return editValue(index);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // The order sets the priority: the mark covers a licence hint, and a hint covers the
        // stripe.
        if (index == marked_)
            return kMarkedBackground;
        if (licenceRegion_ != LicenceRegion::None && !hintsText(channel).isEmpty())
            return kLicenceHintBackground;
        // Channel 2, which is model row 1, is the first striped one; column 0 keeps the view's own
        // background.
        if (index.column() > 0 && channel % 2 == 0)
            return kEvenChannelBackground;
        return {};
    case Qt::ToolTipRole:
        if (licenceRegion_ != LicenceRegion::None) {
            if (const QString hints = hintsText(channel); !hints.isEmpty())
                return hints;
        }
        return {};
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // The two tone columns share their header text; the tip tells them apart.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) {
        if (section == ChannelTable::RxTone)
            return tr("Receive tone");
        if (section == ChannelTable::TxTone)
            return tr("Transmit tone");
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    // The same shift as in channelOf: section 0 is channel 1.
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const QString text = headerText(section);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString ChannelTableModel::headerText(int section)
{
    return channelColumnHeader(section);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const
{
    // The channel-number column is fixed: the cursor never enters it.
    if (!index.isValid() || !checkIndex(index) || index.column() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Frequencies and tones are returned as they are held, while the other columns end at cellChoice.
// An empty channel still has its number in column 0 but gives an invalid value elsewhere.
QVariant ChannelTableModel::editValue(const QModelIndex& index) const
{
    const int channel = channelOf(index);
    const std::optional<ChannelValues>& values = shown_.channel(channel);
    if (index.column() == 0)
        return channel;
    if (!values)
        return {};
    switch (index.column()) {
    case ChannelTable::RxFrequency:
        return frequencytext::gridText(values->rxUnits);
    case ChannelTable::TxFrequency:
        return values->txUnits ? QVariant(frequencytext::gridText(*values->txUnits)) : QVariant();
    case ChannelTable::RxTone:
    case ChannelTable::TxTone: {
        const Tone& tone = index.column() == ChannelTable::RxTone ? values->rxTone : values->txTone;
        return tone.kind == Tone::Kind::Blank ? QVariant() : QVariant::fromValue(tone);
    }
    // A kept value here takes precedence over cellChoice: the editor then gets no entry.
    case ChannelTable::BusyLock:
        if (values->kept.busyLock)
            return {};
        break;
    case ChannelTable::ScanAdd:
        if (values->kept.scanAdd)
            return {};
        break;
    default:
        break;
    }
    const std::optional<int> entry = cellChoice(*values, index.column());
    return entry ? QVariant(*entry) : QVariant();
}

// Emits nothing; setData does that afterwards. The type of the value decides the path: a QString
// is parsed as cell text on a copy of the table, anything else changes the channel's values
// directly.
void ChannelTableModel::setValue(int channel, int column, const QVariant& value)
{
    // Texts are words or typed tones (a paste, a test): read as the grid reads them.
    if (value.typeId() == QMetaType::QString) {
        ChannelTable table = shown_.table();
        setChannelCellText(table, channel, column, value.toString());
        shown_.setTable(table);
        return;
    }
    std::optional<ChannelValues> values = shown_.channel(channel);
    // Without values there is no channel to put a tone or choice into, so the value is dropped.
    if (!values)
        return;
    if (column == ChannelTable::RxTone || column == ChannelTable::TxTone) {
        // No tone chosen: the cell shows no text, as an empty typed tone does.
        const Tone tone = value.canConvert<Tone>() ? value.value<Tone>() : Tone::blank();
        (column == ChannelTable::RxTone ? values->rxTone : values->txTone) = tone;
    } else {
        // The validity test matters because toInt() of an invalid QVariant is 0, which would pass
        // for a real entry.
        setCellChoice(*values, column,
                      value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt);
    }
    shown_.setChannel(channel, values);
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index) || index.column() == 0)
        return false;
    const int channel = channelOf(index);
    const QString text = value.toString();
    const bool frequency =
        index.column() == ChannelTable::RxFrequency || index.column() == ChannelTable::TxFrequency;
    // Decided before the write, because afterwards the cell holds only the adjusted text. An empty
    // text never counts as clamped.
    const bool clamped = frequency && !text.isEmpty() &&
                         frequencytext::typedTextOutsideBand(text, document_.bandLimits);
    ChannelTable table = shown_.table();
    switch (index.column()) {
    case ChannelTable::RxFrequency:
        table.setChannelRx(channel, text, document_.bandLimits);
        shown_.setTable(table);
        // An rx edit can also change the cells to its right, so the signal spans the columns from
        // here to the scrambler.
        Q_EMIT dataChanged(index, index.siblingAtColumn(ChannelTable::Scrambler));
        break;
    case ChannelTable::TxFrequency:
        table.setChannelTx(channel, text, document_.bandLimits);
        shown_.setTable(table);
        // The tx tone is included because it depends on there being a tx frequency.
        Q_EMIT dataChanged(index, index.siblingAtColumn(ChannelTable::TxTone));
        break;
    default:
        setValue(channel, index.column(), value);
        Q_EMIT dataChanged(index, index);
        break;
    }
    // Any cell can make or mend a broken rule of the whole row.
    if (licenceRegion_ != LicenceRegion::None)
        Q_EMIT dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(kColumns - 1),
                           {Qt::BackgroundRole, Qt::ToolTipRole});
    // A tx frequency needs an rx frequency: nothing is stored without one.
    const QString stored = data(index, Qt::DisplayRole).toString();
    // Reading the text back shows whether the write left anything in the cell; if it stayed empty,
    // there is nothing to mark or report.
    if (clamped && !stored.isEmpty()) {
        markCell(index);
        Q_EMIT frequencyClamped(text, stored);
    }
    return true;
}

void ChannelTableModel::setLicenceRegion(LicenceRegion region)
{
    licenceRegion_ = region;
    // The region affects both tint and tooltip of any row, so the whole grid is redrawn.
    channelsChanged();
}

// Empty when the channel is empty or breaks no rule, which data uses as its test for the tint.
// Otherwise there is one line per broken rule and the reminder last, so two hints give three
// lines.
QString ChannelTableModel::hintsText(int channel) const
{
    const std::optional<ChannelValues> values = channelValues(shown_.table(), channel);
    if (!values)
        return QString();
    const QList<LicenceHint> hints = licenceHints(*values, licenceRegion_);
    if (hints.isEmpty())
        return QString();
    QStringList lines;
    for (const LicenceHint& hint : hints)
        lines << licenceHintText(hint, licenceRegion_);
    // Added only after the check for no hints; placed earlier, it would make every filled channel
    // look like a rule breaker.
    lines << outputPowerReminder();
    return lines.join(QLatin1Char('\n'));
}

void ChannelTableModel::channelsChanged()
{
    // No roles are listed, which tells views that any of them may have changed, including text,
    // tint and tooltip.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void ChannelTableModel::headerChanged()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

} // namespace k39
