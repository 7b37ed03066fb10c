#pragma once

#include "in_place_grid.h"

namespace k39 {

class RadioImage;

// The tuning grid: a header row of segment centres, then the SQ and the Noise row, one
// column per 10 MHz segment of the band after the caption column. Values live in the
// grid until the window stores them; a committed 0 is marked red.
class TuningGrid : public InPlaceGrid
{
    Q_OBJECT

public:
    static constexpr int kSqRow = 0;
    static constexpr int kNoiseRow = 1;
    static constexpr int kColumns = 17; // the captions, then 16 segments

    explicit TuningGrid(QWidget* parent = nullptr);

    // Columns, headers and widths for the band; the SQ value of the first segment
    // becomes the current cell.
    void refreshLayout(double lowerLimit, double upperLimit);
    void refreshCaptions();
    // The values of the shown segments from the image, and back.
    void refreshValues(const RadioImage& image);
    void storeValues(RadioImage& image) const;

    int shownSegments() const { return shownSegments_; }

protected:
    bool isEditable(const QModelIndex& cell) const override;
    void commitText(QAbstractItemModel& model, const QModelIndex& cell,
                    const QString& typed) override;
    void moveOnFrom(const QModelIndex& cell) override;

private:
    int shownSegments_ = 0;
};

} // namespace k39
