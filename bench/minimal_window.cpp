// The reference for the start-up benchmark: the smallest Qt Widgets program that shows a
// main window, reporting its first shown frame the same way k39 does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("minimal")));
    window.resize(797, 572);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        window.close();
    });
    return QApplication::exec();
}
