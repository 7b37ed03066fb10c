// The reference for the start-up benchmark: a plain Qt Widgets main window with a menu bar
// and a 17 x 10 table of k39's window size, reporting its first drawn frame the same way
// k39 does (on the first paint of the main window).
#include "app/first_paint_reporter.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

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
    new k39::FirstPaintReporter(&window);
    window.show();
    return QApplication::exec();
}
