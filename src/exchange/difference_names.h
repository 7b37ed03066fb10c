#pragma once

#include "image_diff.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace k39 {

// The differences as the user knows what they hold: "channel 1 receive tone", a setting
// by its caption on the settings page, "band limits", "tuning values". Bytes that no
// field accounts for get the name of the part of the memory they lie in. Each name once,
// in the order of the differences.
QStringList differenceNames(const QList<ImageDifference>& differences);

// "channel 1 receive tone differs", "channel 3 power, Beep, tuning values and 2 more
// differ": at most `shown` names, then how many more.
QString differencesSentence(const QList<ImageDifference>& differences, int shown = 3);

// The differences between `sent` and `held` in the listed rows (16-byte rows by their
// first address) only: what a radio holds otherwise in rows it was sent.
QList<ImageDifference> rowDifferences(const RadioImage& sent, const RadioImage& held,
                                      const QList<int>& rowAddresses);

} // namespace k39
