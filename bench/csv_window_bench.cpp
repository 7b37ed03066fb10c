// Time from Import CSV to the message about a long list shown over the updated channels,
// in the real window. Usage: bench-csv-window LIST [RUNS]
#include "mainwindow/main_window.h"
#include "app/app_state.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "widgets/user_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace k39;

namespace {

// The real message box, shown without its own event loop so that the time to its first
// frame can be taken; every other question is answered at once.
class TimedDialogs : public QtUserDialogs
{
public:
    QString list;
    QElapsedTimer timer;
    double shownMs = -1;

    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                    QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        return QMessageBox::No;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return list; }
    std::optional<CsvImportOptions> choosePlacement(QWidget*, int, int) override
    {
        return CsvImportOptions(CsvPlacement::InFileOrder);
    }
    void tellWithDetails(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                         const QString& text, const QString& details) override
    {
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        box.setDetailedText(details);
        box.show();
        QApplication::processEvents();
        shownMs = timer.nsecsElapsed() / 1e6;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LIST [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTemporaryDir dir;
    PreferenceStore prefs = PreferenceStore::inFile(dir.filePath(QStringLiteral("prefs.ini")));
    AppState state;
    LanguageSwitch language;
    TimedDialogs dialogs;
    dialogs.list = QString::fromLocal8Bit(argv[1]);
    MainWindow window(state, prefs, language, dialogs, dir.path());
    window.show();
    QApplication::processEvents();
    auto* import = window.findChild<QAction*>(QStringLiteral("importCsvAction"));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        dialogs.shownMs = -1;
        dialogs.timer.start();
        import->trigger();
        times.push_back(dialogs.shownMs);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "Import CSV of %s to its message shown: median %.0f ms (of %d runs, target 1000 ms)\n",
        argv[1], times[times.size() / 2], runs);
    return 0;
}
