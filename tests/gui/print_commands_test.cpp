/*
 * Triggers the window's print and export actions with scripted answers in place of real dialogs,
 * and judges the resulting PDF by what the poppler command line tools read from it. Answers are
 * queued in dialogs() before an action is triggered, and the same object records what was asked
 * and shown. init() stores the language preference before it starts the window, then fills
 * channels 1 and 3 with values the tests look for on the sheet. The poppler tools must be on the
 * search path, otherwise the PDF checks fail on empty text.
 */
#include "started_window.h"

#include "mainwindow/channel_grid_view.h"
#include "model/channel_texts.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

namespace {

// A poppler tool's output for a PDF file; empty when the tool failed.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Also false when the tool could not be started or takes longer than 30 seconds. The caller
    // then finds none of its expected words and fails there.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdf)
{
    // The final "-" sends the text to standard output instead of a file next to the PDF.
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace

// File › Print… and Export PDF… through the window's dialogs.
class PrintCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        installation_.reset(new Installation);
        // Settled before the window starts, since the expected words on the exported sheet are the
        // English ones.
        PreferenceStore::inFile(prefsPath())
            .setValue(QStringLiteral("Language"), QStringLiteral("0"));
        started_.reset(new StartedWindow(*installation_));
        // Channel 1 repeats through a shifted output with DCS, channel 3 only listens.
        // (Frequencies typed into the grid, as a new channel starts there.)
        type(1, ChannelTable::RxFrequency, QStringLiteral("446.00625"));
        type(1, ChannelTable::TxFrequency, QStringLiteral("441.00625"));
        type(3, ChannelTable::RxFrequency, QStringLiteral("430.5"));
        // An empty transmit frequency makes the channel listen only, which the sheet has to show
        // as "Receive only".
        type(3, ChannelTable::TxFrequency, QString());
        started_->changeChannels([](ChannelTable& table) {
            setChannelCellText(table, 1, ChannelTable::TxTone, QStringLiteral("D754I"));
        });
    }
    // The window has to go before init() replaces the installation it was started on.
    void cleanup() { started_.reset(); }

    void exportPdfWritesTheSheetAndRemembersTheText()
    {
        dialogs().sheetNotes << QStringLiteral("Fleet 7, Dock Street");
        dialogs().fileNames << path("sheet"); // no suffix: ".pdf" is added
        action("exportPdfAction")->trigger();

        // The text offered in the question is recorded too: nothing was remembered yet, so it was
        // empty.
        QCOMPARE(dialogs().rememberedNotes, QStringList{QString()});
        QCOMPARE(dialogs().fileDialogs.size(), 1);
        QCOMPARE(dialogs().fileDialogs[0].proposed, QStringLiteral("Untitled.pdf"));
        // value(0) yields an empty entry when nothing was shown, where an index would be out of
        // range.
        QVERIFY2(dialogs().shown.isEmpty(), qPrintable(dialogs().shown.value(0).text));
        const QString text = pdfText(path("sheet.pdf"));
        // The note, the document's name, both frequencies and the tone of channel 1, then channel
        // 3: 430.5 was typed and is printed with five decimals.
        for (const char* expected : {"Fleet 7, Dock Street", "Untitled", "446.00625", "441.00625",
                                     "D754I", "430.50000", "Receive only", "Squelch Level"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);

        // The next sheet offers the same text, from the preferences.
        dialogs().fileNames << path("again.pdf");
        // No note is queued for this run; the offered text is checked, and the preference must
        // still hold it afterwards.
        action("exportPdfAction")->trigger();
        QCOMPARE(dialogs().rememberedNotes.last(), QStringLiteral("Fleet 7, Dock Street"));
        QCOMPARE(PreferenceStore::inFile(prefsPath()).value(QStringLiteral("SheetNote")),
                 QStringLiteral("Fleet 7, Dock Street"));
    }

    void cancelledQuestionsWriteNothing()
    {
        // A null answer stands for Cancel, as opposed to an empty note that was confirmed.
        dialogs().sheetNotes << std::nullopt;
        action("exportPdfAction")->trigger();
        QVERIFY(dialogs().fileDialogs.isEmpty()); // no file asked for after a cancel

        dialogs().sheetNotes << QStringLiteral("kept");
        action("exportPdfAction")->trigger(); // the file dialog is cancelled
        // One in total over both runs, so the first run really stopped at the note.
        QCOMPARE(dialogs().fileDialogs.size(), 1);
        QVERIFY(
            QDir(installation_->programDir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());

        dialogs().sheetNotes << std::nullopt;
        action("printAction")->trigger();
        QCOMPARE(dialogs().previews, 0);
    }

    void aFileThatCannotBeWrittenIsNamed()
    {
        // The folder is never created, so the file cannot be opened for writing.
        const QString target = path("missing-folder/sheet.pdf");
        dialogs().fileNames << target;
        action("exportPdfAction")->trigger();
        QCOMPARE(dialogs().shown.size(), 1);
        QVERIFY(dialogs().shown[0].text.contains(QDir::toNativeSeparators(target)));
        QVERIFY(!QFileInfo::exists(target));
    }

    void printShowsOnePageInTheWindowsLanguage()
    {
        // The window was started in English; the sheet has to follow the switch made while it
        // runs.
        started_->window.switchLanguage(kChinese);
        // The scripted preview puts its pages into this file, where the poppler tools can read
        // them.
        dialogs().previewPdf = path("printed.pdf");
        dialogs().sheetNotes << QStringLiteral("客户：张三");
        QCOMPARE(action("printAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        action("printAction")->trigger();

        QCOMPARE(dialogs().previews, 1);
        QVERIFY(dialogs().shown.isEmpty());
        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path("printed.pdf")});
        // The line end belongs to the pattern: without it a count such as 10 would match as well.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        const QString text = pdfText(path("printed.pdf"));
        for (const QString& expected :
             {QStringLiteral("客户：张三"), QStringLiteral("信道表"), QStringLiteral("仅接收"),
              QStringLiteral("D754I"), QStringLiteral("静噪等能")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

private:
    // Channels count from 1 and grid rows from 0, so channel 3 is row 2. A failed check returns
    // from this helper only, not from init(), but is still recorded as a failure.
    void type(int channel, int column, const QString& text)
    {
        QAbstractItemModel* grid = started_->window.channelGrid()->model();
        QVERIFY(grid->setData(grid->index(channel - 1, column), text));
    }
    ScriptedDialogs& dialogs() { return started_->dialogs; }
    QAction* action(const char* name) const
    {
        return started_->window.findChild<QAction*>(QLatin1String(name));
    }
    // Only builds the name, in the same folder that the cancel test searches for PDF files.
    QString path(const char* name) const
    {
        return installation_->programDir.filePath(QString::fromUtf8(name));
    }
    QString prefsPath() const { return installation_->prefsPath(); }

    // Declared first, so that it outlives the window when the test object is destroyed.
    std::unique_ptr<Installation> installation_;
    std::unique_ptr<StartedWindow> started_;
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
