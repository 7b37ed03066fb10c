#pragma once

#include <QStatusBar>

class QLabel;

namespace k39 {

struct AppState;

// The main window's status bar: the band and the port always in view, whichever page
// shows, and the result of the last command for a few seconds.
class WindowStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit WindowStatusBar(const AppState& state, QWidget* parent = nullptr);

    // How long a result stays.
    static constexpr int kReportMilliseconds = 8000;

    // The band and the port as the state holds them, in the current language.
    void refreshPlace();
    // Shows what the last command did.
    void report(const QString& text);

    // "400-500MHz", the band's limits as the band list writes them.
    static QString bandText(const AppState& state);

    // The result as it is drawn: shortened in the middle, where it would run under the band,
    // so that its end (a backup's file name) stays in view. The whole text is the tooltip.
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect messageRect() const;

    const AppState& state_;
    QLabel* band_;
    QLabel* port_;
};

} // namespace k39
