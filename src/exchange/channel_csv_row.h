#pragma once

#include "channel_csv_header.h"

#include "model/bands.h"
#include "model/channel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace k39::csv {
class ByteRecord;
}

// One row of a channel list read into a channel's values.
namespace k39::csvrow {

// Why a row is not placed, or what was changed in it.
enum class Why {
    OutsideBand,
    ToneMode,
    Mode,
    BadCell,
    LocationOutside,
    AlreadySet,
    PastLastChannel,
    NoFrequency,
    Snapped,
    PowerWord
};

// The first thing in a row the radio cannot hold.
struct Problem {
    Why why = Why::BadCell;
    QString word; // what the reason names: the band, the mode, the column
    QString column; // the column as the list names it
    QString message; // the cell as the list writes it, and the consequence
    bool fatal = false; // the list's columns cannot be read with certainty at all
};

// A value taken otherwise than the list writes it.
struct Change {
    Why why;
    QString column;
    QString message;
};

class RowReader
{
public:
    // `decimalComma`: the list's delimiter is not the comma, so a comma in a number may
    // be its decimal point.
    RowReader(const BandLimits& band, bool decimalComma);
    void setColumns(const csvheader::ColumnMap& map) { map_ = map; }

    // Whether the row gives a receive frequency at all.
    bool programmed(const csv::ByteRecord& record) const;
    // The channel, or nothing and problem().
    std::optional<ChannelValues> read(const csv::ByteRecord& record);
    const Problem& problem() const { return problem_; }
    const QList<Change>& changes() const { return changes_; }

private:
    QString field(csvheader::Role role) const;
    QString number(csvheader::Role role) const;
    bool fail(Why why, const QString& word, csvheader::Role role, const QString& message);
    bool failCell(csvheader::Role role, const QString& message);
    QString bandText() const;

    std::optional<qint64> megahertz(csvheader::Role role);
    std::optional<qint64> bandUnits(csvheader::Role role, qint64 hz,
                                    const std::function<QString()>& outside);
    bool readMode(ChannelValues& values);
    bool readFrequencies(ChannelValues& values);
    std::optional<std::optional<qint64>> transmitUnits(qint64 rxHz, qint64 rxUnits);
    std::optional<std::optional<qint64>> offsetTransmit(qint64 rxHz, const QString& direction,
                                                        bool directionColumn);
    bool readTones(ChannelValues& values);
    bool readToneMode(ChannelValues& values);
    bool readCross(ChannelValues& values);
    std::optional<Tone> ctcss(csvheader::Role role);
    std::optional<Tone> dcs(csvheader::Role role, int side);
    bool readDirectionTones(ChannelValues& values);
    bool readOptions(ChannelValues& values);
    bool readPower(ChannelValues& values);
    bool readComment(ChannelValues& values);

    BandLimits band_;
    bool decimalComma_;
    csvheader::ColumnMap map_;
    const csv::ByteRecord* record_ = nullptr;
    Problem problem_;
    QList<Change> changes_;
};

} // namespace k39::csvrow
