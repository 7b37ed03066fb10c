/*
 * Drives the settings page through a real main window, found widget by widget by object name, and
 * checks both what the page shows and which bytes it leaves in the document's image. The usual
 * round trip writes bytes into the image, calls refreshSettings to bring them to the widgets, and
 * calls commitEdits to store them again. Questions are answered from a queue in the scripted
 * dialogs, which has to be filled before the action that asks. Each test builds its own
 * installation and window, so no test depends on what another one chose or stored.
 */
#include "started_window.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>

#include "mainwindow/settings_page.h"
#include "model/channel_texts.h"
#include "model/function_settings.h"
#include "model/image_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace k39;

namespace {

// Turns pairs of hex digits into raw bytes: "05FF" gives the two bytes 0x05 and 0xFF.
// QByteArray::fromHex skips characters that are not hex digits, so a typing slip changes the
// expected value instead of raising an error.
QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Copies count bytes from the image, starting at address, so that a whole field can be compared in
// one QCOMPARE and a failure prints all its bytes.
QByteArray imageBytes(const AppState& state, int address, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(state.document.image.at(address + i)));
    return out;
}

// Sends a press and a release per character straight to the widget, whether or not it has the
// focus. The character travels as the event's text with an unknown key, so 中 takes the same route
// as A. It works on single QChars; a character made of a surrogate pair would arrive as two
// events.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its values with QFETCH.
class SettingsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bandChangeAsksAndClearsOnlyOnOk_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("OK") << QMessageBox::Ok;
        QTest::newRow("Cancel") << QMessageBox::Cancel;
    }

    // Takes both answers through the same steps. OK has to move the band everywhere it is kept and
    // empty the channel list; Cancel has to put the list back and leave the image untouched.
    void bandChangeAsksAndClearsOnlyOnOk()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const Installation installation;
        StartedWindow started(installation);
        AppState& state = started.state;
        // Gives channel 1 a receive frequency, so that a cleared list can be told from one that
        // was kept.
        started.changeChannels([&](ChannelTable& table) {
            table.setChannelRx(1, QStringLiteral("446.25"), state.document.bandLimits);
        });
        // Commits before the copy is taken, so anything the commit stores is already in it and a
        // later difference can only come from the band change.
        started.window.commitEdits();
        const RadioImage before = state.document.image;
        auto* bandList = started.find<QComboBox>(QStringLiteral("bandList"));
        QSignalSpy cleared(started.window.settingsPage(), &SettingsPage::channelsCleared);

        // Queued before the key press, because the question is asked while the key is handled.
        // With an empty queue the dialog would return its fallback button instead.
        started.dialogs.answers = {answer};
        QTest::keyClick(bandList, Qt::Key_Down); // 400-500MHz -> 450-490MHz

        QCOMPARE(started.dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown& question = started.dialogs.shown.first();
        QCOMPARE(question.text, QString::fromUtf16(u"改变频段将清除频道列表,确定吗?"));
        QCOMPARE(question.title, QString());
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);

        // After OK the chosen and the confirmed band agree. The four bytes from kBandLowerLimit
        // hold the digits 4500 and 4900, the 450 and 490 MHz of the new band.
        if (answer == QMessageBox::Ok) {
            QCOMPARE(bandList->currentIndex(), 1);
            QCOMPARE(state.document.bandIndex, quint8(1));
            QCOMPARE(state.document.confirmedBand, quint8(1));
            QCOMPARE(state.document.image.at(layout::kBandCode), quint8(0x21));
            QCOMPARE(imageBytes(state, layout::kBandLowerLimit, 4), bytes("45004900"));
            QCOMPARE(channelCellText(started.channels(), 1, 1), QString());
            QCOMPARE(cleared.size(), 1);
        } else {
            // The key press had already moved the list to entry 1, so index 0 shows that the page
            // moved it back. Comparing the whole image catches a stray write at any address.
            QCOMPARE(bandList->currentIndex(), 0);
            QCOMPARE(state.document.bandIndex, quint8(0));
            QCOMPARE(state.document.confirmedBand, quint8(0));
            QVERIFY(state.document.image == before);
            QCOMPARE(channelCellText(started.channels(), 1, 1), QStringLiteral("446.25000"));
            QCOMPARE(cleared.size(), 0);
        }

        // Choosing the confirmed band again asks nothing.
        bandList->setCurrentIndex(state.document.confirmedBand);
        // setCurrentIndex does not emit activated, the signal for a choice made by the user, so
        // the test emits it. The count stays at the one question asked earlier.
        Q_EMIT bandList->activated(state.document.confirmedBand);
        QCOMPARE(started.dialogs.shown.size(), 1);
    }

    // One image byte (two for the scan delays) -> the entry shown -> the byte(s) stored back.
    void settingsLoadAndStore_data()
    {
        // The key names the setting and also starts its widget's object name. The entry is a list
        // index, or 0 and 1 for a check box. Where loaded and stored differ, the page has replaced
        // a byte it does not accept by its regular form.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("loaded");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("stored");

        QTest::newRow("voice prompt English") << "voicePrompt" << bytes("02") << 2 << bytes("02");
        QTest::newRow("voice prompt 7 keeps Chinese")
            << "voicePrompt" << bytes("07") << 1 << bytes("01");
        QTest::newRow("battery save 0x80 is on")
            << "batterySave" << bytes("80") << 1 << bytes("01");
        QTest::newRow("squelch 9") << "squelch" << bytes("09") << 9 << bytes("09");
        QTest::newRow("squelch 12 is 0") << "squelch" << bytes("0C") << 0 << bytes("00");
        QTest::newRow("beep off") << "beep" << bytes("00") << 0 << bytes("00");
        // 0x27 is 39, and entries are 15 seconds apart: 39 * 15 = 585. The next byte, 0x28, is
        // past the last entry and falls back to entry 0, off.
        QTest::newRow("time-out 585 s") << "timeOutTimer" << bytes("27") << 39 << bytes("27");
        QTest::newRow("time-out 40 is off") << "timeOutTimer" << bytes("28") << 0 << bytes("00");
        QTest::newRow("compander 0x05 is on") << "compander" << bytes("05") << 1 << bytes("01");
        // Only the scrambler's byte is written here. The compander's byte keeps the 0xFF of the
        // factory image, which counts as on, so both are on and the scrambler is dropped.
        QTest::newRow("scrambler loses to the compander")
            << "scramblerActivation" << bytes("01") << 0 << bytes("00");
        // These settings count from 1 in the image and from 0 as entries, so a rejected byte
        // becomes entry 0 and is stored as 01.
        QTest::newRow("hidden priority channel 0")
            << "priorityChannel" << bytes("00") << 0 << bytes("01");
        QTest::newRow("hidden priority channel 20")
            << "priorityChannel" << bytes("14") << 0 << bytes("01");
        QTest::newRow("hidden PF1 12") << "pf1" << bytes("0C") << 0 << bytes("01");
        // A scan delay needs both bytes to give one entry, and accepted pairs come back unchanged.
        // The pair 2000 is not accepted: it becomes entry 0, stored as 01FF.
        QTest::newRow("scan delay 5, 0xFF") << "rxScanDelay" << bytes("05FF") << 4 << bytes("05FF");
        QTest::newRow("scan delay 0x10, 0x0F")
            << "txScanDelay" << bytes("100F") << 255 << bytes("100F");
        QTest::newRow("scan delay 0x20, 0x00")
            << "rxScanDelay" << bytes("2000") << 0 << bytes("01FF");
    }

    void settingsLoadAndStore()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, loaded);
        QFETCH(int, entry);
        QFETCH(QByteArray, stored);
        const Installation installation;
        StartedWindow started(installation);
        const SettingBinding* binding = findSettingBinding(key.toStdString());
        // Stops at a misspelt key before the pointer is used.
        QVERIFY(binding);
        for (int i = 0; i < loaded.size(); ++i)
            started.state.document.image.set(binding->address + i, quint8(loaded.at(i)));

        started.window.refreshSettings();
        // The widget's kind follows from which name exists, for example squelchList or
        // companderBox. A setting with neither is read through the binding's pointer to member.
        if (auto* list = started.find<QComboBox>(key + QStringLiteral("List")))
            QCOMPARE(list->currentIndex(), entry);
        else if (auto* box = started.find<QCheckBox>(key + QStringLiteral("Box")))
            QCOMPARE(int(box->isChecked()), entry);
        else
            QCOMPARE(started.settings().*binding->entry, entry); // kept without a widget

        // No widget was touched, so the commit alone must write the regular form, such as 01 for a
        // loaded 07.
        started.window.commitEdits();
        QCOMPARE(imageBytes(started.state, binding->address, stored.size()), stored);
    }

    void listsOfferTheirEntriesOnly()
    {
        const Installation installation;
        StartedWindow started(installation);
        const auto lists = started.window.settingsPage()->findChildren<QComboBox*>();
        QCOMPARE(lists.size(), 6); // the band and five settings
        for (const QComboBox* list : lists)
            QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));
        // Entry 0 is the off entry, so 40 entries end at index 39.
        QCOMPARE(started.find<QComboBox>(QStringLiteral("timeOutTimerList"))->count(), 40);
        QCOMPARE(started.find<QComboBox>(QStringLiteral("timeOutTimerList"))->itemText(39),
                 QStringLiteral("585"));
    }

    // Scrambler and compander exclude each other: checking one must uncheck the other, on the page
    // and in the two neighbouring bytes.
    void chosenEntriesAndBoxesReachTheImage()
    {
        const Installation installation;
        StartedWindow started(installation);
        auto* squelch = started.find<QComboBox>(QStringLiteral("squelchList"));
        auto* scrambler = started.find<QCheckBox>(QStringLiteral("scramblerActivationBox"));
        auto* compander = started.find<QCheckBox>(QStringLiteral("companderBox"));
        QVERIFY(compander->isChecked()); // the factory image holds 0xFF in both bytes
        QVERIFY(!scrambler->isChecked());

        QTest::keyClick(squelch, Qt::Key_Down); // 3 -> 4
        scrambler->click();
        QVERIFY(scrambler->isChecked());
        QVERIFY(!compander->isChecked());
        started.window.commitEdits();
        QCOMPARE(started.state.document.image.at(0x0134), quint8(4));
        // The scrambler is at 0x012C and the compander at 0x012D, so 0100 means that only the
        // scrambler is on.
        QCOMPARE(imageBytes(started.state, 0x012C, 2), bytes("0100"));

        compander->click();
        QVERIFY(!scrambler->isChecked());
        started.window.commitEdits();
        QCOMPARE(imageBytes(started.state, 0x012C, 2), bytes("0001"));

        // Loading a scrambler-only image shows just the scrambler.
        started.state.document.image.set(0x012C, 1);
        // The compander's byte still holds 1 from the last commit and has to be cleared, since the
        // compander wins when both are on.
        started.state.document.image.set(0x012D, 0);
        started.window.refreshSettings();
        QVERIFY(scrambler->isChecked());
        QVERIFY(!compander->isChecked());
    }

    // The limit counts encoded bytes, not characters: a letter takes one byte and a Chinese
    // character two.
    void customInfoTakesSixteenBytes()
    {
        const Installation installation;
        StartedWindow started(installation);
        started.pages()->setCurrentIndex(1);
        started.window.show();
        // Keyboard focus is only given within an active window, and the focus checks below rely on
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&started.window));
        auto* edit = started.find<QLineEdit>(QStringLiteral("customInfoEdit"));
        auto* serial = started.find<QLineEdit>(QStringLiteral("serialNumberEdit"));
        QVERIFY(!serial->isEnabled());
        QVERIFY(serial->text().isEmpty());

        // Seventeen letters are typed; the last one, Q, must be refused.
        typeText(edit, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(edit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));

        // Focus selects everything; typing replaces the selection.
        serial->setEnabled(true); // somewhere else to put the focus
        serial->setFocus();
        // A click in a plain QLineEdit sets the cursor and leaves nothing selected, so the
        // selection made on focus has to survive the mouse press and release.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        serial->setEnabled(false);

        // Seven double-byte characters and a letter take 15 bytes: another double-byte
        // character would not fit, a letter does.
        typeText(edit, QString::fromUtf16(u"中文中文中文中A中B"));
        // The first character replaces the selection. The text grows to 14 bytes, then 15 with A;
        // the next 中 would make 17 and is dropped, and B fills byte 16. A refused character does
        // not block later ones.
        QCOMPARE(edit->text(), QString::fromUtf16(u"中文中文中文中AB"));

        // Pasted text is cut after the last whole character that fits.
        edit->selectAll();
        // Inserting over the selection stands for pasting: 15 digits and letters plus a two-byte
        // character make 17 bytes, so 中 goes as a whole rather than being split.
        edit->insert(QStringLiteral("0123456789ABCDE") + QString::fromUtf16(u"中"));
        QCOMPARE(edit->text(), QStringLiteral("0123456789ABCDE"));
        typeText(edit, QString::fromUtf16(u"中"));
        QCOMPARE(edit->text(), QStringLiteral("0123456789ABCDE"));
        typeText(edit, QStringLiteral("F"));

        started.window.commitEdits();
        QCOMPARE(imageBytes(started.state, layout::kCustomInfo, 16),
                 QByteArray("0123456789ABCDEF"));

        // Enter moves on, like Tab.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("0123456789ABCDEF"));
    }

    void customInfoLoadsFromTheImage()
    {
        const Installation installation;
        StartedWindow started(installation);
        auto* edit = started.find<QLineEdit>(QStringLiteral("customInfoEdit"));
        const QByteArray chinese("\xD6\xD0\xCE\xC4"); // 中文 in GBK
        // Fills the field with 0xFF first, so that the four text bytes are followed by padding,
        // which must not show up in the edit.
        for (int i = 0; i < 16; ++i)
            started.state.document.image.set(layout::kCustomInfo + i, 0xFF);
        for (int i = 0; i < chinese.size(); ++i)
            started.state.document.image.set(layout::kCustomInfo + i, quint8(chinese.at(i)));
        started.window.refreshSettings();
        QCOMPARE(edit->text(), QString::fromUtf16(u"中文"));

        // An empty text stores 0xFF in all 16 bytes, leaving nothing of the former text behind.
        edit->clear();
        started.window.commitEdits();
        QCOMPARE(imageBytes(started.state, layout::kCustomInfo, 16), QByteArray(16, char(0xFF)));
    }

    void languageSwitchRelabelsInPlace()
    {
        const Installation installation;
        StartedWindow started(installation);
        started.pages()->setCurrentIndex(1);
        auto* squelch = started.find<QComboBox>(QStringLiteral("squelchList"));
        auto* timeOut = started.find<QComboBox>(QStringLiteral("timeOutTimerList"));
        auto* voice = started.find<QComboBox>(QStringLiteral("voicePromptList"));
        auto* bandList = started.find<QComboBox>(QStringLiteral("bandList"));
        // Moving from band 0 to band 3 asks a question. Unanswered, it would fall back to Cancel
        // and the list would return to band 0.
        started.dialogs.answers = {QMessageBox::Ok};
        bandList->setCurrentIndex(3);
        Q_EMIT bandList->activated(3);
        squelch->setCurrentIndex(3);
        timeOut->setCurrentIndex(3);
        voice->setCurrentIndex(2);
        QCOMPARE(voice->currentText(), QString::fromUtf16(u"英文"));
        QCOMPARE(timeOut->itemText(0), QString::fromUtf16(u"关闭"));
        QCOMPARE(started.find<QGroupBox>(QStringLiteral("functionFrame"))->title(),
                 QString::fromUtf16(u"功能设置"));
        // Read after the choices and just before the switch, so that a later difference can only
        // come from the switch.
        const quint8 storedTimeOut = started.state.document.image.at(0x0130);

        started.window.switchLanguage(kEnglish);

        // The entries get new texts while the chosen indexes stay: time-out entry 3 still reads
        // 45, and entry 0 turns from 关闭 into Off.
        QCOMPARE(bandList->currentIndex(), 3);
        QCOMPARE(squelch->currentIndex(), 3);
        QCOMPARE(timeOut->currentIndex(), 3);
        QCOMPARE(timeOut->currentText(), QStringLiteral("45"));
        QCOMPARE(timeOut->itemText(0), QStringLiteral("Off"));
        QCOMPARE(voice->currentIndex(), 2);
        QCOMPARE(voice->currentText(), QStringLiteral("English"));
        const QList<std::pair<QString, QString>> captions{
            {QStringLiteral("rangeLabel"), QStringLiteral("Range")},
            {QStringLiteral("voicePromptLabel"), QStringLiteral("Language Select")},
            {QStringLiteral("squelchLabel"), QStringLiteral("Squelch Level")},
            {QStringLiteral("beepLabel"), QStringLiteral("Beep")},
            {QStringLiteral("timeOutTimerLabel"), QStringLiteral("Time-out Timer")},
            {QStringLiteral("batterySaveLabel"), QStringLiteral("Battery Save")},
            {QStringLiteral("customInfoLabel"), QStringLiteral("Custom Inf")},
            {QStringLiteral("serialNumberLabel"), QStringLiteral("Serial")},
        };
        // Object names do not change with the language, so they find the labels whichever captions
        // are shown.
        for (const auto& [name, caption] : captions)
            QCOMPARE(started.find<QLabel>(name)->text(), caption);
        QCOMPARE(started.find<QCheckBox>(QStringLiteral("scramblerActivationBox"))->text(),
                 QStringLiteral("Scrambler Activation"));
        QCOMPARE(started.find<QCheckBox>(QStringLiteral("companderBox"))->text(),
                 QStringLiteral("Compand"));
        QCOMPARE(started.find<QGroupBox>(QStringLiteral("bandFrame"))->title(),
                 QStringLiteral("Model"));
        QCOMPARE(started.find<QGroupBox>(QStringLiteral("functionFrame"))->title(),
                 QStringLiteral("Optional Set"));
        QCOMPARE(started.find<QGroupBox>(QStringLiteral("customInfoFrame"))->title(),
                 QStringLiteral("Embedded"));
        // The switch neither stores nor reloads the settings.
        QCOMPARE(started.state.document.image.at(0x0130), storedTimeOut);
        QCOMPARE(started.settings().timeOutTimer, 3);
        saveScreenshot(started.window, QStringLiteral("settings-en.png"));

        started.window.switchLanguage(kChinese);
        QCOMPARE(timeOut->currentIndex(), 3);
        QCOMPARE(voice->currentText(), QString::fromUtf16(u"英文"));
        QCOMPARE(started.find<QLabel>(QStringLiteral("squelchLabel"))->text(),
                 QString::fromUtf16(u"静噪等能"));
        saveScreenshot(started.window, QStringLiteral("settings-zh.png"));
    }

    // A wheel turned over a list without the focus changes nothing and asks nothing; with
    // the focus it chooses as usual.
    void listsTakeTheWheelOnlyWithTheFocus()
    {
        const Installation installation;
        StartedWindow started(installation);
        started.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        started.pages()->setCurrentIndex(1);
        auto* squelch = started.find<QComboBox>(QStringLiteral("squelchList"));
        auto* bands = started.find<QComboBox>(QStringLiteral("bandList"));
        const int squelchBefore = started.settings().squelch;
        // Puts the focus on the tab widget, so that neither list holds it when the wheel turns.
        started.pages()->setFocus();
        for (QComboBox* list : {squelch, bands}) {
            // An angle delta of -120 is one notch of a usual wheel, turned down, which would move
            // a list on by one entry. On the band list that would also ask the question about
            // clearing the channels.
            QWheelEvent down(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(),
                             QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                             false);
            QApplication::sendEvent(list, &down);
        }
        QCOMPARE(started.settings().squelch, squelchBefore);
        QCOMPARE(started.state.document.bandIndex, quint8(0));
        QVERIFY(started.dialogs.shown.isEmpty());

        squelch->setFocus();
        QWheelEvent down(QPointF(5, 5), squelch->mapToGlobal(QPointF(5, 5)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(squelch, &down);
        // One notch moves exactly one entry down.
        QCOMPARE(started.settings().squelch, squelchBefore + 1);
    }

    // The time-out list (40 entries) opens about ten entries tall, with a scroll bar.
    void longListsOpenTenEntriesTall()
    {
        const Installation installation;
        StartedWindow started(installation);
        started.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        started.pages()->setCurrentIndex(1);
        auto* timeOut = started.find<QComboBox>(QStringLiteral("timeOutTimerList"));
        QVERIFY(timeOut->count() > 20);
        timeOut->showPopup();
        QAbstractItemView* view = timeOut->view();
        QTRY_VERIFY(view->isVisible());
        // The row height depends on style and font, so the limit is worked out from the open list.
        // With rows of 20 px and a frame of 1 px it is 11 * 20 + 2 + 8 = 230 px, while all 40 rows
        // would need 800.
        const int rowHeight = view->sizeHintForRow(0);
        QVERIFY2(view->height() <= 11 * rowHeight + 2 * view->frameWidth() + 8,
                 qPrintable(
                     QStringLiteral("%1 px for rows of %2 px").arg(view->height()).arg(rowHeight)));
        QVERIFY(view->verticalScrollBar()->isVisible());
        timeOut->hidePopup();
    }

private:
    // With K39_SCREENSHOT_DIR set (under a real X server), keeps a picture of the window.
    static void saveScreenshot(QWidget& window, const QString& name)
    {
        // Unset and empty are treated alike, so an ordinary run writes no pictures.
        const QString dir = qEnvironmentVariable("K39_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        window.show();
        // The window must be on screen and its pending events handled before it is grabbed. A
        // failed QVERIFY here marks the test as failed but returns only from this helper; the
        // calling test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(window.grab().save(dir + QLatin1Char('/') + name));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(SettingsPageTest)
#include "settings_page_test.moc"
