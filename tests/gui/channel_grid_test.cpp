/*
 * Drives the channel grid of the main window with real key presses, clicks and focus changes, and
 * compares the cursor, the open editor, the cell texts and in places the image bytes with what is
 * expected. A test builds a GridWindow over temporary directories, shows it when focus or geometry
 * matters, and fills the channels first when the case needs channels in use. Keys then open an
 * editor over a cell; Enter, a loss of focus, a command or a language switch commits it to the
 * model. Several tests take their cases from a _data() slot of the same name.
 */
#include "grid_window.h"
#include "scripted_dialogs.h"

#include "mainwindow/channel_grid_view.h"
#include "mainwindow/channel_table_model.h"
#include "mainwindow/main_window.h"
#include "app/app_state.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/tone.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"
#include "widgets/window_look.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

namespace {

// The texts of columns 1 to 9 after 446.25 is typed into an empty channel; the channel number in
// column 0 is left out, so index 0 is the rx frequency. The tx frequency takes over the typed
// value and the other cells get their defaults.
const QStringList kNewChannel{
    QStringLiteral("446.25000"), QStringLiteral("Off"),   QStringLiteral("446.25000"),
    QStringLiteral("Off"),       QStringLiteral("Hight"), QStringLiteral("Off"),
    QStringLiteral("Wide"),      QStringLiteral("Yes"),   QStringLiteral("0")};

using Cursor = QPair<int, int>;

} // namespace

// Qt Test calls init() before each test and once more for each row of a _data() slot, so no case
// sees channels, preferences or files left by another. Cursor pairs are (channel, column), with
// channels from 1 to 16; model rows count from 0, so channel 1 is row 0.
class ChannelGridTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Replacing the pointers also deletes the directories of the test before, with their
        // contents.
        programDir_.reset(new QTemporaryDir);
        prefsDir_.reset(new QTemporaryDir);
        QFile names(programDir_->filePath(kSoftNamesFileName));
        QVERIFY(names.open(QIODevice::WriteOnly));
        // Written as raw bytes so that the file's encoding does not depend on that of this source.
        // The file is flushed and closed when init() returns, before the test body creates its
        // window.
        names.write("\xC6\xB7\xC5\xC6\nBrand\n\xB1\xEA\xCC\xE2\nTitle\n9.9\n"); // 品牌, 标题 in GBK
    }

    void startsWithTheGridFocusedOnChannelOne()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        QCOMPARE(QApplication::focusWidget(), w.grid());
        QCOMPARE(w.cursor(), Cursor(1, 1));
        QCOMPARE(w.grid()->cursorCell().row, 1);
        QCOMPARE(w.grid()->cursorCell().column, 1);

        // A user can type a frequency at once.
        w.type(QStringLiteral("446.25\r"));
        QCOMPARE(w.row(1), kNewChannel);
    }

    // Sizes are given in twips, 1440 to the inch, and converted for the grid widget, so the
    // expected pixels follow the screen the test runs on. At 96 dpi 15 twips make a pixel, which
    // puts the 600 twips of the first column at 40 pixels.
    void layoutHasTheDesignedShape()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        QAbstractItemModel* model = w.grid()->model();
        QCOMPARE(model->rowCount(), 16);
        QCOMPARE(model->columnCount(), 10);
        const QStringList headers{QStringLiteral("CH"),       QStringLiteral("Rx Frequency"),
                                  QStringLiteral("QT/DQT"),   QStringLiteral("Tx Frequency"),
                                  QStringLiteral("QT/DQT"),   QStringLiteral("Power"),
                                  QStringLiteral("BCLD"),     QStringLiteral("W\\N"),
                                  QStringLiteral("Scan Add"), QStringLiteral("Scrambler No.")};
        const QList<int> widthsTwips{600, 1600, 1000, 1600, 1000, 900, 1000, 1000, 1200, 1400};
        const int rowHeight = look::twipsToPixels(w.grid(), 350);
        for (int column = 0; column < 10; ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));
            QCOMPARE(w.grid()->columnWidth(column),
                     look::twipsToPixels(w.grid(), widthsTwips.at(column)));
        }
        QCOMPARE(w.grid()->horizontalHeader()->height(), rowHeight);

        const QColor tint(243, 222, 192);
        for (int channel = 1; channel <= 16; ++channel) {
            QCOMPARE(model->index(channel - 1, 0).data().toString(), QString::number(channel));
            QCOMPARE(w.grid()->rowHeight(channel - 1), rowHeight);
            for (int column = 0; column < 10; ++column) {
                const QModelIndex cell = model->index(channel - 1, column);
                QCOMPARE(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                         Qt::Alignment(Qt::AlignCenter));
                // Even channels are tinted, except for their number in column 0. An untinted cell
                // has to give no color at all: the missing value converts to an invalid QColor,
                // which is what QColor() compares equal to, while an explicit white would fail.
                const bool tinted = column > 0 && channel % 2 == 0;
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), tinted ? tint : QColor());
            }
        }
        // All 16 channels in view, no scroll bar, the grid inside the window.
        QVERIFY(!w.grid()->verticalScrollBar()->isVisible());
        QVERIFY(!w.grid()->horizontalScrollBar()->isVisible());
        // Channel 16, column 9 is the bottom right cell, so if it fits the viewport nothing is cut
        // off below or to the right.
        const QRect last = w.grid()->visualRect(w.index(16, 9));
        QVERIFY(w.grid()->viewport()->rect().contains(last));
        QVERIFY(w.grid()->parentWidget()->rect().contains(w.grid()->geometry()));
        // geometry() is relative to the grid's parent, so the rectangle is mapped to the window's
        // own coordinates before it is held against the window.
        const QRect inWindow(w.grid()->mapTo(&w.window, QPoint(0, 0)), w.grid()->size());
        QVERIFY(w.window.rect().contains(inWindow));
    }

    // The editor filters characters but does not judge the number: a comma stays as typed, and a
    // lone ".5" is accepted while editing.
    void frequencyEditorKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("editorText");
        QTest::newRow("digits and point") << "446.25"
                                          << "446.25";
        QTest::newRow("comma") << "446,25"
                               << "446,25";
        QTest::newRow("letters ignored") << "4a4b6 x"
                                         << "446";
        // Nine characters fit, so of 4462500001 the final 1 is dropped and the first nine stay.
        QTest::newRow("a tenth character refused") << "4462500001"
                                                   << "446250000";
        QTest::newRow("opened by a point") << ".5"
                                           << ".5";
        QTest::newRow("backspace") << "4467\b"
                                   << "446";
    }

    // Typing starts with the grid focused and no editor open. The first key therefore has to do
    // two things, open the editor and land in its text; a lost first key would turn 446.25 into
    // 46.25.
    void frequencyEditorKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, editorText);
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.type(keys);
        QVERIFY(w.frequencyEditor());
        QCOMPARE(w.frequencyEditor()->text(), editorText);
        QCOMPARE(QApplication::focusWidget(), w.frequencyEditor());
    }

    void otherCharactersOpenNothing()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.moveTo(1, 6); // an empty channel: the cursor goes to its rx frequency
        // An x cannot begin a frequency, so the key moves the cursor to the column it would edit
        // but opens no editor there.
        w.type(QStringLiteral("x"));
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(w.cursor(), Cursor(1, 1));
    }

    void typedRxFrequencyInAnEmptyRowFillsTheDefaults()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.moveTo(3, 1);
        w.type(QStringLiteral("446.25"));
        QCOMPARE(w.frequencyEditor()->text(), QStringLiteral("446.25"));
        // Position 6 is behind the last character of 446.25: the key that opened the editor must
        // not leave its text selected, or the next key would replace it.
        QCOMPARE(w.frequencyEditor()->cursorPosition(), 6);
        w.type(QStringLiteral("\r"));
        QCOMPARE(w.row(3), kNewChannel);
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(QApplication::focusWidget(), w.grid());
        QCOMPARE(w.cursor(), Cursor(3, 2)); // Enter moves one column right

        // A channel in use: a new rx frequency changes only that cell.
        w.moveTo(3, 1);
        // The tx frequency was copied from the rx frequency only when the empty channel was
        // filled. Now that the channel is in use it stays at 446.25000 while the rx frequency goes
        // to 446.50000.
        w.type(QStringLiteral("446.5\r"));
        QStringList changed = kNewChannel;
        changed[0] = QStringLiteral("446.50000");
        QCOMPARE(w.row(3), changed);
    }

    void escapeRestoresTheCell()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.type(QStringLiteral("446.25\r"));
        w.moveTo(1, 3);
        w.type(QStringLiteral("\r")); // Enter opens with the whole text selected
        QCOMPARE(w.frequencyEditor()->text(), QStringLiteral("446.25000"));
        QCOMPARE(w.frequencyEditor()->selectedText(), QStringLiteral("446.25000"));
        // The selection makes the first digit replace the old text, so the editor holds 47 and not
        // 446.2500047. Escape then drops it and the cell keeps its stored value.
        w.type(QStringLiteral("47"));
        QCOMPARE(w.frequencyEditor()->text(), QStringLiteral("47"));
        w.type(QStringLiteral("\x1b"));
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(QApplication::focusWidget(), w.grid());
        QCOMPARE(w.row(1), kNewChannel);
        QCOMPARE(w.cursor(), Cursor(1, 3));

        // Emptying the rx frequency empties the channel.
        w.moveTo(1, 1);
        // Three keys in one string: Enter opens the editor with its text selected, Backspace
        // deletes the selection, and the second Enter commits the empty text.
        w.type(QStringLiteral("\r\b\r"));
        QCOMPARE(w.row(1), QStringList(9, QString()));
    }

    // Keys that would move the cursor in the grid have to stop at an open editor. The focused
    // widget is looked up again for each key, so if one key had closed the editor, the next would
    // reach the grid and show up as a moved cursor.
    void keysAnEditorHasNoUseForStayWithIt()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.fillChannels(QStringLiteral("446"));
        w.moveTo(3, 1);
        w.type(QStringLiteral("4"));
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_F2})
            QTest::keyClick(QApplication::focusWidget(), key);
        // The pasted text mixes a refused and an allowed character. The editor must stay at 4, so
        // the paste is not filtered down to its 9 and added.
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.cursor(), Cursor(3, 1));
        QCOMPARE(w.frequencyEditor()->text(), QStringLiteral("4"));

        // The same rule for a drop-down editor, here with the keys that move sideways in the grid.
        w.click(3, 6);
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(w.cursor(), Cursor(3, 6));
        QVERIFY(w.comboEditor());
    }

    // Two stages are checked apart: which characters the editor lets in, and what the commit makes
    // of the text. Tones are limited to 60.0 to 254.1, and a text beginning with D becomes a code
    // of three octal digits with a closing N or I.
    void toneEditorKeys_data()
    {
        // Keys typed into a tone editor opened on "Off" (whole text selected); "\x1b" is
        // Escape. Then the editor's text and the cell after Enter.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<QString>("cellText");
        QTest::newRow("above the highest tone") << "300"
                                                << "300"
                                                << "254.1";
        QTest::newRow("below the lowest tone") << "50"
                                               << "50"
                                               << "60.0";
        QTest::newRow("a listed tone") << "88.5"
                                       << "88.5"
                                       << "88.5";
        // A text of five characters takes no further digit, so the 9 is dropped.
        QTest::newRow("digit after five characters") << "254.19"
                                                     << "254.1"
                                                     << "254.1";
        QTest::newRow("six digits") << "123456"
                                    << "12345"
                                    << "254.1";
        // The second point is refused but the 3 after it is not, leaving 1.23, which the commit
        // raises to the lowest tone.
        QTest::newRow("second point refused") << "1.2.3"
                                              << "1.23"
                                              << "60.0";
        // Escape empties the text first, and a point is not accepted as the first character, so
        // only the 5 remains.
        QTest::newRow("point into an empty text") << "\x1b.5"
                                                  << "5"
                                                  << "60.0";
        // The point would be the fifth character and is refused; the 5 then takes that place, and
        // 12345 is lowered to the highest tone.
        QTest::newRow("point after four characters") << "1234.5"
                                                     << "12345"
                                                     << "254.1";
        // An 8 is no octal digit and is lowered to 7; the code is then padded to three digits and,
        // without a typed letter, gets an N.
        QTest::newRow("DCS digits clamped") << "D8"
                                            << "D8"
                                            << "D007N";
        QTest::newRow("DCS inverted clamped") << "D999I"
                                              << "D999I"
                                              << "D777I";
        QTest::newRow("lower-case letters") << "d023i"
                                            << "D023I"
                                            << "D023I";
        // The typed N is refused because only two digits precede it. The N in the cell is the one
        // the commit adds, after 02 has been padded to 002.
        QTest::newRow("N before three digits") << "D02N"
                                               << "D02"
                                               << "D002N";
        // After D and three digits only the closing letter has a place, so the 4 is dropped.
        QTest::newRow("digit after DCS code") << "D0234"
                                              << "D023"
                                              << "D023N";
        // D is accepted only at the start of the text, so 1D stays a plain number and is raised to
        // the lowest tone.
        QTest::newRow("D after a digit") << "1D"
                                         << "1"
                                         << "60.0";
        QTest::newRow("other letters") << "x7q"
                                       << "7"
                                       << "60.0";
        QTest::newRow("escape empties") << "\x1b"
                                        << ""
                                        << "Off";
        // The literal is split after \x1b because a hex escape runs on over all hex digits that
        // follow: in one piece, D23 would be read as part of the escape. In the point case above,
        // the point itself ends it.
        QTest::newRow("escape, then more") << "12\x1b"
                                              "D23"
                                           << "D23"
                                           << "D023N";
    }

    void toneEditorKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, editorText);
        QFETCH(QString, cellText);
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.type(QStringLiteral("446.25\r")); // the cursor is now on the rx tone
        QCOMPARE(w.cursor(), Cursor(1, 2));
        // Enter opens the editor with Off selected, so the first accepted key replaces that word
        // instead of adding to it.
        w.type(QStringLiteral("\r"));
        QComboBox* tone = w.comboEditor();
        QVERIFY(tone);
        QVERIFY(tone->isEditable());
        QCOMPARE(tone->currentText(), QStringLiteral("Off"));
        QCOMPARE(tone->itemText(0), QStringLiteral("Off")); // relabelled from "None"
        // Only the entry inside the editor is relabelled. The shared tone list keeps None.
        QCOMPARE(w.state.toneList.at(0), QStringLiteral("None"));
        w.type(keys);
        QCOMPARE(tone->currentText(), editorText);
        QCOMPARE(tone->count(), 261); // typing never adds to the list
        // The combo box is read only before this Enter, since a committed editor need not exist
        // any longer.
        w.type(QStringLiteral("\r"));
        QCOMPARE(w.cell(1, 2), cellText);
        QVERIFY(!w.grid()->openEditor());
    }

    void emptyToneCellOpensNothing()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        // In an empty channel the click would be redirected to the rx frequency, so the channels
        // are filled before the one tone cell is blanked.
        w.fillChannels(QStringLiteral("446"));
        // A tone code no text stands for.
        w.change([](ChannelTable& table) { setChannelCellText(table, 2, 2, QString()); });
        w.click(2, 2);
        QVERIFY(!w.grid()->openEditor());
        // The cursor still goes to the clicked cell, although no editor opens there.
        QCOMPARE(w.cursor(), Cursor(2, 2));
    }

    void choiceEditorOffersTheColumnWords()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.fillChannels(QStringLiteral("446"));
        w.click(4, 7);
        QComboBox* choice = w.comboEditor();
        QVERIFY(choice);
        QVERIFY(!choice->isEditable());
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->itemText(0), QStringLiteral("Wide"));
        QCOMPARE(choice->itemText(1), QStringLiteral("Narrow"));
        QCOMPARE(choice->currentText(), QStringLiteral("Wide"));
        // Moves the choice from Wide to Narrow. Escape does not take that back, unlike in a
        // frequency editor, so the Enter below commits Narrow.
        QTest::keyClick(choice, Qt::Key_Down);
        w.type(QStringLiteral("\x1b")); // nothing to cancel: the editor stays open
        QCOMPARE(w.comboEditor(), choice);
        w.type(QStringLiteral("\r"));
        QCOMPARE(w.cell(4, 7), QStringLiteral("Narrow"));
        QCOMPARE(w.cursor(), Cursor(4, 8));

        w.click(4, 9);
        // Eight entries, 0 to 7, so an entry's index is also the number it shows.
        QCOMPARE(w.comboEditor()->count(), 8);
        QCOMPARE(w.comboEditor()->itemText(7), QStringLiteral("7"));
    }

    // Enter goes one column to the right, from column 9 to column 1 of the next channel, and from
    // channel 16 back to channel 1.
    void enterMovesTheCursor_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("withoutTx");
        QTest::addColumn<Cursor>("after");
        QTest::newRow("rx frequency") << 5 << 1 << false << Cursor(5, 2);
        QTest::newRow("tx frequency") << 5 << 3 << false << Cursor(5, 4);
        QTest::newRow("rx tone") << 5 << 2 << false << Cursor(5, 3);
        // Without a tx frequency the cursor skips columns 3 and 4, the tx frequency and its tone,
        // and lands on the power in column 5.
        QTest::newRow("rx tone without tx") << 5 << 2 << true << Cursor(5, 5);
        QTest::newRow("tx tone") << 5 << 4 << false << Cursor(5, 5);
        QTest::newRow("choice") << 5 << 5 << false << Cursor(5, 6);
        QTest::newRow("end of a row") << 5 << 9 << false << Cursor(6, 1);
        QTest::newRow("end of the table") << 16 << 9 << false << Cursor(1, 1);
        // The missing tx frequency plays no part at the end of a row: the cursor goes on to
        // channel 2 as usual.
        QTest::newRow("first channel's end") << 1 << 9 << true << Cursor(2, 1);
    }

    void enterMovesTheCursor()
    {
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(bool, withoutTx);
        QFETCH(Cursor, after);
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        // Has to come before the tx frequency is cleared and the cursor is placed: in an empty
        // channel an opening key works on the rx frequency, whatever column the cursor is in.
        w.fillChannels(QStringLiteral("446"));
        if (withoutTx)
            w.change([&](ChannelTable& table) {
                table.setChannelTx(channel, QString(), w.state.document.bandLimits);
            });
        w.moveTo(channel, column);
        // The first Enter only opens the editor; the second commits the unchanged text and moves
        // the cursor.
        w.type(QStringLiteral("\r"));
        QVERIFY(w.grid()->openEditor());
        w.type(QStringLiteral("\r"));
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(QApplication::focusWidget(), w.grid());
        QCOMPARE(w.cursor(), after);
        // The window helper and the grid each report a cursor, and the two have to agree.
        QCOMPARE(w.grid()->cursorCell().row, after.first);
        QCOMPARE(w.grid()->cursorCell().column, after.second);
    }

    // Arrow keys, Home and End stop at the table's edge, with column 1 as the leftmost one, while
    // Tab and Backtab run on into the next or previous channel.
    void navigationKeysMoveTheCursor_data()
    {
        QTest::addColumn<Cursor>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Cursor>("to");
        QTest::newRow("right") << Cursor(5, 1) << int(Qt::Key_Right) << Cursor(5, 2);
        QTest::newRow("down") << Cursor(5, 1) << int(Qt::Key_Down) << Cursor(6, 1);
        QTest::newRow("left stops at column 1")
            << Cursor(5, 1) << int(Qt::Key_Left) << Cursor(5, 1);
        QTest::newRow("home") << Cursor(5, 7) << int(Qt::Key_Home) << Cursor(5, 1);
        QTest::newRow("end") << Cursor(5, 2) << int(Qt::Key_End) << Cursor(5, 9);
        QTest::newRow("tab wraps") << Cursor(5, 9) << int(Qt::Key_Tab) << Cursor(6, 1);
        QTest::newRow("backtab wraps") << Cursor(6, 1) << int(Qt::Key_Backtab) << Cursor(5, 9);
        QTest::newRow("up at the top") << Cursor(1, 3) << int(Qt::Key_Up) << Cursor(1, 3);
    }

    void navigationKeysMoveTheCursor()
    {
        QFETCH(Cursor, from);
        QFETCH(int, key);
        QFETCH(Cursor, to);
        // The channels stay empty here. Moving the cursor alone is not corrected to the rx
        // frequency, so End reaches column 9 even in an empty channel; the correction comes only
        // when an editor is to open.
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.moveTo(from.first, from.second);
        QTest::keyClick(w.grid(), Qt::Key(key));
        QCOMPARE(w.cursor(), to);
        QCOMPARE(w.grid()->cursorCell().row, to.first);
        QCOMPARE(w.grid()->cursorCell().column, to.second);
        QVERIFY(!w.grid()->openEditor());
    }

    // A cell that cannot be edited yet sends the click to the one that has to be filled first: the
    // rx frequency in an empty channel, the tx frequency for a tx tone without one.
    void clickOpensTheEditorOfTheCorrectedColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<bool>("withoutTx");
        QTest::addColumn<int>("editorColumn");
        QTest::newRow("empty channel, column 7") << 7 << false << false << 1;
        QTest::newRow("empty channel, tx tone") << 4 << false << false << 1;
        QTest::newRow("no tx frequency, tx tone") << 4 << true << true << 3;
        // The power does not depend on the tx frequency, so the click stays in its column.
        QTest::newRow("no tx frequency, power") << 5 << true << true << 5;
        QTest::newRow("in use, tx tone") << 4 << true << false << 4;
    }

    void clickOpensTheEditorOfTheCorrectedColumn()
    {
        QFETCH(int, column);
        QFETCH(bool, inUse);
        QFETCH(bool, withoutTx);
        QFETCH(int, editorColumn);
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        if (inUse)
            w.fillChannels(QStringLiteral("446"));
        if (withoutTx)
            w.change([&](ChannelTable& table) {
                table.setChannelTx(7, QString(), w.state.document.bandLimits);
            });
        w.click(7, column);
        QWidget* editor = w.grid()->openEditor();
        QVERIFY(editor);
        QCOMPARE(w.cursor(), Cursor(7, editorColumn));
        QCOMPARE(w.grid()->cursorCell().column, editorColumn);
        QCOMPARE(QApplication::focusWidget(), editor);
        if (!inUse)
            QCOMPARE(w.frequencyEditor()->text(), QString());
    }

    void editorsLieOverTheirCell()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.fillChannels(QStringLiteral("446"));
        const int overhang = look::twipsToPixels(w.grid(), 20);
        // QMargins takes left, top, right, bottom, and marginsAdded() grows the cell by them. The
        // negative value makes the frequency editor end short of the cell's right edge; the tone
        // editor stands out above and to the right, the choice editor above and to the left.
        const struct {
            int column;
            QMargins outset; // how far the editor stands out of the cell on each side
        } editors[] = {
            {1, QMargins(0, 0, -overhang, 0)},
            {4, QMargins(0, overhang, overhang, 0)},
            {8, QMargins(overhang, overhang, 0, 0)},
        };
        for (const auto& editor : editors) {
            w.click(6, editor.column);
            QVERIFY(w.grid()->openEditor());
            const QRect cell = w.grid()->visualRect(w.index(6, editor.column));
            // geometry() is relative to the editor's parent and visualRect() to the viewport, so
            // the comparison also needs both to share one origin.
            QCOMPARE(w.grid()->openEditor()->geometry(), cell.marginsAdded(editor.outset));
        }
    }

    void clickOnTheChannelNumberOpensNothing()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.click(9, 0);
        QVERIFY(!w.grid()->openEditor());
        // The click does not select channel 9 either; the cursor stays where it started.
        QCOMPARE(w.cursor(), Cursor(1, 1));
        QTest::keyClick(w.grid(), Qt::Key_Left); // nor does the cursor enter it
        QCOMPARE(w.cursor(), Cursor(1, 1));
    }

    void focusLeavingAnEditorCommitsIt()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.type(QStringLiteral("450"));
        // A QPointer turns null when its widget is deleted, so the checks below may look at the
        // first editor whether it was only hidden or already destroyed.
        const QPointer<QLineEdit> first = w.frequencyEditor();
        w.click(5, 1); // a second editor: the first one is committed and closed
        QCOMPARE(w.cell(1, 1), QStringLiteral("450.00000"));
        // The scrambler default shows that losing the focus is a full commit: the empty channel
        // was filled with all its defaults, just as after Enter.
        QCOMPARE(w.cell(1, 9), QStringLiteral("0"));
        QVERIFY(!first || !first->isVisible());
        QVERIFY(w.frequencyEditor() != first);
        QCOMPARE(w.cursor(), Cursor(5, 1));
        // Channel 5 is still empty, so the new editor must not have taken over the text of the
        // first.
        QCOMPARE(w.frequencyEditor()->text(), QString());

        w.type(QStringLiteral("460")); // then a click on another control of the window
        w.window.findChild<QWidget*>(QStringLiteral("pages"))->setFocus(Qt::MouseFocusReason);
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(w.cell(5, 1), QStringLiteral("460.00000"));

        w.click(6, 1); // or a switch to the other page
        w.type(QStringLiteral("470"));
        w.window.findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(1);
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(w.cell(6, 1), QStringLiteral("470.00000"));
    }

    void commandsCommitAnOpenEditorFirst()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.moveTo(2, 1);
        w.type(QStringLiteral("446.1"));
        w.window.commitEditorAndFocusGrid(); // what every command does first
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(QApplication::focusWidget(), w.grid());
        QCOMPARE(w.cell(2, 1), QStringLiteral("446.10000"));
        QCOMPARE(w.cell(2, 7), QStringLiteral("Wide"));

        w.moveTo(2, 4);
        // Enter opens the tone cell with its text selected and d23 replaces it. No closing Enter
        // follows, so the tone is still only in the editor when commitEdits() runs.
        w.type(QStringLiteral("\rd23"));
        w.window.commitEdits(); // Save and Write: the open tone reaches the image
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(w.cell(2, 4), QStringLiteral("D023N"));
        // Records are 16 bytes long and channel 2's starts at byte 32.
        const int record = 2 * 16;
        // The frequency is stored two decimal digits to a byte, lowest pair first: 446.10000 gives
        // the pairs 44 61 00 00, so 44 is in byte 3 and 61 in byte 2.
        QCOMPARE(w.state.document.image.at(record + 3), quint8(0x44));
        QCOMPARE(w.state.document.image.at(record + 2), quint8(0x61));
        // The code's digits are octal: 023 is 2 * 8 + 3 = 19, or 0x13.
        QCOMPARE(w.state.document.image.at(record + 10), quint8(0x13));
        QCOMPARE(w.state.document.image.at(record + 11), quint8(0x28));
        QVERIFY(!w.state.document.isModified());

        // Without an open editor the focus stays where it is.
        QWidget* tabs = w.window.findChild<QWidget*>(QStringLiteral("pages"));
        tabs->setFocus();
        w.window.commitEditorAndFocusGrid();
        QVERIFY(QApplication::focusWidget() != w.grid());
    }

    // The frequency is still being typed when the language changes. The switch has to commit it
    // first, and the defaults it fills in must then read in the new language.
    void languageSwitchCommitsAndRewordsTheGrid()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        QVERIFY(w.showActive());
        w.type(QStringLiteral("446.25"));
        w.window.switchLanguage(kChinese);
        QCOMPARE(w.row(1),
                 (QStringList{QStringLiteral("446.25000"), QStringLiteral("关闭"),
                              QStringLiteral("446.25000"), QStringLiteral("关闭"),
                              QStringLiteral("高"), QStringLiteral("关闭"), QStringLiteral("宽带"),
                              QStringLiteral("有"), QStringLiteral("0")}));
        QAbstractItemModel* model = w.grid()->model();
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QStringLiteral("宽\\窄带"));
        QCOMPARE(model->headerData(9, Qt::Horizontal).toString(), QStringLiteral("扰频组别"));

        w.moveTo(1, 4);
        w.type(QStringLiteral("\r"));
        QCOMPARE(w.comboEditor()->itemText(0), QStringLiteral("关闭"));
        // Escape empties the text and Enter commits it, which stores no tone; the cell shows that
        // in Chinese, so the empty text is not tied to the English word.
        w.type(QStringLiteral("\x1b\r"));
        QCOMPARE(w.cell(1, 4), QStringLiteral("关闭"));
        w.moveTo(1, 5);
        w.type(QStringLiteral("\r"));
        QCOMPARE(w.comboEditor()->itemText(1), QStringLiteral("高"));
        // Index 1 is the same choice as in English: the language changes the words, not the order
        // of the entries.
        QCOMPARE(w.comboEditor()->currentIndex(), 1);
    }

    void modelPassesTheModelTester()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        // Attached before the first change, so that the filling, the edits and both language
        // switches run under its checks. In this mode a broken model rule fails the test.
        QAbstractItemModelTester tester(w.grid()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        w.fillChannels(QStringLiteral("446"));
        QVERIFY(w.grid()->model()->setData(w.index(3, 1), QStringLiteral("450")));
        // An empty text is a valid edit for the tx frequency and clears it, whereas the channel
        // number below refuses every edit tried on it.
        QVERIFY(w.grid()->model()->setData(w.index(3, 3), QString()));
        QVERIFY(w.grid()->model()->setData(w.index(3, 6), QStringLiteral("Carrier")));
        QVERIFY(!w.grid()->model()->setData(w.index(3, 0), QStringLiteral("9")));
        QCOMPARE(w.cell(3, 3), QString());
        QCOMPARE(w.cell(3, 6), QStringLiteral("Carrier"));
        w.window.switchLanguage(kChinese);
        w.window.switchLanguage(kEnglish);
    }

    // The editors hand values to the model: a Tone for the tone cells, the entry of the
    // drop-down for the choice cells, nothing for a cell that shows no text.
    void editRoleCarriesValues()
    {
        GridWindow w(prefsPath(), programDir(), kEnglish);
        w.fillChannels(QStringLiteral("446"));
        QAbstractItemModel* model = w.grid()->model();
        // The tone is given in tenths, so 885 stands for 88.5. Reading the edit role back has to
        // return an equal Tone, not the displayed text.
        QVERIFY(model->setData(w.index(2, 2), QVariant::fromValue(Tone::ctcss(885))));
        QCOMPARE(w.cell(2, 2), QStringLiteral("88.5"));
        QVERIFY(model->data(w.index(2, 2), Qt::EditRole).value<Tone>() == Tone::ctcss(885));
        // Choice cells take the index of the entry: 0 is Low here, and 1 is Narrow in column 7.
        QVERIFY(model->setData(w.index(2, 5), 0));
        QCOMPARE(w.cell(2, 5), QStringLiteral("Low"));
        QCOMPARE(model->data(w.index(2, 5), Qt::EditRole), QVariant(0));
        QVERIFY(model->setData(w.index(2, 7), 1));
        QCOMPARE(w.cell(2, 7), QStringLiteral("Narrow"));
        QVERIFY(model->setData(w.index(2, 9), 6));
        QCOMPARE(w.cell(2, 9), QStringLiteral("6"));
        // An invalid QVariant blanks the cell. The edit role then gives an invalid value back
        // while the display role gives an empty text, so an editor can tell no value from entry 0.
        QVERIFY(model->setData(w.index(2, 6), QVariant()));
        QCOMPARE(w.cell(2, 6), QString());
        QVERIFY(!model->data(w.index(2, 6), Qt::EditRole).isValid());
        QCOMPARE(model->data(w.index(2, 6), Qt::DisplayRole).toString(), QString());
    }

    // Pictures of the grid page in both languages, for a person to look at; written when
    // K39_SCREENSHOT_DIR names a directory.
    void screenshotsInBothLanguages()
    {
        const QString dir = qEnvironmentVariable("K39_SCREENSHOT_DIR");
        GridWindow w(prefsPath(), programDir(), kChinese);
        QVERIFY(w.showActive());
        w.fillChannels(QStringLiteral("446.00625"));
        // Gives the pictures two special rows: channel 2 without a tx frequency and channel 16
        // empty.
        w.change([&](ChannelTable& table) {
            table.setChannelTx(2, QString(), w.state.document.bandLimits);
            table.setChannelRx(16, QString(), w.state.document.bandLimits);
        });
        for (UiLanguage language : {kChinese, kEnglish}) {
            w.window.switchLanguage(language);
            QVERIFY(!w.grid()->verticalScrollBar()->isVisible());
            // Without a directory the loop still switches to both languages and checks that no
            // scroll bar appears, so the test is not skipped altogether.
            if (dir.isEmpty())
                continue;
            const QString name = language == kChinese ? QStringLiteral("grid-zh.png")
                                                      : QStringLiteral("grid-en.png");
            QVERIFY(w.window.grab().save(QDir(dir).filePath(name)));
            w.moveTo(3, 2);
            w.type(QStringLiteral("\r"));
            // Four pictures per language: the plain grid, then one for each kind of editor, named
            // by a prefix such as tone-grid-zh.png.
            QVERIFY(w.window.grab().save(QDir(dir).filePath(QStringLiteral("tone-") + name)));
            // Closes the editor and returns the focus to the grid, so that the next Enter opens
            // the next cell instead of going to the old editor.
            w.grid()->commitEditorAndFocusGrid();
            w.moveTo(3, 1);
            w.type(QStringLiteral("\r"));
            QVERIFY(w.window.grab().save(QDir(dir).filePath(QStringLiteral("freq-") + name)));
            w.grid()->commitEditorAndFocusGrid();
            w.click(3, 6);
            QVERIFY(w.window.grab().save(QDir(dir).filePath(QStringLiteral("choice-") + name)));
            w.grid()->commitEditorAndFocusGrid();
        }
    }

private:
    QString programDir() const { return programDir_->path(); }
    QString prefsPath() const { return prefsDir_->filePath(QStringLiteral("prefs.ini")); }
    // Both directories are deleted with their pointers. The windows are local to the tests, so
    // they are gone before init() or the end of the run removes the files under them.
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
};

// Creates the QApplication that the widgets need and runs the private slots. The moc output is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(ChannelGridTest)
#include "channel_grid_test.moc"
