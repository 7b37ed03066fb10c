/*
 * Checks how the main window starts, which language it speaks and what it stores when it closes.
 * Each test has its own program and preferences directories, so a test that wants stored values
 * writes them before it starts the window. Captions are read from the live window, which shows
 * that they follow the language in force.
 */
#include "started_window.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        programDir_.reset(new QTemporaryDir);
        prefsDir_.reset(new QTemporaryDir);
        QVERIFY(writeTestSoftNames(programDir_->path()));
    }

    void startsInChineseWithoutStoredPreferences()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        QCOMPARE(started.state.language, kChinese);
        QCOMPARE(started.window.windowTitle(), QString::fromUtf16(u"未命名[*] — 标题"));
        QCOMPARE(started.brand(), QString::fromUtf16(u"品牌"));
        QCOMPARE(started.tabText(0), QString::fromUtf16(u"信道编辑"));
        QVERIFY(started.state.document
                    .isModified()); // the band writes its limit bytes after the snapshot
        QVERIFY(started.dialogs.shown.isEmpty());
    }

    void storedEnglishStartsInEnglishAndExitStoresPreferences()
    {
        {
            // The block ends this store before the window is started on the same file.
            auto prefs = PreferenceStore::inFile(prefsPath());
            prefs.setValue(QStringLiteral("Language"), QStringLiteral("0"));
            prefs.setValue(QStringLiteral("Model"), QStringLiteral("5"));
        }
        StartedWindow started(prefsPath(), programDir_->path());
        QCOMPARE(started.state.language, kEnglish);
        QCOMPARE(started.state.document.bandIndex, quint8(0)); // the stored band is not used
        QCOMPARE(started.window.windowTitle(), QString::fromUtf16(u"Untitled[*] — Title"));
        QCOMPARE(started.tabText(1), QStringLiteral("Optional"));

        started.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        // 11,955 x 8,580 twips at 96 dpi, and the status bar below
        QCOMPARE(started.window.size(), QSize(797, 572 + started.window.statusBar()->height()));
        // Differs from the stored 5 and from the 0 at the start, so reading back 3 proves that
        // closing wrote it.
        started.state.document.bandIndex = 3;
        started.window.close();
        QCOMPARE(started.prefs.value(QStringLiteral("Model")), QStringLiteral("3"));
        QCOMPARE(started.prefs.value(QStringLiteral("language")), QStringLiteral("0"));
    }

    void switchingTheTranslatorRecaptionsTheWindow()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        started.state.language = kEnglish;
        started.language.apply(kEnglish);
        // No refresh is asked for here: the window must recaption itself after the translator
        // changes. QTRY_COMPARE runs the event loop while it waits for that.
        QTRY_COMPARE(started.tabText(0), QStringLiteral("Channel Edit"));
        QCOMPARE(started.window.windowTitle(), QString::fromUtf16(u"Untitled[*] — Title"));
        QCOMPARE(started.brand(), QStringLiteral("Brand"));
    }

private:
    QString prefsPath() const { return prefsDir_->filePath(QStringLiteral("prefs.ini")); }
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
