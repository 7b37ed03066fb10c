// Writes pictures of the grid with a licence hint (its tint and tooltip) and of the import
// preview, in both languages, for a look under a real X server:
//   xvfb-run -a -s "-screen 0 1400x900x24" build/tests/hints-screenshots OUTPUT_DIR
#include "started_window.h"
#include "window_picture.h"

#include "mainwindow/channel_grid_view.h"
#include "model/bands.h"
#include "model/channels.h"
#include "widgets/import_preview_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdio>

using namespace k39;

namespace {

// Tooltips and dialogs take a moment to be drawn.
constexpr int kSettleMs = 300;

// The two outcomes start from different tables: the replacing one from a new table, the adding one
// from a copy of today's. main() has already filled channels 1 and 2, so the added frequencies go
// to 3 and 4. The summaries are fixed texts; they are not worked out from the tables.
ImportPreview samplePreview(const ChannelTable& today)
{
    const BandLimits band{400, 500};
    ImportPreview preview;
    preview.listName = QStringLiteral("/home/user/pmr446.csv");
    preview.today = today;
    preview.replaced.setChannelRx(1, QStringLiteral("446.00625"), band);
    preview.replaced.setChannelRx(2, QStringLiteral("446.01875"), band);
    preview.added = today;
    preview.added.setChannelRx(3, QStringLiteral("446.00625"), band);
    preview.added.setChannelRx(4, QStringLiteral("446.01875"), band);
    preview.replaceSummary =
        QStringList{QStringLiteral("Placed 2 channels."),
                    QStringLiteral("1 channel not in the list is emptied: 2.")};
    preview.addSummary = QStringList{QStringLiteral("Placed 2 channels.")};
    return preview;
}

} // namespace

// A failed wait or picture clears ok through &= without ending the loop, so the later pictures are
// still tried and the exit code tells of the failure.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Taken from the place of the executable, so the working directory does not matter.
    const QString programDir = QApplication::applicationDirPath() + QStringLiteral("/../bin");
    QTemporaryDir prefsDir;
    bool ok = true;
    for (UiLanguage lang : {kEnglish, kChinese}) {
        const QString suffix = lang == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
        StartedWindow started(prefsDir.filePath(QStringLiteral("prefs.ini")), programDir);
        MainWindow& window = started.window;
        // Set on each turn, because both turns share one preferences file.
        window.switchLanguage(lang);
        QAbstractItemModel* model = window.channelGrid()->model();
        // Rows count from 0, so these two lines fill channels 1 and 2.
        model->setData(model->index(0, ChannelTable::RxFrequency), QStringLiteral("446.00625"));
        model->setData(model->index(1, ChannelTable::RxFrequency), QStringLiteral("438.5"));
        window.findChild<QAction*>(QStringLiteral("europeAction"))->trigger();
        window.show();
        QApplication::setActiveWindow(&window);
        ok &= QTest::qWaitForWindowActive(&window);
        ChannelGridView* grid = window.channelGrid();
        // QToolTip::showText() wants global coordinates, so the cell's centre is mapped from the
        // viewport. The text is asked of the model directly and no mouse has to hover.
        const QRect cell = grid->visualRect(model->index(0, ChannelTable::RxTone));
        const QPoint at = grid->viewport()->mapToGlobal(cell.center());
        QToolTip::showText(at, model->index(0, 1).data(Qt::ToolTipRole).toString(), grid);
        ok &= saveScreenPicture(window.frameGeometry().adjusted(-4, -4, 4, 4),
                                out.filePath(QStringLiteral("hint-%1.png").arg(suffix)), kSettleMs);
        // Otherwise the tooltip could still cover part of the dialog's pictures.
        QToolTip::hideText();

        const ImportPreview preview = samplePreview(started.channels());
        ImportPreviewDialog dialog(preview, &window);
        dialog.show();
        ok &= QTest::qWaitForWindowExposed(&dialog);
        ok &= saveScreenPicture(dialog.frameGeometry().adjusted(-2, -2, 2, 2),
                                out.filePath(QStringLiteral("import-preview-%1.png").arg(suffix)),
                                kSettleMs);
        // The same open dialog is pictured again after the choice changes, which gives the second
        // import picture.
        dialog.setChoice(ImportChoice::AddToEmpty);
        ok &= saveScreenPicture(
            dialog.frameGeometry().adjusted(-2, -2, 2, 2),
            out.filePath(QStringLiteral("import-preview-add-%1.png").arg(suffix)), kSettleMs);
        dialog.close();
    }
    return ok ? 0 : 1;
}
