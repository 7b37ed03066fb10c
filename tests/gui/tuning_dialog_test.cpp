/*
 * Opens the tuning dialog on a document with known values, works it with key presses and mouse
 * clicks, and checks both what its two grids show and which bytes of the radio image change. A
 * test first sets up the document (band, limit bytes, language), then calls open(), types, and
 * finishes with OK, Apply or Escape. Typed values live in the grid's cells until OK or Apply
 * stores them, so many tests compare the cell with the image at both stages. The dialog is built
 * on the test's document and scripted dialogs, and so has to be destroyed before them.
 */
#include "dialog_test_support.h"
#include "scripted_dialogs.h"

#include "dialogs/band_limit_grid.h"
#include "dialogs/tuning_dialog.h"
#include "dialogs/tuning_grid.h"
#include "app/app_state.h"
#include "model/bands.h"
#include "model/image_layout.h"
#include "locale/language.h"
#include "widgets/window_look.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace k39;
using namespace dialogtest;

namespace {

// The seeds stand well apart: over the eleven segments of the widest band SQ runs from 100 to 110
// and Noise from 150 to 160. A cell that reads the wrong row or segment therefore shows a number
// that fails the comparison.
constexpr int kSqSeed = 100; // SQ of segment s is 100 + s before a test
constexpr int kNoiseSeed = 150; // Noise of segment s is 150 + s

// Copies the four limit bytes, two for the lower and two for the upper limit. Printed in hex they
// read as decimal digits in tenths of a MHz: 136 and 174 give 13 60 17 40.
QByteArray limitBytes(const RadioImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data() + layout::kBandLowerLimit), 4);
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot with the same
// name and "_data" added. init() and cleanup() run around each row, so no row sees the edits of
// another.
class TuningDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        state_ = std::make_unique<AppState>();
        // The reset comes first, so that the band and the seeds written after it stand whatever
        // the factory image holds.
        state_->document.resetToFactory();
        useBand(0);
        for (int s = 0; s < layout::kTuningSegments; ++s) {
            state_->document.image.set(layout::kTuningSq + s, quint8(kSqSeed + s));
            state_->document.image.set(layout::kTuningNoise + s, quint8(kNoiseSeed + s));
        }
        // A new script for each test: several tests take an empty list of shown messages as proof
        // that nothing was asked or told.
        dialogs_ = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        // The dialog goes before init() replaces the document and the scripted dialogs it was
        // built on. The language has to be put back by hand, because language_ lives as long as
        // the whole test object.
        dialog_.reset();
        language_.apply(kEnglish);
    }

    void eachBandShowsItsSegmentsAndStoresOnlyThem_data()
    {
        // The headers step by 10 MHz, and their number is also the number of segments expected in
        // view, from 11 for band 0 down to 3 for bands 3 to 5. The last may lie above the band's
        // upper limit, as 505M does for 400-500.
        QTest::addColumn<int>("band");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("400-500") << 0 << QStringList{"405M", "415M", "425M", "435M", "445M", "455M",
                                                     "465M", "475M", "485M", "495M", "505M"};
        QTest::newRow("450-490") << 1 << QStringList{"455M", "465M", "475M", "485M", "495M"};
        QTest::newRow("400-430") << 2 << QStringList{"405M", "415M", "425M", "435M"};
        QTest::newRow("370-390") << 3 << QStringList{"375M", "385M", "395M"};
        QTest::newRow("350-370") << 4 << QStringList{"355M", "365M", "375M"};
        QTest::newRow("600-620") << 5 << QStringList{"605M", "615M", "625M"};
        QTest::newRow("136-174") << 6 << QStringList{"135M", "145M", "155M", "165M", "175M"};
    }

    // Typing a value and Enter in every shown cell walks the SQ row, then the Noise row,
    // and OK stores exactly those cells.
    void eachBandShowsItsSegmentsAndStoresOnlyThem()
    {
        QFETCH(int, band);
        QFETCH(QStringList, headers);
        useBand(band);
        TuningGrid& grid = open().tuningGrid();
        const int shown = int(headers.size());

        QCOMPARE(grid.shownSegments(), shown);
        QCOMPARE(grid.item(TuningGrid::kSqRow, 0)->text(), QStringLiteral("SQ"));
        QCOMPARE(grid.item(TuningGrid::kNoiseRow, 0)->text(), QStringLiteral("Noise"));
        // A twip is 1/1440 inch, so 12000 of them are 8 1/3 inches. The header keeps this length
        // for any number of segments: the shown columns share the room of the hidden ones.
        QCOMPARE(grid.horizontalHeader()->length(), look::twipsToPixels(&grid, 12000));
        for (int column = 1; column < TuningGrid::kColumns; ++column) {
            // Column 0 holds the row captions, so segment s stands in column s + 1. With three
            // headers, columns 1 to 3 are shown and those from 4 on are hidden.
            QCOMPARE(grid.isColumnHidden(column), column > shown);
            if (column > shown)
                continue;
            QCOMPARE(grid.horizontalHeaderItem(column)->text(), headers.at(column - 1));
            // Widths may differ by a pixel, since the fixed total need not divide evenly among the
            // columns.
            QVERIFY(qAbs(grid.columnWidth(column) - grid.columnWidth(1)) <= 1);
            QCOMPARE(grid.item(TuningGrid::kSqRow, column)->text(),
                     QString::number(kSqSeed + column - 1));
            QCOMPARE(grid.item(TuningGrid::kNoiseRow, column)->text(),
                     QString::number(kNoiseSeed + column - 1));
        }

        // The grid has the focus as soon as the window opens, so the first digit can be typed
        // without a click and opens the editor on the current cell.
        QCOMPARE(focused(), &grid);
        for (int column = 1; column <= shown; ++column) {
            QCOMPARE(grid.currentColumn(), column);
            typeLatin1("7");
            press(Qt::Key_Return);
            // Enter has to close the editor as well as move on; the next digit then starts a new
            // cell.
            QVERIFY(!grid.openEditor());
        }
        // Enter in the last shown SQ cell skips the hidden columns and goes to the first Noise
        // cell.
        QCOMPARE(grid.currentRow(), TuningGrid::kNoiseRow);
        QCOMPARE(grid.currentColumn(), 1);
        for (int column = 1; column <= shown; ++column) {
            typeLatin1("9");
            press(Qt::Key_Return);
        }
        QCOMPARE(grid.currentRow(), TuningGrid::kNoiseRow); // the last cell keeps the focus
        QCOMPARE(grid.currentColumn(), shown);
        QCOMPARE(state_->document.image.at(layout::kTuningSq), kSqSeed); // nothing stored yet

        clickOk();
        // Goes through the hidden segments too. With band 3 the SQ bytes of segments 0 to 2 become
        // 7, while segment 3 must still hold its seed, 103.
        for (int s = 0; s < layout::kTuningSegments; ++s) {
            QCOMPARE(int(state_->document.image.at(layout::kTuningSq + s)),
                     s < shown ? 7 : kSqSeed + s);
            QCOMPARE(int(state_->document.image.at(layout::kTuningNoise + s)),
                     s < shown ? 9 : kNoiseSeed + s);
        }
    }

    // The limit of three digits works while typing, the limit of 255 on commit: 1234 loses its 4
    // and gives 123, whereas 300 is complete and is cut to 255. An empty cell turns into 0 and is
    // marked like a typed 0.
    void committingTheEditorNormalisesTheCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("markedRed");
        QTest::newRow("empty") << QString() << "0" << true;
        QTest::newRow("zero") << "0"
                              << "0" << true;
        QTest::newRow("300") << "300"
                             << "255" << false;
        QTest::newRow("007") << "007"
                             << "7" << false;
        QTest::newRow("fourth digit dropped") << "1234"
                                              << "123" << false;
        QTest::newRow("letters dropped") << "4x2"
                                         << "42" << false;
    }

    void committingTheEditorNormalisesTheCell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, markedRed);
        TuningGrid& grid = open().tuningGrid();
        press(Qt::Key_Return); // opens with the cell's text selected
        QVERIFY(grid.openEditor());
        QCOMPARE(grid.openEditor()->selectedText(), QString::number(kSqSeed));
        // The editor opens with 100 selected, so a typed digit replaces it. With nothing to type
        // the old text would stay, hence the Backspace.
        if (typed.isEmpty())
            press(Qt::Key_Backspace);
        typeLatin1(typed.toLatin1().constData());
        press(Qt::Key_Return);

        QTableWidgetItem* cell = grid.item(TuningGrid::kSqRow, 1);
        QCOMPARE(cell->text(), shown);
        // The style tells whether there is a background at all; a brush without a style still has
        // a colour, so the colour is compared only for marked cells.
        QCOMPARE(cell->background().style() != Qt::NoBrush, markedRed);
        if (markedRed)
            QCOMPARE(cell->background().color(), QColor(255, 0, 0));
        // A commit changes the cell alone; the image keeps its 100 until OK or Apply.
        QCOMPARE(int(state_->document.image.at(layout::kTuningSq)), kSqSeed);
    }

    // The red mark belongs to a zero the user typed. One that was in the image before the window
    // opened is shown plainly, which is why the byte is written before open().
    void aZeroFromTheImageIsNotMarked()
    {
        state_->document.image.set(layout::kTuningNoise, 0);
        TuningGrid& grid = open().tuningGrid();
        QCOMPARE(grid.item(TuningGrid::kNoiseRow, 1)->text(), QStringLiteral("0"));
        QCOMPARE(grid.item(TuningGrid::kNoiseRow, 1)->background().style(), Qt::NoBrush);
    }

    // Escape has two meanings: in an open editor it drops the typed text and leaves the window
    // alone, in the grid it rejects the window. Both are checked in one run, as the second depends
    // on the first having closed the editor.
    void escapeRestoresTheCellThenCancelsTheWindow()
    {
        TuningDialog& dialog = open();
        TuningGrid& grid = dialog.tuningGrid();
        typeLatin1("12");
        QCOMPARE(grid.openEditor()->text(), QStringLiteral("12"));
        press(Qt::Key_Escape);
        QVERIFY(!grid.openEditor());
        QCOMPARE(focused(), &grid);
        QCOMPARE(grid.item(TuningGrid::kSqRow, 1)->text(), QString::number(kSqSeed));

        QVERIFY(dialog.isVisible()); // the first Escape was the editor's

        typeLatin1("77");
        press(Qt::Key_Return); // the cell holds 77, the image not yet
        QCOMPARE(grid.item(TuningGrid::kSqRow, 1)->text(), QStringLiteral("77"));
        press(Qt::Key_Escape); // in the grid: a Cancel
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The 77 had been committed to its cell, but Cancel drops committed cells too.
        QCOMPARE(int(state_->document.image.at(layout::kTuningSq)), kSqSeed);
    }

    // Tab skips controls that lie outside the visible part of the window. What it can reach
    // therefore changes with the window's height, not with the controls themselves.
    void tabPassesTheControlsOutOfView()
    {
        TuningDialog& dialog = open();
        QCOMPARE(focused(), &dialog.tuningGrid());
        // A set, because the focus may come round to the same control again within six presses.
        QSet<QWidget*> reached;
        for (int i = 0; i < 6; ++i) {
            press(Qt::Key_Tab);
            reached << focused();
        }
        // At its opening size the window shows the tuning grid and OK only.
        QVERIFY(!reached.contains(&dialog.bandLimitGrid()));
        QVERIFY(!reached.contains(dialog.findChild<QPushButton*>(QStringLiteral("applyButton"))));
        QVERIFY(reached.contains(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))));

        dialog.resize(dialog.width(), dialog.height() * 2); // enlarged: all in view
        reached.clear();
        for (int i = 0; i < 6; ++i) {
            press(Qt::Key_Tab);
            reached << focused();
        }
        QVERIFY(reached.contains(&dialog.bandLimitGrid()));
    }

    // An editor commits when it loses the focus, whether another control takes it or the bare
    // window is clicked.
    void leavingTheEditorCommitsIt()
    {
        TuningDialog& dialog = open();
        TuningGrid& grid = dialog.tuningGrid();
        typeLatin1("55");
        // The limit row lies below the first view, yet it can still be given the focus from code.
        dialog.bandLimitGrid().setFocus(Qt::MouseFocusReason);
        QVERIFY(!grid.openEditor());
        QCOMPARE(grid.item(TuningGrid::kSqRow, 1)->text(), QStringLiteral("55"));

        grid.setFocus();
        typeLatin1("66");
        // The click goes to the dialog itself, near its lower left corner. The 66 lands in the
        // same cell as the 55 before it: leaving an editor does not move the cursor on, as Enter
        // does.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(4, dialog.height() - 4));
        QVERIFY(!grid.openEditor());
        QCOMPARE(grid.item(TuningGrid::kSqRow, 1)->text(), QStringLiteral("66"));
    }

    // Keys an open editor passes on: Up, Down and Page Up/Down move the cursor beneath it
    // while it stays with its cell; Tab and Shift+Tab leave it (a commit) for the
    // window's first and last controls.
    void keysInAnOpenEditor_data()
    {
        // The keys are separated by blanks and named as QKeySequence reads them. Row and column
        // are the grid's cursor, which may part from the cell being edited; firstSq stays at the
        // seed, 100, as long as nothing is committed.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("firstSq");
        const QString seed = QString::number(kSqSeed);
        QTest::newRow("down") << "1 Down"
                              << "tuningEditor" << 1 << 1 << seed;
        QTest::newRow("page down") << "1 PgDown"
                                   << "tuningEditor" << 1 << 1 << seed;
        QTest::newRow("up at the top") << "1 Up"
                                       << "tuningEditor" << 0 << 1 << seed;
        // Down has put the cursor on the Noise row, but Enter still commits the 1 to the first SQ
        // cell and goes on from that cell, to row 0, column 2.
        QTest::newRow("down, enter") << "1 Down Return"
                                     << "tuningGrid" << 0 << 2 << "1";
        // The text and its caret survive the trip down and up, so the 2 is added behind the 1.
        QTest::newRow("down, up, enter") << "1 Down Up 2 Return"
                                         << "tuningGrid" << 0 << 2 << "12";
        // Left moves the caret within the text: the 3 goes between 1 and 2 and gives 132.
        QTest::newRow("left, right") << "1 2 Left 3 Return"
                                     << "tuningGrid" << 0 << 2 << "132";
        QTest::newRow("tab") << "1 Tab"
                             << "tuningGrid" << 0 << 1 << "1";
        // Backwards past the first control: the last one in view (Apply lies below it).
        QTest::newRow("shift tab") << "1 Shift+Tab"
                                   << "okButton" << 0 << 1 << "1";
        QTest::newRow("escape") << "1 Escape"
                                << "tuningGrid" << 0 << 1 << seed;
    }

    void keysInAnOpenEditor()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, firstSq);
        TuningGrid& grid = open().tuningGrid();
        for (const QString& key : keys.split(QLatin1Char(' '))) {
            // A name such as "Shift+Tab" yields the key and its modifiers, and press() needs both.
            const QKeyCombination typed = QKeySequence::fromString(key)[0];
            press(typed.key(), typed.keyboardModifiers());
        }
        QCOMPARE(focused()->objectName(), focus);
        QCOMPARE(grid.currentRow(), row);
        QCOMPARE(grid.currentColumn(), column);
        QCOMPARE(grid.item(TuningGrid::kSqRow, 1)->text(), firstSq);
    }

    void clicksOpenTheEditorOnDataCellsOnly()
    {
        TuningGrid& grid = open().tuningGrid();
        // Column 0 holds the captions and has no editor. Cell rectangles are in the viewport's
        // coordinates, so the clicks are sent to the viewport and not to the grid.
        const QPoint caption =
            grid.visualRect(grid.model()->index(TuningGrid::kNoiseRow, 0)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, caption);
        QVERIFY(!grid.openEditor());

        const QModelIndex data = grid.model()->index(TuningGrid::kNoiseRow, 3);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(data).center());
        QVERIFY(grid.openEditor());
        // the cell under the editor
        QCOMPARE(QPersistentModelIndex(grid.indexAt(grid.openEditor()->geometry().center())),
                 QPersistentModelIndex(data));
        // Column 3 is segment 2, so the editor opens with 152 selected.
        QCOMPARE(grid.openEditor()->selectedText(), QString::number(kNoiseSeed + 2));
        QCOMPARE(focused(), static_cast<QWidget*>(grid.openEditor()));
    }

    // OK reached by its shortcut never takes the focus from the editor first, so the dialog itself
    // has to commit the open text before it stores.
    void okCommitsAnOpenEditorAndStoresLimitsAndValues()
    {
        useBand(6);
        // With the bytes at zero, the limits found afterwards can only come from OK.
        clearLimitBytes();
        TuningDialog& dialog = open();
        // One step right is column 2, so the 33 belongs to segment 1.
        press(Qt::Key_Right);
        typeLatin1("33");
        press(Qt::Key_O, Qt::AltModifier); // the editor is still open
        // A button pressed by its shortcut may act a moment later, so the result is waited for.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(limitBytes(state_->document.image).toHex(' '), QByteArray("13 60 17 40"));
        QCOMPARE(int(state_->document.image.at(layout::kTuningSq + 1)), 33);
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Typed limits are held to 100 to 550, even in band 5 whose own limits are higher: 610 becomes
    // 550 and 99 becomes 100. In "6105" the fourth digit is dropped first, and the 610 left is
    // then cut to 550.
    void bandLimitEditorClampsOrRestores_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lower");
        QTest::newRow("610") << "610"
                             << "550";
        QTest::newRow("99") << "99"
                            << "100";
        QTest::newRow("999") << "999"
                             << "550";
        QTest::newRow("fourth digit dropped") << "6105"
                                              << "550";
        QTest::newRow("empty restores") << QString() << "600";
    }

    void bandLimitEditorClampsOrRestores()
    {
        QFETCH(QString, typed);
        QFETCH(QString, lower);
        useBand(5);
        BandLimitGrid& row = open().bandLimitGrid();
        QCOMPARE(row.lowerText(), QStringLiteral("600"));
        QCOMPARE(row.upperText(), QStringLiteral("620"));
        QVERIFY(!row.toolTip().isEmpty());
        row.setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        // Enter has opened the editor with its text selected, so one Backspace empties it.
        // Committing it empty brings back the 600.
        press(Qt::Key_Backspace);
        typeLatin1(typed.toLatin1().constData());
        press(Qt::Key_Return);
        QCOMPARE(row.lowerText(), lower);
        // Enter moves from the lower to the upper limit, so the 4 typed next opens the upper
        // cell's editor, where Escape restores 620.
        QCOMPARE(row.currentColumn(), BandLimitGrid::kUpperColumn);

        typeLatin1("4");
        press(Qt::Key_Escape);
        QCOMPARE(row.upperText(), QStringLiteral("620"));
        QCOMPARE(focused(), &row);
    }

    void applyWithLimitsOutOfOrderStoresOnlyTheTuning_data()
    {
        // The text is compared to the letter, and the English message does contain a full-width
        // comma.
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << kEnglish
                                 << QString::fromUtf16(u"Frequency is wrong，Please reset.");
        QTest::newRow("Chinese") << kChinese << QString::fromUtf16(u"频段错误,请重新设置");
    }

    void applyWithLimitsOutOfOrderStoresOnlyTheTuning()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, message);
        // The language is set before the window opens, so that it is built with the right texts.
        QVERIFY(language_.apply(language));
        clearLimitBytes();
        TuningDialog& dialog = open();
        typeLatin1("77");
        press(Qt::Key_Return);
        BandLimitGrid& row = dialog.bandLimitGrid();
        row.setFocus(Qt::TabFocusReason);
        // The upper limit is still the band's 500, so a lower limit of 500 makes the two equal,
        // and equal limits already count as out of order.
        typeLatin1("500");
        press(Qt::Key_Return);
        QCOMPARE(row.lowerText(), QStringLiteral("500"));

        clickApply();
        QCOMPARE(dialogs_->shown.size(), 1);
        QCOMPARE(dialogs_->shown.at(0).title, QStringLiteral("K39"));
        QCOMPARE(dialogs_->shown.at(0).text, message);
        // After the message the row shows the band's limits again and the limit bytes are
        // untouched, but the SQ value has been stored and the window stays open.
        QCOMPARE(row.lowerText(), QStringLiteral("400"));
        QCOMPARE(row.upperText(), QStringLiteral("500"));
        QCOMPARE(int(state_->document.image.at(layout::kTuningSq)), 77);
        QCOMPARE(limitBytes(state_->document.image).toHex(' '), QByteArray("00 00 00 00"));
        QVERIFY(dialog.isVisible());
    }

    // The edited pair is only checked: the stored limits are the band's.
    void applyWithLimitsInOrderStoresTheBandsLimits()
    {
        clearLimitBytes();
        TuningDialog& dialog = open();
        BandLimitGrid& row = dialog.bandLimitGrid();
        row.setFocus(Qt::TabFocusReason);
        typeLatin1("420");
        press(Qt::Key_Return);
        typeLatin1("480");
        press(Qt::Key_Return);

        clickApply();
        QVERIFY(dialogs_->shown.isEmpty());
        // These are the band's 400 and 500 MHz, although the row goes on showing the 420 and 480
        // typed.
        QCOMPARE(limitBytes(state_->document.image).toHex(' '), QByteArray("40 00 50 00"));
        QCOMPARE(row.lowerText(), QStringLiteral("420"));
        QCOMPARE(row.upperText(), QStringLiteral("480"));
        QCOMPARE(dialog.tuningGrid().currentColumn(), 1);
        QVERIFY(dialog.isVisible());
    }

    void chineseCaptions()
    {
        QVERIFY(language_.apply(kChinese));
        TuningDialog& dialog = open();
        QCOMPARE(dialog.windowTitle(), QString::fromUtf16(u"电调"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->text(),
                 QString::fromUtf16(u"确定(&O)"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("applyButton"))->text(),
                 QString::fromUtf16(u"应用"));
        BandLimitGrid& row = dialog.bandLimitGrid();
        QCOMPARE(row.horizontalHeaderItem(0)->text(), QString::fromUtf16(u"下限"));
        QCOMPARE(row.horizontalHeaderItem(1)->text(), QString::fromUtf16(u"上限"));
        QCOMPARE(row.verticalHeaderItem(0)->text(), QString::fromUtf16(u"频率范围"));
        // The row captions of the tuning grid stay the same in both languages.
        QCOMPARE(dialog.tuningGrid().item(TuningGrid::kSqRow, 0)->text(), QStringLiteral("SQ"));
    }

    // Only the tuning grid and OK are in view until the window is enlarged.
    void theLimitRowAndApplyLieBelowTheFirstView()
    {
        TuningDialog& dialog = open();
        // A copy of the opening rectangle. After the resize below, dialog.rect() has to be asked
        // again.
        const QRect view = dialog.rect();
        const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        const auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("applyButton"));
        QVERIFY(view.contains(dialog.tuningGrid().geometry()));
        QVERIFY(view.contains(ok->geometry()));
        QVERIFY(!view.intersects(apply->geometry()));
        QVERIFY(!view.intersects(dialog.bandLimitGrid().geometry()));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));

        dialog.resize(dialog.width(), apply->geometry().bottom() + 20);
        QVERIFY(dialog.rect().contains(apply->geometry()));
        QVERIFY(dialog.rect().contains(dialog.bandLimitGrid().geometry()));
    }

private:
    // The chosen and the confirmed band are set together so that they agree. Call it before
    // clearLimitBytes() and open(), in the order the tests use.
    void useBand(int band)
    {
        state_->document.bandIndex = quint8(band);
        state_->document.confirmedBand = quint8(band);
        applyBandLimits(state_->document);
    }
    void clearLimitBytes()
    {
        for (int a = layout::kBandLowerLimit; a < layout::kBandLowerLimit + 4; ++a)
            state_->document.image.set(a, 0x00);
    }
    // The returned reference holds until the next open() or cleanup(). An inactive window gives
    // just a warning here, but typed keys depend on the focus, so look for that warning first when
    // key tests fail.
    TuningDialog& open()
    {
        dialog_ = std::make_unique<TuningDialog>(state_->document, *dialogs_);
        if (!showActive(*dialog_))
            qWarning("the tuning window did not become active");
        return *dialog_;
    }
    void clickOk()
    {
        QTest::mouseClick(dialog_->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    }
    // Apply lies below the opening view, so the window is first made tall enough to show it with
    // 20 pixels to spare. OK needs no such step.
    void clickApply()
    {
        auto* apply = dialog_->findChild<QPushButton*>(QStringLiteral("applyButton"));
        dialog_->resize(dialog_->width(), apply->geometry().bottom() + 20);
        QTest::mouseClick(apply, Qt::LeftButton);
    }

    // Members are destroyed in reverse order, so dialog_ has to stay below the two it was built
    // on.
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TuningDialog> dialog_;
    LanguageSwitch language_;
};

// Supplies main() with a QApplication. The moc file is included below it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TuningDialogTest)
#include "tuning_dialog_test.moc"
