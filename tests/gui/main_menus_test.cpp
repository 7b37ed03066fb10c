/*
 * Checks the menus, the toolbar and the commands behind them on a real started window. Tests look
 * actions up by object name and trigger them as a click would, then compare captions, the
 * document's image, the stored preferences or the windows that opened. Many commands open a modal
 * window and do not return until it closes, so a test must arrange the closing before it triggers
 * the command. Toolbar buttons share the menu's actions, so a probe connected to an action also
 * sees the button's use.
 */
#include "gui_fixture.h"
#include "modal_step.h"
#include "started_window.h"

#include "mainwindow/about_box.h"
#include "mainwindow/channel_grid_view.h"
#include "model/channel_texts.h"
#include "model/image_layout.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace k39;
using namespace Qt::StringLiterals;

namespace {

// What a menu shows: its entries' texts, "-" for a separator.
QStringList entriesOf(const QMenu* menu)
{
    // The order is the menu's own, so a comparison with a fixed list checks the positions of
    // entries and separators too.
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

// The titles of the menu bar's own menus and commands (other classes may add theirs).
QStringList menuBarTitles(QMainWindow& window)
{
    // Matched by object name, which does not change with the language as the titles do. A menu is
    // known by its QMenu's name, a plain command such as portAction by the action's own. Titles
    // come out in the menu bar's order, not in the order of this list.
    const QStringList ours{"fileMenu", "programmingMenu", "portAction", "languageMenu", "helpMenu"};
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions()) {
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        if (ours.contains(name))
            titles << action->text();
    }
    return titles;
}

} // namespace

class MainMenusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // New directories for each test: the first start in a test finds no stored preferences, and
    // the names file is in place before a window is started on that directory.
    void init()
    {
        programDir_.reset(new QTemporaryDir);
        prefsDir_.reset(new QTemporaryDir);
        QVERIFY(writeTestSoftNames(programDir_->path()));
    }

    // Starts in Chinese because no language is stored, then goes to English and back, so captions
    // are checked after a switch in each direction.
    void menuTreeInBothLanguages()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        QMainWindow& window = started.window;
        QCOMPARE(menuBarTitles(window),
                 QStringList({u"文件(&F)"_s, u"编程(&P)"_s, u"通信端口(&V)"_s, u"语言选择(&L)"_s,
                              u"帮助(&H)"_s}));
        QVERIFY(action(window, "chineseAction")->isChecked());
        QVERIFY(!action(window, "englishAction")->isChecked());

        action(window, "englishAction")->trigger();
        QCOMPARE(started.state.language, kEnglish);
        QCOMPARE(menuBarTitles(window),
                 QStringList({"File(&F)", "Programming(&P)", "Communication Port(&V)",
                              "Languages(&L)", "Help(&H)"}));
        QCOMPARE(entriesOf(menu(window, "fileMenu")),
                 QStringList({"New(&N)", "New From", "Open(&O)", "Save(&S)", "Recent Files(&F)",
                              "-", "Import CSV(&I)…", "Export CSV(&E)…", "-", "Print(&P)…",
                              "Export PDF(&D)…", "-", "Exit(&Q)"}));
        QCOMPARE(entriesOf(menu(window, "programmingMenu")),
                 QStringList({"Read From Radio(&R)", "Write To Radio(&W)", "Program Many Radios…",
                              "-", "Advanded"}));
        QCOMPARE(entriesOf(menu(window, "languageMenu")), QStringList({"Chinese", "English)"}));
        QCOMPARE(entriesOf(menu(window, "helpMenu")), QStringList({"About"}));
        QVERIFY(!action(window, "chineseAction")->isChecked());
        QVERIFY(action(window, "englishAction")->isChecked());
        QCOMPARE(action(window, "readAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(action(window, "writeAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));

        // The language in force chosen again keeps its check.
        action(window, "englishAction")->trigger();
        QVERIFY(action(window, "englishAction")->isChecked());
        QVERIFY(!action(window, "chineseAction")->isChecked());

        action(window, "chineseAction")->trigger();
        QCOMPARE(entriesOf(menu(window, "programmingMenu")),
                 QStringList({u"读频(&R)"_s, u"写频(&W)"_s, u"批量写频…"_s, "-", u"高级"_s}));
        QCOMPARE(entriesOf(menu(window, "languageMenu")), QStringList({u"中文"_s, u"英文"_s}));
        // Positions count from 0 and include the separators: 9 is the print command and 10 the PDF
        // export.
        QCOMPARE(entriesOf(menu(window, "fileMenu")).mid(9, 2),
                 QStringList({u"打印(&P)…"_s, u"导出 PDF(&D)…"_s}));
        QVERIFY(action(window, "chineseAction")->isChecked());
        QVERIFY(!action(window, "englishAction")->isChecked());
    }

    void commandsOfLaterWindowsAreConnectedAndTheToolbarFollowsThem()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        // The exchange window, the port picker and the tuning window.
        for (const char* name : {"readAction", "writeAction", "portAction", "advancedAction"})
            QVERIFY2(action(started.window, name)->isEnabled(), name);
        QVERIFY(toolbarButton(started.window, "readButton")->isEnabled());
        QVERIFY(toolbarButton(started.window, "writeButton")->isEnabled());

        // Only the menu's action is disabled. The button greys because it shows that same action,
        // and the write button stays enabled because it has another.
        action(started.window, "readAction")->setEnabled(false);
        QVERIFY(!toolbarButton(started.window, "readButton")->isEnabled());
        QVERIFY(toolbarButton(started.window, "writeButton")->isEnabled());
    }

    void toolbarButtonsCaptionsKeysAndIcons()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        // The translator and the language in the state are both set before the refresh, without
        // the menu's language action.
        started.language.apply(kEnglish);
        started.state.language = kEnglish;
        started.window.refreshAll();
        QStringList shown;
        for (const QAction* button : started.window.toolbar()->actions()) {
            if (button->isSeparator()) {
                shown << QStringLiteral("-");
                continue;
            }
            // A hidden button is noted in parentheses, so the final comparison checks both that it
            // exists and that it does not show.
            if (!button->isVisible()) {
                shown << QStringLiteral("(%1)").arg(button->objectName());
                continue;
            }
            // The menu's own action, shown with its short caption.
            shown << button->iconText() + QLatin1Char(':') + button->objectName();
            // Drawn, not empty, at 100 % and 200 %, each scale from its own picture.
            const QString picture =
                QStringLiteral(":/icons/") + QString(button->objectName()).remove(u"Action"_s);
            for (const qreal scale : {1.0, 2.0}) {
                const QImage image = button->icon().pixmap(QSize(24, 24), scale).toImage();
                QCOMPARE(image.size(), QSize(24, 24) * scale);
                // Two points are tried, the centre and one a third from the left, because a drawn
                // icon may be transparent in the middle.
                QVERIFY2(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0 ||
                             image.pixelColor(image.width() / 3, image.height() / 2).alpha() > 0,
                         qPrintable(button->text()));
                const QImage file(picture +
                                  (scale > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
                // Both sides are brought to one format, as images with equal pixels in different
                // formats do not compare equal.
                QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                         file.convertToFormat(QImage::Format_ARGB32));
            }
        }
        QCOMPARE(shown, QStringList({"-", "New:newAction", "Open:openAction", "Save:saveAction",
                                     "-", "Read:readAction", "Write:writeAction", "(tunningButton)",
                                     "-", "About:aboutAction"}));
    }

    // The window title is not a column, because the test expects "Help" in both languages.
    void aboutBoxFromTheToolbar_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("titleLine");
        QTest::addColumn<QString>("versionLine");
        QTest::addColumn<QString>("button");
        QTest::newRow("English") << kEnglish << "Title"
                                 << "Edition 9.9"
                                 << "&OK";
        QTest::newRow("Chinese") << kChinese << u"标题"_s << u"版本 9.9"_s << u"确定(&O)"_s;
    }

    void aboutBoxFromTheToolbar()
    {
        QFETCH(UiLanguage, language);
        StartedWindow started(prefsPath(), programDir_->path());
        started.window.switchLanguage(language);
        QStringList seen;
        // Must be set up before the trigger below, which returns only after the box has closed.
        onNextModal([&seen](QWidget* modal) {
            auto* box = qobject_cast<AboutBox*>(modal);
            // Another modal window is closed so that the test does not hang; seen then stays empty
            // and the comparison fails.
            if (!box) {
                modal->close();
                return;
            }
            seen << box->windowTitle() << box->findChild<QLabel*>("titleLine")->text()
                 << box->findChild<QLabel*>("versionLine")->text()
                 << box->findChild<QPushButton*>()->text();
            // Clicked last, after the texts have been read, because the click ends the box.
            box->findChild<QPushButton*>()->click();
        });
        toolbarButton(started.window, "aboutButton")->trigger();
        QFETCH(QString, titleLine);
        QFETCH(QString, versionLine);
        QFETCH(QString, button);
        QCOMPARE(seen, QStringList({"Help", titleLine, versionLine, button}));
        // The button must really have closed the box.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void tunningButtonStartsNothing()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        QStringList started_;
        // A recorder goes on each action found in the window, so a command set off by the button
        // would show up in the list beside the button's own name.
        for (QAction* command : started.window.findChildren<QAction*>())
            connect(command, &QAction::triggered, this,
                    [&started_, command] { started_ << command->objectName(); });
        // Emptied just before the click, so only what the click sets off is counted.
        started_.clear();
        toolbarButton(started.window, "tunningButton")->trigger();
        QCOMPARE(started_, QStringList({"tunningButton"}));
        QVERIFY(started.dialogs.shown.isEmpty());
    }

    // A command whose window opened twice (a second handler on its action) would show a
    // second window as soon as the first closed.
    void eachCommandOpensItsWindowOnce_data()
    {
        // The commands are tried from the menu's actions and, for three of them, from the toolbar
        // as well.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onToolbar");
        for (const char* name : {"readAction", "writeAction", "portAction", "advancedAction",
                                 "aboutAction", "embeddedMessageAction"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char* name : {"readButton", "writeButton", "aboutButton"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }

    void eachCommandOpensItsWindowOnce()
    {
        QFETCH(QString, name);
        QFETCH(bool, onToolbar);
        StartedWindow started(prefsPath(), programDir_->path());
        QAction* command = onToolbar ? toolbarButton(started.window, qPrintable(name))
                                     : action(started.window, qPrintable(name));
        // The trigger blocks in the modal window's event loop, and the timer fires inside that
        // loop. Each tick closes the window it finds. A second handler would open its window
        // within the same trigger, the next tick would count it, and opened would be 2.
        int opened = 0;
        // Keeps a window from being counted twice when it is still there on the next tick. A
        // QPointer turns null when its window is deleted, so a later window at the same address is
        // still counted.
        QPointer<QWidget> last;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && modal != last) {
                last = modal;
                ++opened;
                modal->close();
            }
        });
        // Started before the trigger; nothing after the trigger could run while a modal window is
        // open.
        closer.start(10);
        command->trigger();
        closer.stop();
        QCOMPARE(opened, 1);
    }

    // Write and Advanced carry what is still being typed (the custom information whose box
    // was not left) into the image before whatever carries it out runs; Read and the port
    // choice do not. None of them takes the snapshot: only a written file counts as saved.
    void storeTypingBeforeTheCommandsThatNeedIt()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        // The image address of the first byte of the custom information; the typed letter is
        // expected there.
        constexpr int kFirstLetter = layout::kCustomInfo;
        // Both maps are keyed by the action's name and filled at the moment the command runs,
        // because the image may be different again later.
        QMap<QString, quint8> letterWhenRun;
        QMap<QString, bool> changedWhenRun;
        for (const char* name : {"readAction", "portAction", "writeAction", "advancedAction"}) {
            QAction* command = action(started.window, name);
            // A disabled action does not emit triggered.
            command->setEnabled(true);
            // Connected after the window's own handlers, and Qt calls slots in the order they were
            // connected, so the probe sees what those handlers left. The name is captured by value
            // because the loop variable changes with each turn.
            connect(command, &QAction::triggered, this, [&, name] {
                letterWhenRun[name] = started.state.document.image.at(kFirstLetter);
                changedWhenRun[name] = started.state.document.isModified();
            });
        }
        // Taken before the typing, as the value that Read and the port choice must leave alone.
        const quint8 stored = started.state.document.image.at(kFirstLetter);
        started.typeCustomInfo(QStringLiteral("G"));
        // Each opens its modal window (closed at once here) before the probe above runs.
        const auto closeNextWindow = [] { onNextModal([](QWidget* window) { window->close(); }); };
        // Read and the port choice go first. Once Write has stored the letter, the image could no
        // longer show whether they had stored it too.
        closeNextWindow();
        action(started.window, "readAction")->trigger();
        closeNextWindow();
        action(started.window, "portAction")->trigger();
        QCOMPARE(letterWhenRun["readAction"], stored);
        QCOMPARE(letterWhenRun["portAction"], stored);
        closeNextWindow();
        // Pressed on the toolbar, yet recorded under writeAction, because the button triggers the
        // menu's action.
        toolbarButton(started.window, "writeButton")->trigger();
        QCOMPARE(letterWhenRun["writeAction"], quint8('G'));
        QVERIFY(changedWhenRun["writeAction"]);

        // A new letter, so Advanced cannot pass with the G that Write has already stored.
        started.typeCustomInfo(QStringLiteral("H"));
        // Advanced opens the modal tuning window; closing it stores nothing.
        onNextModal([](QWidget* tuning) { tuning->close(); });
        action(started.window, "advancedAction")->trigger();
        QCOMPARE(letterWhenRun["advancedAction"], quint8('H'));
        QVERIFY(changedWhenRun["advancedAction"]);
    }

    // Ctrl+R and Ctrl+W reach the window from a grid editor, and the edit is committed
    // before the command runs.
    void shortcutsFromAnOpenGridEditor()
    {
        // Each probe notes the command's name, whether an editor is open and the text of channel
        // 3. An entry such as "readAction closed 446.25000" therefore proves that the edit was
        // committed before the probe ran.
        StartedWindow started(prefsPath(), programDir_->path());
        started.window.show();
        started.window.activateWindow();
        // Key shortcuts work only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&started.window));
        ChannelGridView* grid = started.window.channelGrid();
        QStringList run;
        for (const char* name : {"readAction", "writeAction"}) {
            QAction* command = action(started.window, name);
            command->setEnabled(true);
            connect(command, &QAction::triggered, this, [&, name] {
                run << QStringLiteral("%1 %2 %3")
                           .arg(name, grid->openEditor() ? "open" : "closed",
                                channelCellText(started.channels(), 3, 1));
            });
        }
        for (const auto& [key, frequency] :
             {std::pair{Qt::Key_R, "446.25"}, std::pair{Qt::Key_W, "447.5"}}) {
            // Active again after the previous command's window.
            QApplication::setActiveWindow(&started.window);
            QVERIFY(QTest::qWaitForWindowActive(&started.window));
            // Row 2 is channel 3, the channel the probe reads.
            grid->setCurrentIndex(grid->model()->index(2, 1));
            grid->setFocus();
            // Each key goes where a user's key goes: the first one opens the editor.
            for (const QChar typed : QLatin1String(frequency))
                QTest::keyClick(QApplication::focusWidget(), typed.toLatin1());
            QVERIFY(grid->openEditor());
            // Makes sure that the shortcut really starts from inside the editor and not from the
            // grid.
            QCOMPARE(QApplication::focusWidget(), grid->openEditor());
            // Set up before the key press, because the command opens its window during that press.
            onNextModal([](QWidget* window) { window->close(); }); // the exchange window
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        }
        // The typed 446.25 and 447.5 come back with five decimals, in the form the grid shows.
        // Exactly two entries also mean that each shortcut ran its command once.
        QCOMPARE(run, QStringList({"readAction closed 446.25000", "writeAction closed 447.50000"}));
    }

    void exitStoresPreferencesAndClosesWithoutAsking()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        started.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        // A value that no fresh start gives by itself, so the stored "4" must come from the exit.
        started.state.document.bandIndex = 4; // nothing unsaved: no question
        action(started.window, "exitAction")->trigger();
        QVERIFY(!started.window.isVisible());
        QVERIFY(started.dialogs.shown.isEmpty());
        QCOMPARE(started.prefs.value(QStringLiteral("Model")), QStringLiteral("4"));
    }

private:
    // Ends the test program if the action is missing, so callers use the result without a check.
    static QAction* action(QMainWindow& window, const char* name)
    {
        return guitest::findAction(window, name);
    }
    // The command a toolbar button shows (the menu's own action), or the toolbar's
    // placeholder action of that name.
    static QAction* toolbarButton(MainWindow& window, const char* name)
    {
        // The widget is looked for first: readButton is a tool button whose default action is
        // readAction. The hidden tunningButton is found as an action instead. A name that fits
        // neither ends the program.
        if (auto* button = window.toolbar()->findChild<QToolButton*>(QLatin1String(name)))
            return button->defaultAction();
        return guitest::findAction(*window.toolbar(), name);
    }
    // Searched below the menu bar at any depth; a missing menu ends the program, so callers need
    // no null check.
    static QMenu* menu(QMainWindow& window, const char* name)
    {
        auto* found = window.menuBar()->findChild<QMenu*>(QLatin1String(name));
        if (!found)
            qFatal("no menu %s", name);
        return found;
    }

    // The same file for the whole of one test, and another one after the next init().
    QString prefsPath() const { return prefsDir_->filePath(QStringLiteral("prefs.ini")); }
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
};

QTEST_MAIN(MainMenusTest)
#include "main_menus_test.moc"
