#include "tuning_dialog.h"

#include "band_limit_grid.h"
#include "tuning_grid.h"

#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"
#include "model/document.h"
#include "model/bands.h"
#include "model/tuning.h"
#include "model/words.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace k39 {

namespace {

// Layout in twips. The window opens with only the tuning grid and OK in view; the apply
// button and the band-limit row lie below and appear when the user enlarges the window.
constexpr QSize kClientTwips{12210, 2160};
constexpr QPoint kTuningGridTwips{120, 120};
constexpr QRect kOkButtonTwips{5520, 1680, 1100, 350};
constexpr QPoint kBandLimitGridTwips{120, 2400};
constexpr QRect kApplyButtonTwips{5520, 2625, 1100, 350};

} // namespace

TuningDialog::TuningDialog(Document& document, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), document_(document), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("tuningDialog"));
    // A sizeable border without a close box, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSizeGripEnabled(true);
    setFont(look::songti(9));

    tuningGrid_ = new TuningGrid(this);
    bandLimitGrid_ = new BandLimitGrid(this);
    okButton_ = new QPushButton(words::resource(words::ResourceId::Ok), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    applyButton_ = new QPushButton(tr("Apply"), this);
    applyButton_->setObjectName(QStringLiteral("applyButton"));
    connect(okButton_, &QPushButton::clicked, this, &TuningDialog::storeAndClose);
    connect(applyButton_, &QPushButton::clicked, this, &TuningDialog::apply);
    setTabOrder(tuningGrid_, okButton_);
    setTabOrder(okButton_, bandLimitGrid_);
    setTabOrder(bandLimitGrid_, applyButton_);
    placeControls();

    setWindowTitle(tr("Tune"));
    refreshTuningLayout();
    refreshFace();
    refreshTuningValues();
    refreshBandLimits();
    tuningGrid_->setFocus();
}

void TuningDialog::placeControls()
{
    auto px = [this](int twips) { return look::twipsToPixels(this, twips); };
    auto pxRect = [&px](const QRect& r) {
        return QRect(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
    };
    tuningGrid_->move(px(kTuningGridTwips.x()), px(kTuningGridTwips.y()));
    okButton_->setGeometry(pxRect(kOkButtonTwips));
    bandLimitGrid_->move(px(kBandLimitGridTwips.x()), px(kBandLimitGridTwips.y()));
    applyButton_->setGeometry(pxRect(kApplyButtonTwips));

    const QSize client(px(kClientTwips.width()), px(kClientTwips.height()));
    setMinimumSize(client);
    resize(client);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TuningDialog::refreshTuningLayout()
{
    tuningGrid_->refreshLayout(document_.bandLimits.lowerMHz, document_.bandLimits.upperMHz);
}

void TuningDialog::refreshTuningValues()
{
    tuningGrid_->refreshValues(document_.image);
}

void TuningDialog::refreshFace()
{
    tuningGrid_->refreshCaptions();
    bandLimitGrid_->refreshCaptions();
}

void TuningDialog::refreshBandLimits()
{
    bandLimitGrid_->showLimits(document_.bandLimits.lowerMHz, document_.bandLimits.upperMHz);
}

void TuningDialog::closeEditors()
{
    bandLimitGrid_->commitEditor();
    tuningGrid_->commitEditor();
}

void TuningDialog::storeBandLimits()
{
    // The limits of the band choice, whatever the row shows (see BandLimitGrid).
    writeBandLimitBytes(document_.image, document_.bandLimits.lowerMHz,
                        document_.bandLimits.upperMHz);
}

void TuningDialog::storeTuningValues()
{
    tuningGrid_->storeValues(document_.image);
}

void TuningDialog::storeAndClose()
{
    closeEditors();
    storeBandLimits();
    storeTuningValues();
    accept();
}

void TuningDialog::apply()
{
    closeEditors();
    storeTuningValues();
    if (!checkBandLimitRow())
        return;
    storeBandLimits();
    refreshTuningLayout();
    refreshTuningValues();
}

bool TuningDialog::checkBandLimitRow()
{
    if (bandLimitRowInOrder(bandLimitGrid_->lowerText(), bandLimitGrid_->upperText()))
        return true;
    dialogs_.tell(this, QMessageBox::Information, tr("K39"),
                  tr("Frequency is wrong，Please reset."));
    refreshBandLimits();
    return false;
}

void TuningDialog::keyPressEvent(QKeyEvent* event)
{
    // An open editor takes Escape itself (the cell gets its text back); outside one,
    // Escape closes the window without storing, as Cancel does in any dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TuningDialog::inView(const QWidget* widget) const
{
    return rect().contains(widget->mapTo(this, QPoint(0, 0)));
}

bool TuningDialog::focusNextPrevChild(bool next)
{
    // The lower controls lie out of view until the window is enlarged; Tab passes them by.
    const QWidget* start = focusWidget();
    for (int step = 0; step < kMaxFocusSteps; ++step) {
        if (!QDialog::focusNextPrevChild(next))
            return false;
        const QWidget* focused = focusWidget();
        if (!focused || focused == start || inView(focused))
            return true;
    }
    return true;
}

void TuningDialog::mousePressEvent(QMouseEvent* event)
{
    closeEditors();
    QDialog::mousePressEvent(event);
}

} // namespace k39
