// The window as the program starts it: the settings page makes its controls when it is
// first shown, and then behaves as a page made at once.
#include "started_window.h"

#include "mainwindow/settings_page.h"
#include "model/function_settings.h"
#include "model/image_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace k39;

namespace {

// A window over its own preferences, made as main() makes it or with the page made at once.
struct Window {
    explicit Window(const Installation& installation,
                    SettingsPageControls controls = SettingsPageControls::WhenFirstShown)
        : prefs(PreferenceStore::inFile(installation.prefsPath())),
          window(state, prefs, language, dialogs, installation.programDir.path(), controls)
    {}
    ~Window() { language.apply(kEnglish); }

    QTabWidget* pages() const { return window.findChild<QTabWidget*>(QStringLiteral("pages")); }
    template <class Widget> Widget* find(const char* objectName) const
    {
        return window.findChild<Widget*>(QLatin1String(objectName));
    }
    void showSettingsPage()
    {
        window.show();
        pages()->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    PreferenceStore prefs;
    AppState state;
    LanguageSwitch language;
    ScriptedDialogs dialogs;
    MainWindow window;
};

// The objects that take the keyboard with Tab, in the order Tab visits them.
QStringList tabOrder(QWidget* window)
{
    QStringList names;
    QWidget* widget = window;
    do {
        widget = widget->nextInFocusChain();
        if (widget->isVisibleTo(window) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            names << widget->objectName();
    } while (widget != window);
    return names;
}

} // namespace

class SettingsPageOnShowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noControlsUntilThePageIsShown()
    {
        const Installation installation;
        Window w(installation);
        QVERIFY(!w.window.settingsPage()->controlsBuilt());
        QCOMPARE(w.window.settingsPage()->findChildren<QComboBox*>().size(), 0);

        // Showing the window shows the channel page only.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(!w.window.settingsPage()->controlsBuilt());

        w.pages()->setCurrentIndex(1);
        QVERIFY(w.window.settingsPage()->controlsBuilt());
        QCOMPARE(w.window.settingsPage()->findChildren<QComboBox*>().size(), 6);
        QVERIFY(w.find<QComboBox>("squelchList")->isVisible());
        QVERIFY(w.find<QLineEdit>("customInfoEdit")->isVisible());
    }

    // What changed before the first show: the language and the settings of a loaded image.
    void madeControlsShowTheCurrentLanguageAndSettings_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("rangeCaption");
        QTest::addColumn<QString>("beepOff");
        QTest::newRow("Chinese") << kChinese << QString::fromUtf16(u"频段")
                                 << QString::fromUtf16(u"关闭");
        QTest::newRow("English") << kEnglish << QStringLiteral("Range") << QStringLiteral("Off");
    }

    void madeControlsShowTheCurrentLanguageAndSettings()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, rangeCaption);
        QFETCH(QString, beepOff);
        const Installation installation;
        Window w(installation);
        w.window.switchLanguage(language == kChinese ? kEnglish : kChinese);
        w.window.switchLanguage(language);
        const SettingBinding* squelch = findSettingBinding("squelch");
        const SettingBinding* beep = findSettingBinding("beep");
        const SettingBinding* compander = findSettingBinding("compander");
        w.state.document.image.set(squelch->address, 7);
        w.state.document.image.set(beep->address, 0);
        w.state.document.image.set(compander->address, 0);
        w.window.refreshSettings();
        w.state.document.bandIndex = 2;
        w.window.settingsPage()->selectCurrentBand();

        w.showSettingsPage();
        QCOMPARE(w.find<QLabel>("rangeLabel")->text(), rangeCaption);
        QCOMPARE(w.find<QComboBox>("squelchList")->currentIndex(), 7);
        QCOMPARE(w.find<QComboBox>("beepList")->currentText(), beepOff);
        QVERIFY(!w.find<QCheckBox>("companderBox")->isChecked());
        QCOMPARE(w.find<QComboBox>("bandList")->currentIndex(), 2);
    }

    // Saving before the page was ever shown stores the settings as a page made at once
    // would: as they were loaded.
    void storingBeforeTheFirstShowKeepsTheSettings()
    {
        const Installation installation;
        Window onShow(installation);
        Window atOnce(installation, SettingsPageControls::AtOnce);
        const SettingBinding* timeOut = findSettingBinding("timeOutTimer");
        for (Window* w : {&onShow, &atOnce}) {
            w->state.document.image.set(timeOut->address, 0x27);
            for (int i = 0; i < layout::kCustomInfoSize; ++i)
                w->state.document.image.set(layout::kCustomInfo + i, quint8(i < 3 ? 'A' + i : ' '));
            w->window.refreshSettings();
            w->window.commitEdits();
        }
        QVERIFY(!onShow.window.settingsPage()->controlsBuilt());
        QVERIFY(onShow.state.document.image == atOnce.state.document.image);
        QCOMPARE(onShow.state.document.image.at(timeOut->address), quint8(0x27));
        const QString shownCustomInfo = onShow.window.settingsPage()->shownSettings().customInfo;
        QCOMPARE(shownCustomInfo, atOnce.window.settingsPage()->shownSettings().customInfo);
        QVERIFY(shownCustomInfo.startsWith(QStringLiteral("ABC")));
    }

    // Once made, a choice is an edit like any other: it reaches the image and can be undone.
    void aChoiceOnTheMadePageIsAnUndoableEdit()
    {
        const Installation installation;
        Window w(installation);
        w.showSettingsPage();
        auto* undo = w.find<QAction>("undoAction");
        QVERIFY(!undo->isEnabled());
        w.find<QComboBox>("squelchList")->setCurrentIndex(5);
        QCOMPARE(w.window.settingsPage()->shownSettings().squelch, 5);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(w.find<QComboBox>("squelchList")->currentIndex(), 3);
    }

    // The page's places do not depend on the language it was made in: made in English and
    // switched to Chinese, every control sits where a page made in Chinese puts it.
    void placesAreTheSameAfterALanguageSwitch()
    {
        const Installation installation;
        Window english(installation);
        english.window.switchLanguage(kEnglish);
        english.showSettingsPage();
        english.window.switchLanguage(kChinese);
        Window chinese(installation);
        chinese.window.switchLanguage(kChinese);
        chinese.showSettingsPage();
        QApplication::processEvents();
        const auto made = english.window.settingsPage()->findChildren<QWidget*>();
        QVERIFY(made.size() > 20);
        for (const QWidget* control : made) {
            const auto* same =
                chinese.window.settingsPage()->findChild<QWidget*>(control->objectName());
            // Qt's own parts (a list's popup) are sized when they open.
            if (control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_")) || !same)
                continue;
            QVERIFY2(control->geometry() == same->geometry(), qPrintable(control->objectName()));
        }
    }

    // Tab visits the page's controls in the same order whichever way the page was made.
    void tabOrderIsTheSameAsOfAPageMadeAtOnce()
    {
        const Installation installation;
        Window onShow(installation);
        Window atOnce(installation, SettingsPageControls::AtOnce);
        onShow.showSettingsPage();
        atOnce.showSettingsPage();
        const QStringList order = tabOrder(&onShow.window);
        QVERIFY(order.contains(QStringLiteral("bandList")));
        QVERIFY(order.contains(QStringLiteral("customInfoEdit")));
        QCOMPARE(order, tabOrder(&atOnce.window));
    }
};

QTEST_MAIN(SettingsPageOnShowTest)
#include "settings_page_on_show_test.moc"
