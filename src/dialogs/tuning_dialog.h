#pragma once

#include <QDialog>

class QPushButton;

namespace k39 {

class Document;
class BandLimitGrid;
class TuningGrid;
class UserDialogs;

// The advanced tuning window: the SQ and Noise values of every 10 MHz segment of the band,
// and the band-limit row. It works straight on the image: OK stores the limit bytes and
// the tuning values and closes; apply stores the tuning values and, when the edited
// limits are in order, the limit bytes. There is no cancel: Escape closes nothing, and a
// window closed another way stores nothing.
class TuningDialog : public QDialog
{
    Q_OBJECT

public:
    TuningDialog(Document& document, UserDialogs& dialogs, QWidget* parent = nullptr);

    // The tuning grid's columns from the band limits.
    void refreshTuningLayout();
    // The tuning values of the shown segments from the image.
    void refreshTuningValues();
    // The fixed captions of both grids.
    void refreshFace();
    // The band-limit row from the band limits.
    void refreshBandLimits();

    TuningGrid& tuningGrid() const { return *tuningGrid_; }
    BandLimitGrid& bandLimitGrid() const { return *bandLimitGrid_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static constexpr int kMaxFocusSteps = 8;
    // Whether the widget's top left lies in the window's visible area.
    bool inView(const QWidget* widget) const;
    void closeEditors();
    void storeBandLimits();
    void storeTuningValues();
    void storeAndClose();
    void apply();
    bool checkBandLimitRow();
    void placeControls();

    Document& document_;
    UserDialogs& dialogs_;
    TuningGrid* tuningGrid_ = nullptr;
    BandLimitGrid* bandLimitGrid_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};

} // namespace k39
