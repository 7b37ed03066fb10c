#pragma once

#include "in_place_grid.h"

namespace k39 {

// The band-limit row: the band's lower and upper limit under the captions "Min" and
// "Max". Both can be edited between 100 and 550 MHz, but only for the apply check; the
// limits the image keeps come from the band choice.
class BandLimitGrid : public InPlaceGrid
{
    Q_OBJECT

public:
    static constexpr int kLowerColumn = 0;
    static constexpr int kUpperColumn = 1;

    explicit BandLimitGrid(QWidget* parent = nullptr);

    // Captions and the explanation of what the row does; the lower limit becomes the
    // current cell.
    void refreshCaptions();
    void showLimits(double lowerLimit, double upperLimit);
    QString lowerText() const;
    QString upperText() const;

protected:
    bool isEditable(const QModelIndex& cell) const override;
    void commitText(QAbstractItemModel& model, const QModelIndex& cell,
                    const QString& typed) override;
    void moveOnFrom(const QModelIndex& cell) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace k39
