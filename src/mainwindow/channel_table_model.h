#pragma once

#include "model/licence_rules.h"
#include "model/shown_channels.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>

class QTimer;

namespace k39 {

class Document;

// The channel grid's model: a thin view over the channels it shows (which write every
// edit into the document's image at once). Model row r is channel r + 1;
// column 0 shows the channel number, columns 1..9 the channel's cells; the header row is
// the horizontal header. The texts are made here from the channels' values, in the current
// language (channel_texts.h).
class ChannelTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumns = 10;

    explicit ChannelTableModel(Document& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The display role is a cell's text in the current language; the edit role its value:
    // the typed text of a frequency, a Tone, the entry of cellChoices for the choice cells,
    // and an invalid QVariant for a cell that shows no text.
    //
    // An edited cell, written into the image at once. A typed rx frequency goes through the
    // core's setChannelRx (which
    // normalises it and fills a new channel's defaults), a tx frequency through
    // setChannelTx; a tone cell takes a Tone, a choice cell an entry (none: what a text
    // naming no entry means). A text for a tone or choice cell is read as the grid's words.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The channels as the grid shows them; a change of them as a whole is followed by
    // channelsChanged.
    ShownChannels& shownChannels() { return shown_; }
    const ShownChannels& shownChannels() const { return shown_; }
    // The channel table changed as a whole: every cell redrawn.
    void channelsChanged();
    // The header texts changed (language).
    void headerChanged();

    static int channelOf(const QModelIndex& index) { return index.row() + 1; }
    // A column's name where the header alone is ambiguous (the two tone columns share
    // "QT/DQT"): "Rx QT/DQT", "Tx QT/DQT"; otherwise the header text.
    static QString columnName(int column);
    // The header text of a column, in the current language.
    static QString headerText(int section);

    // How long a cell whose typed frequency was moved into the band stays marked.
    static constexpr int kMarkMilliseconds = 3000;
    // The cell marked after such a change, or an invalid index.
    QModelIndex markedCell() const { return marked_; }

    // The region whose licence-free services the rows are checked against: a channel that
    // breaks a rule gets a tint and a tooltip naming the rules.
    void setLicenceRegion(LicenceRegion region);
    LicenceRegion licenceRegion() const { return licenceRegion_; }

Q_SIGNALS:
    // A typed frequency lay outside the band and was set to `stored`, the cell's text now.
    void frequencyClamped(const QString& typed, const QString& stored);

private:
    QString hintsText(int channel) const;
    QVariant editValue(const QModelIndex& index) const;
    void setValue(int channel, int column, const QVariant& value);
    void markCell(const QModelIndex& index);

    Document& document_;
    ShownChannels shown_;
    LicenceRegion licenceRegion_ = LicenceRegion::None;
    QPersistentModelIndex marked_;
    QTimer* unmark_;
};

} // namespace k39
