#include "scripted_dialogs.h"

#include "mainwindow/main_window.h"
#include "model/app_state.h"
#include "platform/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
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
        QFile names(programDir_->filePath(kSoftNamesFileName));
        QVERIFY(names.open(QIODevice::WriteOnly));
        names.write("\xC6\xB7\xC5\xC6\nBrand\n\xB1\xEA\xCC\xE2\nTitle\n9.9\n"); // 品牌, 标题 in GBK
    }

    void startsInChineseWithoutStoredPreferences()
    {
        auto prefs = PreferenceStore::inFile(prefsPath());
        AppState state;
        LanguageSwitch language;
        ScriptedDialogs dialogs;
        MainWindow window(state, prefs, language, dialogs, programDir_->path());
        QCOMPARE(state.language, kChinese);
        QCOMPARE(window.windowTitle(), QString::fromUtf16(u"标题"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label7_2"))->text(), QString::fromUtf16(u"品牌"));
        QCOMPARE(window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->tabText(0),
                 QString::fromUtf16(u"信道编辑"));
        QVERIFY(ImageChanged(state)); // the band writes its limit bytes after the snapshot
        QVERIFY(dialogs.shown.isEmpty());
        language.apply(kEnglish);
    }

    void storedEnglishStartsInEnglishAndExitStoresPreferences()
    {
        {
            auto prefs = PreferenceStore::inFile(prefsPath());
            prefs.SetKeyValue(QStringLiteral("Language"), QStringLiteral("0"));
            prefs.SetKeyValue(QStringLiteral("Model"), QStringLiteral("5"));
        }
        auto prefs = PreferenceStore::inFile(prefsPath());
        AppState state;
        LanguageSwitch language;
        ScriptedDialogs dialogs;
        MainWindow window(state, prefs, language, dialogs, programDir_->path());
        QCOMPARE(state.language, kEnglish);
        QCOMPARE(state.bandIndex, quint8(0)); // the stored band is not used
        QCOMPARE(window.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->tabText(1), QStringLiteral("Optional"));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(797, 572)); // 11,955 x 8,580 twips at 96 dpi
        state.bandIndex = 3;
        window.close();
        QCOMPARE(prefs.GetKeyValue(QStringLiteral("Model")), QStringLiteral("3"));
        QCOMPARE(prefs.GetKeyValue(QStringLiteral("language")), QStringLiteral("0"));
    }

    void switchingTheTranslatorRecaptionsTheWindow()
    {
        auto prefs = PreferenceStore::inFile(prefsPath());
        AppState state;
        LanguageSwitch language;
        ScriptedDialogs dialogs;
        MainWindow window(state, prefs, language, dialogs, programDir_->path());
        state.language = kEnglish;
        language.apply(kEnglish);
        QTRY_COMPARE(window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->tabText(0),
                     QStringLiteral("Channel Edit"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label7_2"))->text(), QStringLiteral("Brand"));
    }

private:
    QString prefsPath() const { return prefsDir_->filePath(QStringLiteral("prefs.ini")); }
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
