/*
 * Drives the message window with keys, mouse clicks and the clipboard, then compares the texts of
 * its boxes and the raw bytes of the two message slots in the image. Before each test init() makes
 * a fresh state with known bytes in both slots, and open() builds the window over that document,
 * so the slots must be filled before open() is called. Results are read back with slotBytes() and
 * compared with padded() values, which spell out the 0xFF fill after the text. cleanup() destroys
 * the window before the next init() replaces the state it works on.
 */
#include "dialog_test_support.h"

#include "dialogs/message_dialog.h"
#include "app/app_state.h"
#include "model/image_layout.h"
#include "locale/language.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace k39;
using namespace dialogtest;

namespace {

const QString kZhong = QString::fromUtf16(u"中"); // D6 D0 in GBK
const QString kWen = QString::fromUtf16(u"文"); // CE C4

// Copies the whole slot, fill bytes included, so a comparison also catches leftovers behind the
// text. Any slot number other than 0 means the second slot.
QByteArray slotBytes(const RadioImage& image, int slot)
{
    const int address = slot == 0 ? layout::kMessageSlot0 : layout::kMessageSlot1;
    return QByteArray(reinterpret_cast<const char*>(image.data() + address),
                      layout::kMessageSlotSize);
}

// Overwrites the whole slot: what `bytes` does not cover becomes 0xFF, so nothing of the factory
// content stays behind. Bytes beyond the slot size are dropped.
void putSlot(RadioImage& image, int slot, const QByteArray& bytes)
{
    const int address = slot == 0 ? layout::kMessageSlot0 : layout::kMessageSlot1;
    for (int i = 0; i < layout::kMessageSlotSize; ++i)
        image.set(address + i, i < bytes.size() ? quint8(bytes.at(i)) : quint8(0xFF));
}

// The expected content of a slot holding `bytes`, which must not be longer than the slot. "HI"
// becomes 48 49 followed by 30 times FF.
QByteArray padded(const QByteArray& bytes)
{
    return bytes + QByteArray(layout::kMessageSlotSize - bytes.size(), char(0xFF));
}

} // namespace

class MessageDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        state_ = std::make_unique<AppState>();
        state_->document.resetToFactory();
        // A stray 0xFF sits between the two characters: loading has to step over it and still find
        // the second one.
        putSlot(state_->document.image, 0, QByteArray::fromHex("D6D0FFCEC4"));
        putSlot(state_->document.image, 1, QByteArrayLiteral("ABC"));
    }
    void cleanup()
    {
        // The window must go before the state whose document it writes to. The language switch
        // outlives the single test, so the Chinese row would otherwise carry over.
        dialog_.reset();
        language_.apply(kEnglish);
    }

    void showsBothSlotsWithTheirCaptions_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::newRow("English") << kEnglish << "Embedded Message"
                                 << "&Close";
        QTest::newRow("Chinese") << kChinese << QString::fromUtf16(u"嵌入信息")
                                 << QString::fromUtf16(u"关闭(&C)");
    }

    void showsBothSlotsWithTheirCaptions()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, title);
        QFETCH(QString, button);
        // Switched before open(), because the captions are checked on a window built in that
        // language.
        QVERIFY(language_.apply(language));
        MessageDialog& dialog = open();
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("closeButton"))->text(), button);
        QCOMPARE(dialog.messageBox(0).text(), kZhong + kWen); // the 0xFF between is skipped
        QCOMPARE(dialog.messageBox(1).text(), QStringLiteral("ABC"));
        // Several tests below build on this: with box 0 focused and its text selected, the first
        // key typed replaces everything.
        QCOMPARE(focused(), &dialog.messageBox(0));
        QCOMPARE(dialog.messageBox(0).selectedText(), kZhong + kWen);
    }

    // The rows reach the limit in different ways: 16 x 2 = 32 bytes, 32 x 1 = 32 bytes, and 31
    // bytes where one more letter would fit but a double-byte character would make 33.
    void typingStopsAtThirtyTwoBytes_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("more");
        QTest::newRow("sixteen double-byte") << kZhong.repeated(16) << kWen;
        QTest::newRow("thirty-two letters") << QString(32, QLatin1Char('x')) << QStringLiteral("y");
        QTest::newRow("double-byte after 31 letters") << QString(31, QLatin1Char('x')) << kWen;
    }

    void typingStopsAtThirtyTwoBytes()
    {
        QFETCH(QString, full);
        QFETCH(QString, more);
        QLineEdit& box = open().messageBox(1);
        // Focus given with the Tab reason makes a line edit select its text, so typing `full`
        // replaces the "ABC" from init().
        box.setFocus(Qt::TabFocusReason);
        type(full);
        QCOMPARE(box.text(), full);
        type(more);
        QCOMPARE(box.text(), full);

        box.setSelection(0, 1); // typing over a selection is always accepted
        // With 32 letters in the box this leaves 31 + 2 = 33 bytes, and the character is taken all
        // the same.
        type(kWen);
        QCOMPARE(box.text().left(1), kWen);
        // Removes the character just typed, which brings the second character of `full` to the
        // front.
        press(Qt::Key_Backspace);
        QCOMPARE(box.text().left(1), full.mid(1, 1));
    }

    void pasteIsCutAfterTheLastWholeCharacter()
    {
        QLineEdit& box = open().messageBox(1);
        box.setFocus(Qt::TabFocusReason);
        // 31 + 2 + 1 = 34 bytes. The cut comes before the double-byte character, and the "B"
        // behind it is not pulled forward into the one byte still free.
        QGuiApplication::clipboard()->setText(QString(31, QLatin1Char('A')) + kZhong + "B");
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QString(31, QLatin1Char('A')));

        // Closing stores the box; the 32nd byte has to be fill and not half a character.
        dialog_->done(QDialog::Accepted);
        QCOMPARE(slotBytes(state_->document.image, 1), padded(QByteArray(31, 'A')));
    }

    void enterMovesOnAndLeavingABoxStoresIt()
    {
        MessageDialog& dialog = open();
        type(QStringLiteral("HI"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), &dialog.messageBox(1));
        QCOMPARE(dialog.messageBox(1).selectedText(), QStringLiteral("ABC"));
        // Only the box that was left has been stored so far; slot 1 still holds its bytes from
        // init().
        QCOMPARE(slotBytes(state_->document.image, 0), padded("HI"));
        QCOMPARE(slotBytes(state_->document.image, 1), padded("ABC"));

        type(kZhong);
        press(Qt::Key_Return);
        QCOMPARE(focused(), dialog.findChild<QPushButton*>(QStringLiteral("closeButton")));
        // The shorter text replaces "ABC" completely: the byte after D6 D0 is already fill.
        QCOMPARE(slotBytes(state_->document.image, 1), padded(QByteArray::fromHex("D6D0")));
    }

    void everyWayOfClosingStoresBothBoxes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void everyWayOfClosingStoresBothBoxes()
    {
        QFETCH(QString, how);
        MessageDialog& dialog = open();
        // Text set from code moves no focus, so storing on leaving a box cannot account for this
        // change: closing itself has to store box 1.
        dialog.messageBox(1).setText(QStringLiteral("XYZ")); // the focus stays in box 0
        if (how == QLatin1String("button"))
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("closeButton")),
                              Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            press(Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        // Box 0 was not edited, yet its slot changes: D6 D0 FF CE C4 comes back as D6 D0 CE C4,
        // without the gap.
        QCOMPARE(slotBytes(state_->document.image, 0), padded(QByteArray::fromHex("D6D0CEC4")));
        QCOMPARE(slotBytes(state_->document.image, 1), padded("XYZ"));
    }

    void anEmptyBoxStoresThirtyTwoFF()
    {
        MessageDialog& dialog = open();
        press(Qt::Key_Delete); // the whole text is selected
        dialog.done(QDialog::Accepted);
        QCOMPARE(slotBytes(state_->document.image, 0), padded(QByteArray()));
    }

private:
    // Replaces any earlier window; the reference holds until cleanup() or the next open(). Failed
    // activation is only a warning here, because QVERIFY returns without a value and cannot be
    // used in a function that returns one.
    MessageDialog& open()
    {
        dialog_ = std::make_unique<MessageDialog>(state_->document);
        if (!showActive(*dialog_))
            qWarning("the message window did not become active");
        return *dialog_;
    }

    // Declared before dialog_, so that it is destroyed after the window using it.
    std::unique_ptr<AppState> state_;
    std::unique_ptr<MessageDialog> dialog_;
    LanguageSwitch language_;
};

QTEST_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
