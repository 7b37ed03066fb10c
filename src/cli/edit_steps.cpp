/*
 * Turns the edit options into steps and carries them out on a Document. editStepsInOrder pairs the
 * options in the raw arguments with their parsed values; applyEditStep then handles one step at a
 * time, so a step sees the channels as the steps before it left them. A --set step is first turned
 * into a list of setters, which are then run on the channels of its range, while the other kinds
 * hand their numbers to channelrows. Input that does not fit ends in fail(), which throws a
 * CliError naming the option and its text.
 */
#include "edit_steps.h"

#include "command.h"

#include "model/bands.h"
#include "model/channel_rows.h"
#include "model/document.h"
#include "model/frequency.h"
#include "model/frequency_text.h"
#include "model/tones.h"

#include <array>
#include <functional>

namespace k39::cli {

namespace {

using Kind = EditStep::Kind;

// The attribute lets onOff and fieldSetter end in a call to this instead of a return. kOptions is
// indexed by the step's kind, so its order must be that of the Kind enumerators.
[[noreturn]] void fail(const EditStep& step, const QString& why)
{
    static const char* const kOptions[] = {"--set", "--move", "--insert", "--delete", "--sort"};
    throw CliError(QStringLiteral("%1 \"%2\": %3")
                       .arg(QLatin1String(kOptions[int(step.kind)]), step.text, why));
}

int channelNumber(const EditStep& step, const QString& text)
{
    bool ok = false;
    const int channel = text.trimmed().toInt(&ok);
    if (!ok || channel < 1 || channel > ChannelTable::kRows)
        fail(step, CliText::tr("\"%1\" is not a channel from 1 to 16.").arg(text));
    return channel;
}

// N, N-M or all.
QList<int> channelRange(const EditStep& step, const QString& text)
{
    if (text.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return channelRange(step, QStringLiteral("1-16"));
    // A single number gives one part, so first() and last() are the same entry: "5" becomes 5 to
    // 5, and "3-5" gives 3, 4, 5. An empty text still gives one empty part, which channelNumber
    // refuses.
    const QStringList ends = text.split(QLatin1Char('-'));
    if (ends.size() > 2)
        fail(step, CliText::tr("\"%1\" is not a channel range (N, N-M or all).").arg(text));
    const int first = channelNumber(step, ends.first());
    const int last = channelNumber(step, ends.last());
    if (last < first)
        fail(step, CliText::tr("The range \"%1\" runs backwards.").arg(text));
    QList<int> channels;
    for (int channel = first; channel <= last; ++channel)
        channels << channel;
    return channels;
}

bool onOff(const EditStep& step, const QString& field, const QString& value, const char* on,
           const char* off)
{
    if (value.compare(QLatin1String(on), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String(off), Qt::CaseInsensitive) == 0)
        return false;
    fail(step, CliText::tr("%1 takes %2 or %3, not \"%4\".")
                   .arg(field, QLatin1String(on), QLatin1String(off), value));
}

qint64 typedFrequency(const EditStep& step, const QString& field, const QString& value,
                      const BandLimits& band)
{
    // The value is read twice: this first reading is only tested against the band, and the second
    // one below gives the number that goes into the channel. The test comes first, so a frequency
    // outside the band is never converted.
    const std::optional<qint64> hz = frequencytext::fromDocumentText(value);
    if (!hz || !isInBand(*hz, band))
        fail(step, CliText::tr("%1=%2 is no frequency of the band %3-%4MHz.")
                       .arg(field, value)
                       .arg(band.lowerMHz)
                       .arg(band.upperMHz));
    return frequencytext::fromTypedText(value, band);
}

Tone tone(const EditStep& step, const QString& field, const QString& value)
{
    const std::optional<Tone> parsed = tonetext::fromDocumentText(value.trimmed());
    if (!parsed)
        fail(step,
             CliText::tr("%1=%2 is no tone the radio holds (off, 88.5, D023N).").arg(field, value));
    return *parsed;
}

using FieldSetter = std::function<void(ChannelValues&)>;

// One FIELD=VALUE as a change of a channel's values.
FieldSetter fieldSetter(const EditStep& step, const QString& assignment, const BandLimits& band)
{
    // The split is at the first =. Without one, left(-1) and mid(0) both give the whole text,
    // which does no harm because the check below refuses it. The value is converted here, and the
    // returned setter only stores it.
    const int equals = assignment.indexOf(QLatin1Char('='));
    const QString field = assignment.left(equals).trimmed().toLower();
    const QString value = assignment.mid(equals + 1).trimmed();
    if (equals < 0)
        fail(step, CliText::tr("\"%1\" is not FIELD=VALUE.").arg(assignment));
    if (field == QLatin1String("rx")) {
        const qint64 units = typedFrequency(step, field, value, band);
        return [units](ChannelValues& v) { v.rxUnits = units; };
    }
    if (field == QLatin1String("tx")) {
        if (value.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
            return [](ChannelValues& v) {
                // A channel that does not transmit has no transmit frequency and a blank tone, so
                // both change together.
                v.txUnits.reset();
                v.txTone = Tone::blank();
            };
        const qint64 units = typedFrequency(step, field, value, band);
        return [units](ChannelValues& v) {
            // Giving a frequency to such a channel replaces the blank tone with a default Tone. A
            // tone that is already set stays.
            if (v.txTone.kind == Tone::Kind::Blank)
                v.txTone = Tone{};
            v.txUnits = units;
        };
    }
    if (field == QLatin1String("rxtone")) {
        const Tone t = tone(step, field, value);
        return [t](ChannelValues& v) { v.rxTone = t; };
    }
    if (field == QLatin1String("txtone")) {
        const Tone t = tone(step, field, value);
        return [t](ChannelValues& v) {
            // Without a transmit frequency the tone is left alone, so the blank tone set by tx=off
            // stays in place.
            if (v.txUnits)
                v.txTone = t;
        };
    }
    if (field == QLatin1String("power")) {
        const bool high = onOff(step, field, value, "high", "low");
        return [high](ChannelValues& v) { v.power = high ? Power::High : Power::Low; };
    }
    if (field == QLatin1String("bandwidth")) {
        const bool wide = onOff(step, field, value, "wide", "narrow");
        return
            [wide](ChannelValues& v) { v.bandwidth = wide ? Bandwidth::Wide : Bandwidth::Narrow; };
    }
    if (field == QLatin1String("busylock")) {
        const bool on = onOff(step, field, value, "on", "off");
        return [on](ChannelValues& v) {
            v.busyLock = on;
            v.kept.busyLock = false;
        };
    }
    if (field == QLatin1String("scan")) {
        const bool on = onOff(step, field, value, "on", "off");
        return [on](ChannelValues& v) {
            v.scanAdd = on;
            v.kept.scanAdd = false;
        };
    }
    if (field == QLatin1String("scrambler")) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok || number < 0 || number > 7)
            fail(step, CliText::tr("scrambler takes 0 to 7, not \"%1\".").arg(value));
        return [number](ChannelValues& v) { v.scrambler = number; };
    }
    fail(step, CliText::tr("\"%1\" is no field (rx, tx, rxtone, txtone, power, bandwidth, "
                           "busylock, scan, scrambler).")
                   .arg(field));
}

QStringList applySet(Document& document, const EditStep& step)
{
    // In "3-8:power=low,bandwidth=narrow" the first colon is at index 3: the left part gives
    // channels 3 to 8, and the rest splits into two assignments, hence two setters.
    const int colon = step.text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        fail(step, CliText::tr("give RANGE:FIELD=VALUE, for example 3-8:power=low."));
    const QList<int> channels = channelRange(step, step.text.left(colon));
    QList<FieldSetter> setters;
    QStringList fields;
    for (const QString& assignment : step.text.mid(colon + 1).split(QLatin1Char(','))) {
        // The setters are built once, before the channel loop, so a mistake in the last assignment
        // stops the step before its first channel is changed.
        setters << fieldSetter(step, assignment, document.bandLimits);
        fields << assignment.section(QLatin1Char('='), 0, 0).trimmed().toLower();
    }
    QList<int> leftEmpty;
    for (int channel : channels) {
        std::optional<ChannelValues> values = document.channel(channel);
        // An empty channel needs a receive frequency to come into being. With "3-5:power=low" and
        // only channel 4 empty, 3 and 5 change and 4 ends up in the note below.
        const bool fresh = !values;
        if (fresh && !fields.contains(QLatin1String("rx"))) {
            leftEmpty << channel;
            continue;
        }
        if (fresh)
            values = ChannelValues{};
        for (const FieldSetter& set : setters)
            set(*values);
        // tx=off also counts as giving tx, so such a new channel stays without a transmit
        // frequency.
        if (fresh && !fields.contains(QLatin1String("tx")))
            values->txUnits = values->rxUnits; // a new channel transmits where it receives
        document.setChannel(channel, values);
    }
    if (leftEmpty.isEmpty())
        return {};
    QStringList numbers;
    for (int channel : leftEmpty)
        numbers << QString::number(channel);
    return {CliText::tr("--set \"%1\": channels %2 are empty and stay so (rx= makes a channel).")
                .arg(step.text, numbers.join(QStringLiteral(", ")))};
}

void applyMove(Document& document, const EditStep& step)
{
    const QStringList parts = step.text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        fail(step, CliText::tr("give FROM:TO, for example 12:2 or 3-5:10."));
    // "3-5:10" gives the block 3, 4, 5 and the target 10. An empty result from moveChannels is
    // taken to mean that the block does not fit there.
    const QList<int> block = channelRange(step, parts.first());
    const int to = channelNumber(step, parts.last());
    if (channelrows::moveChannels(document.image, block, to).isEmpty())
        fail(step,
             CliText::tr("%1 channels do not fit from channel %2 on.").arg(block.size()).arg(to));
}

} // namespace

QList<EditStep> editStepsInOrder(const QStringList& arguments, const QStringList& setValues,
                                 const QStringList& moveValues, const QStringList& insertValues,
                                 const QStringList& deleteValues)
{
    struct Source {
        QString name;
        Kind kind;
        const QStringList* values;
        int next = 0;
    };
    // --sort takes no value, so its null list marks it as a step with an empty text.
    std::array<Source, 5> sources{{{QStringLiteral("set"), Kind::Set, &setValues},
                                   {QStringLiteral("move"), Kind::Move, &moveValues},
                                   {QStringLiteral("insert"), Kind::Insert, &insertValues},
                                   {QStringLiteral("delete"), Kind::Delete, &deleteValues},
                                   {QStringLiteral("sort"), Kind::Sort, nullptr}}};
    QList<EditStep> steps;
    for (const QString& argument : arguments) {
        // Past -- the parser treats everything as positional, so nothing there is an option.
        if (argument == QLatin1String("--"))
            break;
        for (Source& source : sources) {
            const QString option = QStringLiteral("--") + source.name;
            // Matches --set as well as --set=VALUE; asking for the = keeps a longer name with the
            // same start from matching. For "--set A --sort --set B" the steps are set A, sort,
            // set B, and next for set goes from 0 to 2.
            if (argument != option && !argument.startsWith(option + QLatin1Char('=')))
                continue;
            if (!source.values)
                steps << EditStep{source.kind, QString()};
            else if (source.next < source.values->size())
                steps << EditStep{source.kind, source.values->at(source.next++)};
        }
    }
    return steps;
}

QStringList applyEditStep(Document& document, const EditStep& step)
{
    switch (step.kind) {
    case Kind::Set:
        return applySet(document, step);
    case Kind::Move:
        applyMove(document, step);
        break;
    case Kind::Insert:
        if (!channelrows::insertChannel(document.image, channelNumber(step, step.text)))
            fail(step, CliText::tr("channel 16 is in use; delete it or move it first."));
        break;
    case Kind::Delete:
        channelrows::deleteChannel(document.image, channelNumber(step, step.text));
        break;
    case Kind::Sort:
        channelrows::sortByReceiveFrequency(document.image);
        break;
    }
    // Only --set can have notes to give; the other kinds end here with an empty list.
    return {};
}

} // namespace k39::cli
