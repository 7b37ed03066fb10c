#pragma once

#include <QtGlobal>

#include <array>

namespace k39 {

struct AppState;

// What an undoable edit of the channels or the band can change, free of the display
// language: the channel records and scan-add bits as a commit of the channel table would
// store them, and the band (its index and the image bytes that record it). The band
// limits are not kept: the advanced window may change them on their own, and a band that
// an undo brings back takes its limits from the band table, as a band change does.
// The channel table is working in the current language's words, so a snapshot keeps the
// encoded form; an undo after a language switch shows the channels in the new words.
class EditSnapshot
{
public:
    static EditSnapshot capture(const AppState& state);

    // Changes `state` from `from` to `to`: every byte and band value in which the two
    // differ takes its value in `to`; everything else keeps its current value, so
    // changes made meanwhile outside the edit (settings, tuning, messages) stay. The
    // channel table is committed into the image first and decoded again afterwards.
    static void apply(AppState& state, const EditSnapshot& from, const EditSnapshot& to);

    bool sameBand(const EditSnapshot& other) const { return band_ == other.band_; }
    bool operator==(const EditSnapshot& other) const
    {
        return bytes_ == other.bytes_ && band_ == other.band_;
    }
    bool operator!=(const EditSnapshot& other) const { return !(*this == other); }

    // Channel records, scan-add bits, band marker and band code.
    static constexpr int kBytes = 256 + 2 + 1 + 1;

private:
    struct Band {
        quint8 index = 0;
        quint8 confirmed = 0;
        bool operator==(const Band& other) const
        {
            return index == other.index && confirmed == other.confirmed;
        }
    };

    std::array<quint8, kBytes> bytes_{};
    Band band_;
};

} // namespace k39
