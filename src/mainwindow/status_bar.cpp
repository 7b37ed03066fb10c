#include "status_bar.h"

#include "app/app_state.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace k39 {

namespace {
constexpr int kRightMargin = 6;
// Where the status bar's own drawing puts a message, and its gap before the first label.
constexpr int kMessageLeft = 6;
constexpr int kMessageGap = 8;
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
    connect(this, &QStatusBar::messageChanged, this,
            [this](const QString& message) { setToolTip(message); });
    refreshPlace();
}

QString WindowStatusBar::bandText(const AppState& state)
{
    return QStringLiteral("%1-%2MHz")
        .arg(state.document.bandLimits.lowerMHz)
        .arg(state.document.bandLimits.upperMHz);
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

QRect WindowStatusBar::messageRect() const
{
    const int right = band_->isVisible() ? band_->x() - kMessageGap : width() - kRightMargin;
    return QRect(kMessageLeft, 0, std::max(0, right - kMessageLeft), height());
}

QString WindowStatusBar::shownMessage() const
{
    return fontMetrics().elidedText(currentMessage(), Qt::ElideMiddle, messageRect().width());
}

void WindowStatusBar::paintEvent(QPaintEvent* event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As the status bar draws itself, with the message cut to the room left of the labels
    // (its own drawing lets a long message run on under them).
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    for (QLabel* label : {band_, port_}) {
        QStyleOption frame;
        frame.rect = label->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, label);
    }
    painter.setPen(palette().windowText().color());
    painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownMessage());
}

} // namespace k39
