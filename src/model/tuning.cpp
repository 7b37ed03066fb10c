#include "tuning.h"

#include "app_state.h"
#include "image_layout.h"

#include <QtGlobal>

#include <algorithm>

namespace k39 {

namespace {

int rowAddress(TuningRow row)
{
    return row == TuningRow::Sq ? layout::kTuningSq : layout::kTuningNoise;
}

int segmentBase(double lowerLimit)
{
    return qRound(lowerLimit) / 10 * 10;
}

} // namespace

int segmentCount(double lowerLimit, double upperLimit)
{
    const int count = qRound(upperLimit) / 10 - qRound(lowerLimit) / 10 + 1;
    return std::clamp(count, 1, layout::kTuningSegments);
}

int segmentCount(const AppState& state)
{
    return segmentCount(state.bandLowerLimit, state.bandUpperLimit);
}

QStringList tuningColumnHeaders(double lowerLimit, double upperLimit)
{
    QStringList headers;
    const int base = segmentBase(lowerLimit);
    for (int s = 0; s < segmentCount(lowerLimit, upperLimit); ++s)
        headers << QString::number(base + 10 * s + 5) + QLatin1Char('M');
    return headers;
}

QStringList tuningColumnHeaders(const AppState& state)
{
    return tuningColumnHeaders(state.bandLowerLimit, state.bandUpperLimit);
}

QList<int> readTuningRow(const RadioImage& image, TuningRow row, int count)
{
    QList<int> values;
    const int shown = std::clamp(count, 0, layout::kTuningSegments);
    for (int s = 0; s < shown; ++s)
        values << image.at(rowAddress(row) + s);
    return values;
}

void writeTuningRow(RadioImage& image, TuningRow row, const QList<int>& values)
{
    const int shown = std::min<int>(values.size(), layout::kTuningSegments);
    for (int s = 0; s < shown; ++s)
        image.set(rowAddress(row) + s, static_cast<quint8>(std::clamp(values.at(s), 0, 255)));
}

} // namespace k39
