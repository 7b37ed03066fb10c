// The reference for the start-up benchmark: a plain Qt Widgets main window with a menu bar
// and a 17 x 10 table of k39's window size, reporting its first drawn frame the same way
// k39 does (on the first paint of the main window).
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaintReporter : public QObject
{
public:
    explicit FirstPaintReporter(QWidget* window) : QObject(window), window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !reported_ && widget && widget->window() == window_) {
            reported_ = true;
            QTimer::singleShot(0, window_, [window = window_] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                window->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"File", "Programming", "Languages", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto* table = new QTableWidget(17, 10);
    for (int row = 0; row < 17; ++row)
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("446.00625")));
    window.setCentralWidget(table);
    window.resize(797, 572);
    new FirstPaintReporter(&window);
    window.show();
    return QApplication::exec();
}
