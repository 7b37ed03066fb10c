/*
 * Sets channels through the grid's model and regions through the menu's actions, then reads the
 * tint and the tooltip back through the model's data roles. Each test gets a new installation, so
 * no stored choice passes from one test to the next. Within a test the window can be ended and
 * started again on the same installation, which is how a remembered region is checked. The helpers
 * take channel numbers from 1 and turn them into rows from 0.
 */
#include "gui_fixture.h"
#include "started_window.h"

#include "mainwindow/channel_grid_view.h"
#include "mainwindow/channel_table_model.h"
#include "model/channels.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QtTest>

using namespace k39;

// The View menu's licence hints: a region chosen there tints the channels that break a
// rule of its licence-free services and says why in their tooltip, and is remembered.
class LicenceHintsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        installation_.reset(new Installation);
        // Stored before the window starts, because the tooltips and captions compared below are
        // the English ones.
        PreferenceStore::inFile(installation_->prefsPath())
            .setValue(QStringLiteral("Language"), QStringLiteral("0"));
        started_.reset(new StartedWindow(*installation_));
    }
    void cleanup()
    {
        // The window was started on this installation, so it goes first.
        started_.reset();
        installation_.reset();
    }

    void aChosenRegionTintsTheRowsThatBreakARuleUntilTheyKeepIt()
    {
        set(2, ChannelTable::RxFrequency, QStringLiteral("446.00625")); // new: high power, wide
        set(3, ChannelTable::RxFrequency, QStringLiteral("470"));
        QVERIFY(action("noRegionAction")->isChecked());
        QCOMPARE(background(2), QVariant(QColor(243, 222, 192))); // the even rows' tint
        QCOMPARE(tooltip(2), QString());

        action("europeAction")->trigger();
        QVERIFY(action("europeAction")->isChecked());
        QCOMPARE(background(2), QVariant(kHint));
        QCOMPARE(background(3), QVariant(kHint));
        QCOMPARE(tooltip(2), QStringLiteral("PMR446 channel 1 allows low transmit power only.\n"
                                            "PMR446 channel 1 allows narrow bandwidth only.\n"
                                            "Low power on this radio may exceed 0.5 W: check "
                                            "your own radio's output power."));
        QVERIFY(tooltip(3).contains(QStringLiteral("470.00000 MHz")));
        QCOMPARE(background(1), QVariant()); // empty rows keep every rule

        // Low power alone still breaks the bandwidth rule; narrow too keeps them all.
        set(2, ChannelTable::Power, QStringLiteral("Low"));
        // Low power removes one of the two reasons; the wide bandwidth still breaks a rule, so the
        // tint stays while the tooltip loses its power line.
        QCOMPARE(background(2), QVariant(kHint));
        QVERIFY(!tooltip(2).contains(QStringLiteral("power only")));
        set(2, ChannelTable::Bandwidth, QStringLiteral("Narrow"));
        QCOMPARE(background(2), QVariant(QColor(243, 222, 192)));
        QCOMPARE(tooltip(2), QString());
        QVERIFY(action("saveAction")->isEnabled()); // advice never holds a command back

        // The choice outlives the window.
        QCOMPARE(started_->prefs.value(QStringLiteral("LicenceRegion")), QStringLiteral("eu"));
        // Another region than the one just checked, so the new window cannot pass with the earlier
        // choice.
        action("usaAction")->trigger();
        // A separate reset ends the old window first. With reset(new ...) alone the new window
        // would be built while the old one still lived on the same preferences.
        started_.reset();
        started_.reset(new StartedWindow(*installation_));
        QVERIFY(action("usaAction")->isChecked());
        QCOMPARE(started_->window.channelGrid()->channelModel()->licenceRegion(),
                 LicenceRegion::Usa);
        action("noRegionAction")->trigger();
        QCOMPARE(started_->prefs.value(QStringLiteral("LicenceRegion")), QString());
    }

    void theMenuIsCaptionedInEitherLanguage()
    {
        auto* view = started_->window.findChild<QMenu*>(QStringLiteral("viewMenu"));
        QVERIFY(view);
        // Reached by Alt+W as the other menus by their letters (Alt+V is the port's).
        QCOMPARE(view->title(), QStringLiteral("View(&W)"));
        QCOMPARE(action("chinaAction")->text(), QStringLiteral("China (409 MHz public band)"));
        started_->window.switchLanguage(kChinese);
        QCOMPARE(view->title(), QString::fromUtf8("查看(&W)"));
        QVERIFY(action("chinaAction")->text() != QStringLiteral("China (409 MHz public band)"));
    }

private:
    const QColor kHint{255, 190, 190};

    QAction* action(const char* name) { return guitest::findAction(started_->window, name); }
    QAbstractItemModel* model() { return started_->window.channelGrid()->model(); }
    // QVERIFY returns from this helper only: a refused value marks the test as failed, but the
    // calling test runs on.
    void set(int channel, int column, const QString& text)
    {
        QVERIFY(model()->setData(model()->index(channel - 1, column), text));
    }
    // Read from the Power column, while the tooltip is read from the frequency column.
    QVariant background(int channel)
    {
        return model()->index(channel - 1, ChannelTable::Power).data(Qt::BackgroundRole);
    }
    QString tooltip(int channel)
    {
        return model()
            ->index(channel - 1, ChannelTable::RxFrequency)
            .data(Qt::ToolTipRole)
            .toString();
    }

    std::unique_ptr<Installation> installation_;
    // Declared after installation_, so it is also destroyed before it.
    std::unique_ptr<StartedWindow> started_;
};

QTEST_MAIN(LicenceHintsWindowTest)
#include "licence_hints_window_test.moc"
