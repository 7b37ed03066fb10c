/*
 * Fills a channel's transmit and receive tones from whichever of two column layouts the list uses.
 * Mode columns say in which cells each side's tone is found, while direction columns hold the
 * tones themselves. The parsing helpers return nothing once they have recorded the problem, so
 * their callers only pass the failure on. Cells come from the current record, so all of this runs
 * inside read().
 */
#include "channel_csv_row.h"

#include "channel_csv_cells.h"
#include "channel_csv_columns.h"
#include "exchange_text.h"

#include "model/decimal.h"
#include "model/tones.h"

// The tones of a row: a tone mode with its columns (the column set k39 writes), or a tone
// per direction (the other common layout).
namespace k39::csvrow {

using namespace csvheader;

bool RowReader::readTones(ChannelValues& values)
{
    // One direction column is enough to choose that layout; tone mode columns in the same list are
    // then ignored, and a missing partner column reads as empty text.
    return map_.has(RxTone) || map_.has(TxTone) ? readDirectionTones(values) : readToneMode(values);
}

bool RowReader::readDirectionTones(ChannelValues& values)
{
    for (const Role role : {TxTone, RxTone}) {
        const std::optional<Tone> tone = tonetext::fromListWord(number(role)); // "67,0" too
        if (!tone)
            return failCell(
                role, ExchangeText::tr("\"%1\" is not a tone the radio can hold (CTCSS 60.0 to "
                                       "254.1 Hz, or DCS such as D023N or D023I).")
                          .arg(field(role)));
        (role == TxTone ? values.txTone : values.rxTone) = *tone;
    }
    return true;
}

bool RowReader::readToneMode(ChannelValues& values)
{
    const QString written = field(ToneMode);
    const QString mode = written.toLower();
    // A default Tone stands for no tone, so a mode sets only the sides it uses; an empty optional
    // means a helper has failed and already filled problem_.
    std::optional<Tone> tx = Tone{};
    std::optional<Tone> rx = Tone{};
    if (mode == QLatin1String("tone")) {
        tx = ctcss(RToneFreq);
    } else if (mode == QLatin1String("tsql")) {
        tx = rx = ctcss(CToneFreq);
    } else if (mode == QLatin1String("dtcs")) {
        tx = dcs(DtcsCode, 0);
        // One code serves both sides and only the polarity letter can differ; the second call is
        // skipped once the first has failed.
        rx = tx ? dcs(DtcsCode, 1) : std::nullopt;
    } else if (mode == QLatin1String("cross")) {
        if (!readCross(values))
            return false;
        // readCross() has already stored both sides; they are copied back so that the shared
        // assignments at the end write the same tones again.
        tx = values.txTone;
        rx = values.rxTone;
    } else if (!mode.isEmpty()) {
        const std::optional<Tone> tone = tonetext::fromListWord(written);
        if (tone && tone->kind != Tone::Kind::None) {
            // A tone such as "88.5" in the mode column puts the column's meaning in doubt for the
            // whole list, hence fatal, which fail() cannot set.
            problem_ = {Why::BadCell, map_.name[ToneMode], map_.name[ToneMode],
                        ExchangeText::tr("The column \"%1\" holds \"%2\" where k39 reads a "
                                         "tone mode (Tone, TSQL, DTCS or Cross); it cannot "
                                         "tell whether the list means the transmit tone or "
                                         "both. Name the column TxTone or RxTone.")
                            .arg(map_.name[ToneMode], written),
                        true};
            return false;
        }
        return fail(Why::ToneMode, written, ToneMode,
                    ExchangeText::tr("The radio cannot hold the tone mode \"%1\".").arg(written));
    }
    if (!tx || !rx)
        return false;
    values.txTone = *tx;
    values.rxTone = *rx;
    return true;
}

bool RowReader::readCross(ChannelValues& values)
{
    // Transmit stands left of the arrow, receive right: "Tone->DTCS" gives "tone" and "dtcs", and
    // "->Tone" leaves transmit without a tone. An empty cell yields one part and "->" two empty
    // ones; both are refused.
    const QStringList sides = field(CrossMode).toLower().split(QStringLiteral("->"));
    auto known = [](const QString& side) {
        return side.isEmpty() || side == QLatin1String("tone") || side == QLatin1String("dtcs");
    };
    if (sides.size() != 2 || !known(sides[0]) || !known(sides[1]) ||
        (sides[0].isEmpty() && sides[1].isEmpty()))
        return fail(
            Why::ToneMode, QStringLiteral("Cross ") + field(CrossMode), CrossMode,
            ExchangeText::tr("The radio cannot hold the cross mode \"%1\".").arg(field(CrossMode)));
    std::optional<Tone> tx = Tone{};
    std::optional<Tone> rx = Tone{};
    if (sides[0] == QLatin1String("tone"))
        tx = ctcss(RToneFreq);
    else if (sides[0] == QLatin1String("dtcs"))
        tx = dcs(DtcsCode, 0);
    if (!tx)
        return false;
    // Receive has its own cells here: CToneFreq, or RxDtcsCode where the plain DTCS mode reuses
    // DtcsCode.
    if (sides[1] == QLatin1String("tone"))
        rx = ctcss(CToneFreq);
    else if (sides[1] == QLatin1String("dtcs"))
        rx = dcs(RxDtcsCode, 1);
    if (!rx)
        return false;
    values.txTone = *tx;
    values.rxTone = *rx;
    return true;
}

std::optional<Tone> RowReader::ctcss(Role role)
{
    const QString text = number(role);
    const std::optional<int> tenths = tonetext::ctcssFromDocumentText(text);
    if (!tenths || !isHoldable(Tone::ctcss(*tenths))) {
        failCell(role, ExchangeText::tr("The radio cannot hold the tone \"%1\" (60.0 to 254.1 "
                                        "Hz, one decimal).")
                           .arg(text));
        return std::nullopt;
    }
    return Tone::ctcss(*tenths);
}

// A DCS code and the polarity letter at `side` (0 transmit, 1 receive); no polarity is
// normal on both sides.
std::optional<Tone> RowReader::dcs(Role role, int side)
{
    const QString text = field(role);
    if (text.isEmpty()) {
        failCell(role, ExchangeText::tr("%1 is empty, but the row's tone mode needs a DCS "
                                        "code.")
                           .arg(map_.name[role]));
        return std::nullopt;
    }
    // Only digits may reach the conversion, because toInt() would accept a sign, as in "-23".
    if (text.size() > 3 || digitRunEnd(text, 0) != text.size()) {
        failCell(role, ExchangeText::tr("\"%1\" is not a DCS code.").arg(text));
        return std::nullopt;
    }
    bool octal = false;
    // Read in base 8: "023" is 2*8 + 3 = 19, while "089" fails because 8 and 9 are not octal
    // digits.
    const int code = text.toInt(&octal, 8);
    if (!octal) {
        failCell(role,
                 ExchangeText::tr("The radio cannot hold the DCS code %1 (three octal digits).")
                     .arg(text));
        return std::nullopt;
    }
    QString polarity = field(DtcsPolarity).toUpper();
    if (polarity.isEmpty())
        polarity = QStringLiteral("NN");
    // Both letters are checked whichever side is asked for, so at(side) stays in range for 0 and
    // 1. "NR" is normal on transmit and reversed on receive.
    const bool valid = polarity.size() == 2 && QStringLiteral("NR").contains(polarity.at(0)) &&
                       QStringLiteral("NR").contains(polarity.at(1));
    if (!valid) {
        failCell(DtcsPolarity,
                 ExchangeText::tr("\"%1\" is not a DCS polarity (two letters, N or R).")
                     .arg(field(DtcsPolarity)));
        return std::nullopt;
    }
    return Tone::dcs(code, polarity.at(side) == QLatin1Char('R'));
}

} // namespace k39::csvrow
