#include "status_bar.h"

#include "app/app_state.h"

#include <QLabel>

namespace k39 {

namespace {
constexpr int kRightMargin = 6;
} // namespace

WindowStatusBar::WindowStatusBar(const AppState& state, QWidget* parent)
    : QStatusBar(parent), state_(state), band_(new QLabel(this)), port_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false); // the window has a fixed size
    band_->setObjectName(QStringLiteral("bandStatus"));
    port_->setObjectName(QStringLiteral("portStatus"));
    port_->setContentsMargins(0, 0, kRightMargin, 0); // clear of the window's edge
    addPermanentWidget(band_);
    addPermanentWidget(port_);
    refreshPlace();
}

QString WindowStatusBar::bandText(const AppState& state)
{
    return QStringLiteral("%1-%2MHz").arg(state.bandLimits.lowerMHz).arg(state.bandLimits.upperMHz);
}

void WindowStatusBar::refreshPlace()
{
    band_->setText(tr("Band: %1").arg(bandText(state_)));
    port_->setText(state_.comPort.isEmpty() ? tr("Port: none")
                                            : tr("Port: %1").arg(state_.comPort));
}

void WindowStatusBar::report(const QString& text)
{
    showMessage(text, kReportMilliseconds);
}

} // namespace k39
