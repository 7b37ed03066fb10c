/*
 * Drives CSV import and export, opening at start-up and drag and drop through a real main window
 * whose dialogs are scripted. A test queues answers, file names and placement or preview choices
 * first, then triggers an action, since the dialogs consume them while the action runs. What was
 * asked or reported is read back from the same dialogs object, and the outcome from grid cells,
 * the document and the undo stack. Two tests build their dialogs directly and use no scripted
 * answers. The window and its temporary directory are made afresh before each test function or
 * data row, so nothing carries over.
 */
#include "gui_fixture.h"
#include "started_window.h"

#include "datafiles/data_file.h"
#include "mainwindow/channel_grid_view.h"
#include "mainwindow/edit_history.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/image_layout.h"
#include "widgets/import_preview_dialog.h"
#include "widgets/list_placement_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

using namespace k39;

namespace {

using guitest::readAll;
using guitest::writeAll;

// A data file of band 5 (600-620MHz) with channel 2 at 610.5 MHz.
QByteArray dataFileToOpen()
{
    // The image starts from the factory one, so only the band code and channel 2 differ from what
    // a new document holds.
    RadioImage image = factoryImage();
    image.set(layout::kBandCode, 0x73);
    // Four bytes given twice, low digits first: read from the last to the first they are 61 05 00
    // 00, which the grid shows as 610.50000.
    const quint8 record[] = {0x00, 0x00, 0x05, 0x61, 0x00, 0x00, 0x05, 0x61};
    for (int i = 0; i < 8; ++i)
        image.set(layout::channelRecord(2) + i, record[i]);
    return encodeDataFile(image);
}

// Locations 3 and 5 leave gaps, so a test can tell placing by Location from filling in file order.
// Row 5 has a duplex shift: 446.2 plus 1.0 must come out as 447.2 in the transmit column.
const QString kList = QStringLiteral("Location,Frequency,Duplex,Offset,Power\n"
                                     "3,446.1,,,Low\n"
                                     "5,446.2,+,1.0,High\n");

} // namespace

// Slots ending in _data supply the rows for the slot of the same name; QtTest runs init and
// cleanup around each row, so a row can rely on a fresh window and an empty undo stack.
class FileExchangeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order matters: the directory must exist before prefsPath() can name a file in it, and
    // the language must be stored before the window starts, because the tests compare message
    // texts word for word.
    void init()
    {
        dir_.reset(new QTemporaryDir);
        QVERIFY(writeTestSoftNames(dir_->path()));
        PreferenceStore::inFile(prefsPath())
            .setValue(QStringLiteral("Language"), QStringLiteral("0"));
        started_.reset(new StartedWindow(prefsPath(), dir_->path()));
    }
    // The window goes while its directory still exists; the directory itself is replaced by the
    // next init.
    void cleanup() { started_.reset(); }

    // Round trip: the rows are remembered as shown, exported, cleared by New and imported again.
    // Channels 1 and 9 leave a gap, so the list has to carry the locations, and the tone on
    // channel 9 checks a column other than the frequency.
    void exportThenImportGivesTheChannelsBack()
    {
        fill(1, QStringLiteral("446.00625"));
        fill(9, QStringLiteral("440"));
        started_->changeChannels([](ChannelTable& table) {
            setChannelCellText(table, 9, ChannelTable::TxTone, QStringLiteral("D754I"));
        });
        // Taken before New empties the grid; these are the reference for the comparison after the
        // import.
        const QStringList channel1 = row(1);
        const QStringList channel9 = row(9);

        const QString list = path("list.csv");
        dialogs().fileNames << list;
        action("exportCsvAction")->trigger();
        QCOMPARE(dialogs().fileDialogs.last().proposed, QStringLiteral("Untitled.csv"));
        const QByteArray written = readAll(list);
        QVERIFY(written.startsWith("Location,Name,Frequency,"));
        // The header and two channels make three line ends, so the empty channels are not written.
        QCOMPARE(written.count('\n'), 3);
        QVERIFY(dialogs().shown.isEmpty()); // no question before an export

        // Queued before the trigger, because New asks its question inside trigger() and returns
        // only when it is answered.
        dialogs().answers << QMessageBox::Ok;
        action("newAction")->trigger();
        QCOMPARE(row(1), QStringList(9, QString()));

        dialogs().answers << QMessageBox::No; // the question of Open: the image changed
        dialogs().fileNames << list;
        action("importCsvAction")->trigger();
        // The question is still the last thing shown after the import, so a list that fits without
        // changes brings no report.
        QCOMPARE(dialogs().shown.last().text,
                 QStringLiteral("File has been modified, save it now?"));
        QCOMPARE(row(1), channel1);
        QCOMPARE(row(9), channel9);
        QVERIFY(state().document.isModified());

        // The import is one step: undo empties the channels again, as New left them.
        action("undoAction")->trigger();
        QCOMPARE(row(1), QStringList(9, QString()));
        QCOMPARE(row(9), QStringList(9, QString()));
    }

    // The list is written as a spreadsheet with decimal commas would save it: semicolons between
    // the fields, CRLF line ends and no Location column. The two rows therefore go to channels 1
    // and 2 in file order.
    void importWithoutLocationsFillsChannelsInOrderAndReportsChanges()
    {
        // Channel 16 is not reached by a two-row list, so it shows whether channels beyond the
        // list are cleared.
        fill(16, QStringLiteral("450"));
        const QString list = path("spreadsheet.csv");
        QVERIFY(writeAll(list, "Frequency;Mode\r\n446,00312;NFM\r\n446,1;FM\r\n"));
        dialogs().answers << QMessageBox::No;
        dialogs().fileNames << list;
        action("importCsvAction")->trigger();
        // 446.00312 is 1.88 kHz below 446.00500 and 3.12 kHz above 446.00000, so it moves up.
        QCOMPARE(cell(1, 1), QStringLiteral("446.00500")); // the nearest raster point
        QCOMPARE(cell(1, 7), QStringLiteral("Narrow"));
        QCOMPARE(cell(2, 1), QStringLiteral("446.10000"));
        QCOMPARE(cell(16, 1), QString()); // the list replaces every channel
        QCOMPARE(dialogs().shown.last().icon, QMessageBox::Information);
        QVERIFY(dialogs().shown.last().text.startsWith(QDir::toNativeSeparators(list) +
                                                       QStringLiteral(" was imported")));
        QVERIFY(dialogs().shown.last().text.contains(
            QStringLiteral("1 frequency moved to the nearest raster point (line 2).")));
        QVERIFY(dialogs().shown.last().details.contains(QStringLiteral("Line 2, Frequency: ")));
    }

    // An empty contents value means that no list is written; the row's name then decides what
    // stands at the path instead.
    void refusedImportsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("says");
        // A list that would place no channel: every row is bad, or outside the band.
        QTest::newRow("a bad row")
            << QByteArray("Location,Frequency\n1,abc\n")
            << QStringLiteral("Line 2, Frequency: \"abc\" is not a frequency in MHz.");
        // The frequency is well formed here, so this row gets past the number check and is stopped
        // by the band limits of the factory image.
        QTest::newRow("outside the band")
            << QByteArray("Location,Frequency\n1,146.1\n")
            << QStringLiteral("Line 2: Frequency 146.1 MHz is outside 400-500MHz.");
        // PK and the bytes 3 and 4 open a ZIP archive, which is what an xlsx workbook is. The
        // space after \x04 also ends the escape, which would otherwise take in hex digits that
        // follow.
        QTest::newRow("a workbook") << QByteArray("PK\x03\x04 zipped")
                                    << QStringLiteral("save it from the spreadsheet as CSV");
#ifdef Q_OS_WIN
        // k39's own words for what is not a file, and the system's for a missing one.
        QTest::newRow("a directory") << QByteArray() << QStringLiteral("It is not a regular file");
        // The expected text is fetched from the system at run time, since Windows words it in its
        // own language.
        QTest::newRow("no such file") << QByteArray() << qt_error_string(2); // ERROR_FILE_NOT_FOUND
#else
        QTest::newRow("a directory") << QByteArray() << QStringLiteral("Is a directory");
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("No such file");
#endif
    }

    // A refusal must leave the grid, the image and the undo stack alone, and the message must name
    // both the file and the reason.
    void refusedImportsChangeNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, says);
        fill(1, QStringLiteral("430"));
        QString list = path("bad.csv");
        // With contents a file is written; for "a directory" a directory takes the file's name;
        // for "no such file" nothing is created and the path stays missing.
        if (!contents.isEmpty())
            QVERIFY(writeAll(list, contents));
        else if (QByteArray(QTest::currentDataTag()) == "a directory")
            QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("bad.csv")));
        // Without this the snapshot on the next line could lack the typed channel, and the later
        // comparison would fail although the import changed nothing.
        started_->window.storeEdits(); // as the question before the import does
        const RadioImage image = state().document.image;
        dialogs().answers << QMessageBox::No;
        dialogs().fileNames << list;
        action("importCsvAction")->trigger();
        const QString text = dialogs().shown.last().text;
        QVERIFY2(text.contains(says), qPrintable(text));
        // The report for a list that was taken says which channels were emptied; a refusal must
        // not claim that.
        QVERIFY2(!text.contains(QStringLiteral("emptied")), qPrintable(text));
        QVERIFY(dialogs().shown.last().text.contains(QDir::toNativeSeparators(list)));
        QCOMPARE(cell(1, 1), QStringLiteral("430.00000"));
        QCOMPARE(cell(2, 1), QString());
        QVERIFY(state().document.image == image);
        QCOMPARE(started_->window.editHistory()->stack()->count(), 1); // the typed channel
    }

    // The expected texts follow from a list with Locations 2, 21 and 22 and channel 1 holding 430.
    // By Location only row 2 fits and channel 1 is emptied; in file order rows 2 and 21 go to
    // channels 1 and 2; the range 21 to 22 puts those two rows there.
    void listNumberedOtherwiseAsksWhichRowsToTake_data()
    {
        QTest::addColumn<int>("answer"); // 0 cancel, 1 by Location, 2 first rows, 3 range
        QTest::addColumn<QString>("channel1");
        QTest::addColumn<QString>("channel2");
        QTest::newRow("cancelled") << 0 << QStringLiteral("430.00000") << QString();
        QTest::newRow("by Location") << 1 << QString() << QStringLiteral("446.02000");
        QTest::newRow("the first rows that fit")
            << 2 << QStringLiteral("446.02000") << QStringLiteral("446.21000");
        QTest::newRow("Locations 21 to 22")
            << 3 << QStringLiteral("446.21000") << QStringLiteral("446.22000");
    }

    void listNumberedOtherwiseAsksWhichRowsToTake()
    {
        QFETCH(int, answer);
        QFETCH(QString, channel1);
        QFETCH(QString, channel2);
        fill(1, QStringLiteral("430"));
        const QString list = path("numbered.csv");
        QVERIFY(writeAll(list, "Location,Frequency\n2,446.02\n21,446.21\n22,446.22\n"));
        // Indexed by the answer column of the data rows, so the order here must match the numbers
        // there. An empty optional stands for a cancelled dialog.
        const std::optional<CsvImportOptions> answers[] = {
            std::nullopt, CsvImportOptions(), CsvImportOptions(CsvPlacement::InFileOrder),
            CsvImportOptions(CsvPlacement::LocationRange, 21, 22)};
        dialogs().placements << answers[answer];
        dialogs().answers << QMessageBox::No;
        dialogs().fileNames << list;
        action("importCsvAction")->trigger();
        QCOMPARE(dialogs().placementQuestions.size(), 1);
        // The dialog is told the span of the whole list, not only of the rows outside 1 to 16.
        QCOMPARE(dialogs().placementQuestions[0].lowestLocation, 2);
        QCOMPARE(dialogs().placementQuestions[0].highestLocation, 22);
        QCOMPARE(cell(1, 1), channel1);
        QCOMPARE(cell(2, 1), channel2);
    }

    void longListShowsItsSummaryWithTheDetailsBelow()
    {
        // 50,000 rows, all but the last 16 of a digital mode: a screenful of summary, the
        // reasons in the scrollable details.
        QByteArray bytes = "Location,Frequency,Mode\n";
        for (int i = 1; i <= 50000; ++i)
            bytes += QByteArray::number(i) + (i > 49984 ? ",446.1,FM\n" : ",446.1,DV\n");
        const QString list = path("long.csv");
        QVERIFY(writeAll(list, bytes));
        dialogs().placements << CsvImportOptions(CsvPlacement::InFileOrder);
        dialogs().answers << QMessageBox::No;
        dialogs().fileNames << list;
        action("importCsvAction")->trigger();
        // Channel 16 gets the sixteenth usable row, so the skipped DV rows take up no channel.
        QCOMPARE(cell(16, 1), QStringLiteral("446.10000"));
        const auto& shown = dialogs().shown.last();
        QCOMPARE(shown.icon, QMessageBox::Information);
        QVERIFY2(shown.text.count(QLatin1Char('\n')) < 12, qPrintable(shown.text));
        QVERIFY(shown.text.contains(QStringLiteral("Placed 16 channels.")));
        QVERIFY(shown.text.contains(QStringLiteral("49984 rows with mode DV (lines 2-49985)")));
        QVERIFY(shown.details.startsWith(
            QStringLiteral("Line 2: Mode \"DV\": the radio sends and receives FM only.")));
        // The details stop after 20 of the 49984 reasons and count the rest: 49984 - 20 = 49964.
        QVERIFY(shown.details.endsWith(QStringLiteral("and 49964 more like these.")));
        // One undo step gives the channels back.
        action("undoAction")->trigger();
        QCOMPARE(cell(16, 1), QString());
    }

    // Channels 1 and 3 are in use beforehand. Replacing puts the two rows in channels 1 and 2 and
    // empties 3; adding leaves 1 and 3 alone and puts the rows in the free channels 2 and 4.
    void importPreviewShowsBothResultsAndTakesTheChoice_data()
    {
        QTest::addColumn<int>("answer"); // 0 cancel, 1 replace, 2 add to the empty channels
        QTest::addColumn<QStringList>("receive"); // channels 1 to 4 afterwards
        QTest::newRow("cancelled") << 0 << QStringList{"430.00000", "", "431.00000", ""};
        QTest::newRow("replace the channel list")
            << 1 << QStringList{"446.10000", "446.20000", "", ""};
        QTest::newRow("add to the empty channels")
            << 2 << QStringList{"430.00000", "446.10000", "431.00000", "446.20000"};
    }

    void importPreviewShowsBothResultsAndTakesTheChoice()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, receive);
        fill(1, QStringLiteral("430"));
        fill(3, QStringLiteral("431"));
        const QString list = path("two.csv");
        QVERIFY(writeAll(list, "Location,Frequency\n1,446.1\n2,446.2\n"));
        // The positions match the answer column: cancel, replace, add.
        const std::optional<ImportChoice> answers[] = {std::nullopt, ImportChoice::Replace,
                                                       ImportChoice::AddToEmpty};
        dialogs().importChoices << answers[answer];
        dialogs().answers << QMessageBox::No;
        dialogs().fileNames << list;
        action("importCsvAction")->trigger();

        // The preview carries three channel tables, today's and one for each choice. They are
        // checked for all three data rows, as they are worked out before the answer is known.
        QCOMPARE(dialogs().importPreviews.size(), 1);
        const ImportPreview& preview = dialogs().importPreviews[0];
        QCOMPARE(preview.listName, QDir::toNativeSeparators(list));
        QCOMPARE(channelCellText(preview.today, 3, 1), QStringLiteral("431.00000"));
        QCOMPARE(channelCellText(preview.replaced, 3, 1), QString());
        QCOMPARE(channelCellText(preview.replaced, 2, 1), QStringLiteral("446.20000"));
        QCOMPARE(channelCellText(preview.added, 3, 1), QStringLiteral("431.00000"));
        QCOMPARE(channelCellText(preview.added, 4, 1), QStringLiteral("446.20000"));
        // Only channel 3 is counted: channel 1 is overwritten by the list, not emptied.
        QVERIFY(preview.replaceSummary.contains(
            QStringLiteral("1 channel not in the list is emptied: 3.")));
        QCOMPARE(preview.addSummary, QStringList{QStringLiteral("Placed 2 channels.")});
        QVERIFY(preview.canAdd);

        for (int channel = 1; channel <= 4; ++channel)
            QCOMPARE(cell(channel, 1), receive[channel - 1]);
        // Cancelled, nothing happened; otherwise one undo step gives today's channels back.
        QCOMPARE(started_->window.editHistory()->stack()->count(), answer == 0 ? 2 : 3);
        if (answer != 0) {
            action("undoAction")->trigger();
            QCOMPARE(cell(1, 1), QStringLiteral("430.00000"));
            QCOMPARE(cell(2, 1), QString());
            QCOMPARE(cell(3, 1), QStringLiteral("431.00000"));
        }
    }

    // The preview is put together by hand, so the dialog is tested apart from the importer.
    // Replacing changes channel 1 and adding changes channel 2, so the star has to move when the
    // choice does.
    void importPreviewMarksTheChangedRowsOfTheChosenResult()
    {
        ImportPreview preview;
        preview.listName = QStringLiteral("list.csv");
        preview.today.setChannelRx(1, QStringLiteral("430"), BandLimits{400, 500});
        preview.replaced.setChannelRx(1, QStringLiteral("446.1"), BandLimits{400, 500});
        // Starting from today's table keeps channel 1 the same in the added result, which must
        // then show it unmarked.
        preview.added = preview.today;
        preview.added.setChannelRx(2, QStringLiteral("446.1"), BandLimits{400, 500});
        preview.replaceSummary = QStringList{QStringLiteral("Placed 1 channel.")};
        preview.addSummary =
            QStringList{QStringLiteral("Placed 1 channel."), QStringLiteral("added")};
        ImportPreviewDialog dialog(preview);
        auto* result = dialog.findChild<QTableWidget*>(QStringLiteral("resultTable"));
        auto* today = dialog.findChild<QTableWidget*>(QStringLiteral("todayTable"));
        auto* summary = dialog.findChild<QLabel*>(QStringLiteral("importSummary"));
        QVERIFY(result && today && summary);
        QCOMPARE(dialog.choice(), ImportChoice::Replace);
        // Column 0 holds the channel number, with a star where the result differs from today.
        // Table rows count from 0, so row 0 is channel 1.
        QCOMPARE(result->item(0, 0)->text(), QStringLiteral("1 *"));
        QCOMPARE(result->item(0, 1)->text(), QStringLiteral("446.10000"));
        QCOMPARE(today->item(0, 1)->text(), QStringLiteral("430.00000"));
        QCOMPARE(result->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(summary->text(), QStringLiteral("Placed 1 channel."));

        // A click goes the way a user's choice goes, and the tables found above must show the
        // other result afterwards.
        dialog.findChild<QRadioButton*>(QStringLiteral("addChoice"))->click();
        QCOMPARE(dialog.choice(), ImportChoice::AddToEmpty);
        QCOMPARE(result->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(result->item(0, 1)->text(), QStringLiteral("430.00000"));
        QCOMPARE(result->item(1, 0)->text(), QStringLiteral("2 *"));
        // The star belongs to the result table; today's table keeps the plain number.
        QCOMPARE(today->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(summary->text(), QStringLiteral("Placed 1 channel.\nadded"));

        // No empty channel to add to: that choice cannot be made.
        preview.canAdd = false;
        ImportPreviewDialog full(preview);
        // The call must have no effect while the choice is disabled; the dialog stays at Replace.
        full.setChoice(ImportChoice::AddToEmpty);
        QVERIFY(!full.findChild<QRadioButton*>(QStringLiteral("addChoice"))->isEnabled());
        QCOMPARE(full.choice(), ImportChoice::Replace);
    }

    void placementDialogGivesTheChosenRows()
    {
        // Locations 21 to 99 miss the radio's 1 to 16 entirely, so the dialog proposes a range of
        // 16 from the lowest one: 21 to 36.
        ListPlacementDialog dialog(21, 99);
        QCOMPARE(dialog.options().placement, CsvPlacement::LocationRange); // none is 1-16
        QCOMPARE(dialog.options().firstLocation, 21);
        QCOMPARE(dialog.options().lastLocation, 36);
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("locationRangeEdit"));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("40-45"));
        QCOMPARE(dialog.options().firstLocation, 40);
        QCOMPARE(dialog.options().lastLocation, 45);
        // The text is now "40-45x", which is no range, so OK must be disabled.
        QTest::keyClicks(edit, QStringLiteral("x"));
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        // Locations 0 to 37 overlap 1 to 16, so placing by Location is proposed although some rows
        // would not fit.
        QCOMPARE(ListPlacementDialog(0, 37).options().placement, CsvPlacement::ByLocation);
    }

    void importCancelledAtTheQuestionAsksForNoFile()
    {
        // No file name is queued, because the question has to come before the file dialog and
        // Cancel has to end the import there.
        dialogs().answers << QMessageBox::Cancel;
        action("importCsvAction")->trigger();
        QVERIFY(dialogs().fileDialogs.isEmpty());
    }

    void exportFailureSaysWhy()
    {
        // A directory cannot be opened for writing, so the export fails on any platform, without a
        // need to change permissions.
        dialogs().fileNames << dir_->path();
        action("exportCsvAction")->trigger();
        QCOMPARE(dialogs().shown.size(), 1);
        QCOMPARE(dialogs().shown.last().title, QStringLiteral("K39"));
        QVERIFY(dialogs().shown.last().text.contains(QDir::toNativeSeparators(dir_->path())));
    }

    // Three start-up openings in the same window: a list, a data file and a missing file. The
    // later ones start from what the earlier ones left.
    void fileNamedAtStartUpOpensWithoutAQuestion()
    {
        const QString list = path("list.csv");
        QVERIFY(writeAll(list, kList.toUtf8()));
        started_->window.openAtStartUp(list);
        QCOMPARE(cell(3, 1), QStringLiteral("446.10000"));
        QCOMPARE(cell(3, 5), QStringLiteral("Low"));
        // Column 3 is the transmit frequency: 446.2 received, duplex + and offset 1.0 give 447.2.
        QCOMPARE(cell(5, 3), QStringLiteral("447.20000"));
        QVERIFY(dialogs().shown.isEmpty());

        const QString file = path("radio.tw");
        QVERIFY(writeAll(file, dataFileToOpen()));
        started_->window.openAtStartUp(file);
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(state().document.bandIndex, quint8(5));
        QCOMPARE(cell(2, 1), QStringLiteral("610.50000"));
        // Channel 3 came from the list, so its absence shows that the data file replaced the image
        // and was not merged into it.
        QCOMPARE(cell(3, 1), QString());
        QVERIFY(!action("undoAction")->isEnabled()); // a whole new image

        started_->window.openAtStartUp(path("missing.tw")); // shown as Open shows it
        QCOMPARE(dialogs().shown.size(), 1);
        QCOMPARE(dialogs().shown.last().title, QStringLiteral("K39"));
        QVERIFY(dialogs().shown.last().text.contains(QStringLiteral("missing.tw")));
        // A failed opening leaves the data file's channels in place.
        QCOMPARE(cell(2, 1), QStringLiteral("610.50000"));
    }

    void droppedFilesOpenOrImportAfterTheQuestion()
    {
        const QString file = path("radio.tw");
        QVERIFY(writeAll(file, dataFileToOpen()));
        // The file is never created: the drag is turned down by its name, before anything is
        // asked.
        QVERIFY(!drop(path("notes.txt")));
        QVERIFY(dialogs().shown.isEmpty());

        dialogs().answers << QMessageBox::Cancel;
        // The drop counts as accepted even though the question is then cancelled; accepting says
        // only that the window took the file on.
        QVERIFY(drop(file));
        QCOMPARE(dialogs().shown.size(), 1); // the question of Open, cancelled
        QCOMPARE(state().document.bandIndex, quint8(0));

        dialogs().answers << QMessageBox::No;
        QVERIFY(drop(file));
        // One more than before: the question alone, as opening a data file reports nothing
        // further.
        QCOMPARE(dialogs().shown.size(), 2);
        QCOMPARE(state().document.bandIndex, quint8(5));
        QCOMPARE(cell(2, 1), QStringLiteral("610.50000"));

        // A list of the new band; the band limits written after the snapshot count as a
        // change, so Open's question comes again.
        const QString list = path("list.CSV");
        // 610.1 MHz lies outside the 400-500MHz of the factory image, so the list can only be
        // taken if the band of the dropped data file is in force. The capital extension must be
        // recognised too.
        QVERIFY(writeAll(list, "Location,Frequency\n3,610.1\n"));
        dialogs().answers << QMessageBox::No;
        QVERIFY(drop(list));
        QCOMPARE(dialogs().shown.size(), 4); // the question, and what the list replaced
        QVERIFY(dialogs().shown.last().text.contains(
            QStringLiteral("1 channel not in the list is emptied: 2.")));
        QCOMPARE(cell(2, 1), QString());
        QCOMPARE(cell(3, 1), QStringLiteral("610.10000"));
    }

private:
    AppState& state()
    {
        return started_->state;
    }
    ScriptedDialogs& dialogs()
    {
        return started_->dialogs;
    }
    ChannelGridView* grid()
    {
        return started_->window.channelGrid();
    }
    QString path(const char* name) const
    {
        return dir_->filePath(QLatin1String(name));
    }
    QString prefsPath() const
    {
        return dir_->filePath(QStringLiteral("prefs.ini"));
    }
    // The name must be the object name of an action under the window; a wrong one stops at the
    // assertion in debug builds.
    QAction* action(const char* name)
    {
        auto* found = started_->window.findChild<QAction*>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    // Channels count from 1 here and in the expected texts. Column 1 is the receive frequency, 3
    // the transmit frequency, 5 the power and 7 the bandwidth.
    QString cell(int channel, int column)
    {
        return channelCellText(started_->channels(), channel, column);
    }
    QStringList row(int channel)
    {
        QStringList cells;
        // The nine columns after the channel number, which is why an empty row equals
        // QStringList(9, QString()).
        for (int column = 1; column <= 9; ++column)
            cells << cell(channel, column);
        return cells;
    }
    void fill(int channel, const QString& rx)
    {
        // Goes through the grid's model as a finished cell edit does, so each call becomes an undo
        // step that the tests count. Model rows start at 0, hence channel - 1.
        QVERIFY(grid()->model()->setData(grid()->model()->index(channel - 1, 1), rx));
    }
    // A file dragged over the window and dropped, as the desktop does it; false when the
    // window refuses the drag.
    bool drop(const QString& file)
    {
        // The events keep only a pointer to this data; it has to live until both have been
        // handled, which sendEvent ensures by returning after delivery.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(100, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&started_->window, &enter);
        // The drop is sent only after an accepted enter, as a desktop would do, so a refused file
        // never reaches the drop handler.
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(100, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&started_->window, &event);
        return event.isAccepted();
    }

    // Declared before the window, so that it is destroyed after it and the window's files outlive
    // the window.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<StartedWindow> started_;
};

QTEST_MAIN(FileExchangeTest)
#include "file_exchange_test.moc"
