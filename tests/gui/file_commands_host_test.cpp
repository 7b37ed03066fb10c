// The File commands driven through their host interface alone: no window is built.
#include "gui_fixture.h"
#include "scripted_dialogs.h"

#include "datafiles/data_file.h"
#include "mainwindow/command_host.h"
#include "mainwindow/file_commands.h"
#include "model/bands.h"
#include "model/document.h"
#include "model/function_settings.h"
#include "model/image_layout.h"
#include "model/shown_channels.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

// QTest carries a data column through Qt's meta-type system, so the enum is declared to it before
// addColumn and QFETCH name it as a type.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Both bounds are inclusive: 0x010F - 0x0010 + 1 gives 256 bytes of channel records.
constexpr int kFirstChannelByte = 0x0010;
constexpr int kLastChannelByte = 0x010F;

// A host that keeps a document and records what the commands asked of it.
class DocumentHost : public CommandHost
{
public:
    // A factory document as it was just saved: nothing is unsaved.
    DocumentHost()
    {
        // Showing and storing may rewrite bytes of the image, so markSaved() comes last. With the
        // snapshot taken earlier, the document could count as modified before a test has edited
        // anything.
        doc.replaceImage(factoryImage(), Document::Origin::File);
        showInPages();
        doc.markSaved();
    }
    // What the window's grid and panel do with a new image: show it, and store it so.
    void showInPages()
    {
        // The settings are decoded from the image and written straight back into it, so the image
        // ends up holding the form in which the panel stores them.
        shown.refresh();
        storeSettings(doc.decodedSettings(), doc.image);
    }
    // Channel 1 typed in (450.125 MHz): an edit the last save does not hold.
    void editChannel()
    {
        // The table is taken as a copy, changed and handed back whole. The edit counts at once:
        // saveWritesTheFileAndTakesTheSnapshot() finds the document modified right after this
        // call, with no storeEdits() in between.
        ChannelTable table = shown.table();
        table.setChannelRx(1, QStringLiteral("450.125"), doc.bandLimits);
        shown.setTable(table);
    }

    Document& document() override { return doc; }
    ShownChannels& shownChannels() override { return shown; }
    UserDialogs& dialogs() override { return scripted; }
    QWidget* dialogParent() override { return nullptr; }
    void commitEditorAndFocusGrid() override {}
    // There is no page with pending input here, since editChannel() has already changed the
    // document. Counting the calls is enough to show that a command asked for the store.
    void storeEdits() override { ++storedEdits; }
    bool unsavedEdits() override
    {
        // A real host must store before it compares, so this one keeps that order. A command that
        // asks for unsaved edits therefore raises storedEdits too.
        storeEdits();
        return doc.hasUnsavedEdits();
    }
    // The name is a function and is called at once, so the list holds the text as it reads at the
    // moment of the change.
    void recordChange(const std::function<QString()>& name) override { steps.append(name()); }
    void showLoadedImage(const std::function<void()>& beforeRefresh) override
    {
        // The band comes first because the table is then refreshed under the limits of the new
        // image. The caller's beforeRefresh is passed on and runs as part of that step, ahead of
        // the store in showInPages().
        adoptImageBand(doc, beforeRefresh);
        showInPages();
        ++loadedImages;
    }
    void showChannels() override { ++redraws; }

    Document doc;
    // Members are initialised in the order of their declaration, so doc has to stand above shown,
    // which is built from it.
    ShownChannels shown{doc};
    ScriptedDialogs scripted;
    int storedEdits = 0;
    QStringList steps;
    int loadedImages = 0;
    int redraws = 0;
};

using guitest::readAll;
using guitest::writeAll;

// The expected byte depends on its address within the records, so each one is looked up instead of
// being compared with a single fill value.
bool channelsEmptied(const RadioImage& image)
{
    for (int address = kFirstChannelByte; address <= kLastChannelByte; ++address) {
        if (image.at(address) != guitest::emptiedChannelByte(address))
            return false;
    }
    return true;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Each run builds its own DocumentHost, so no counter or document carries over to the
// next.
class FileCommandsHostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newAsksThenEmptiesTheChannels_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("OK") << QMessageBox::Ok << true;
        QTest::newRow("Cancel") << QMessageBox::Cancel << false;
    }
    void newAsksThenEmptiesTheChannels()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, emptied);
        DocumentHost host;
        host.editChannel();
        // Copied after the edit, so that the comparison below sees just what the command did.
        const RadioImage before = host.doc.image;
        host.scripted.answers = {answer};
        FileCommands(host).newChannels();

        QCOMPARE(host.scripted.shown.size(), 1);
        QCOMPARE(host.scripted.shown[0].text, QStringLiteral("All data will be cleared."));
        QCOMPARE(host.scripted.shown[0].title, QStringLiteral("Alert!"));
        // In the Cancel row the channel typed in by editChannel() must survive, which keeps the
        // range from looking emptied.
        QCOMPARE(channelsEmptied(host.doc.image), emptied);
        // Nothing outside the channel records changes.
        RadioImage rest = host.doc.image;
        RadioImage restBefore = before;
        // Blanking the same range in both copies leaves just the bytes outside the channel records
        // to decide the comparison.
        rest.fill(kFirstChannelByte, kLastChannelByte, 0);
        restBefore.fill(kFirstChannelByte, kLastChannelByte, 0);
        QVERIFY(rest == restBefore);
        // A refused question must leave no undo step and cause no redraw; an accepted one gives
        // exactly one of each.
        QCOMPARE(host.steps, emptied ? QStringList{QStringLiteral("New")} : QStringList());
        QCOMPARE(host.redraws, emptied ? 1 : 0);
    }

    void saveWritesTheFileAndTakesTheSnapshot()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tw"));
        DocumentHost host;
        host.editChannel();
        QVERIFY(host.doc.isModified());
        host.scripted.fileNames = {path};

        QVERIFY(FileCommands(host).save());
        QCOMPARE(host.storedEdits, 1); // the pages' edits reach the image before it leaves
        QCOMPARE(host.scripted.fileDialogs.size(), 1);
        QCOMPARE(host.scripted.fileDialogs[0].proposed, QStringLiteral("Untitled.tw"));
        QCOMPARE(host.scripted.fileDialogs[0].filter, QStringLiteral("tw Files (*.tw)"));
        QCOMPARE(host.doc.filePath, path);
        QVERIFY(!host.doc.isModified());
        // Reading the file back through the decoder checks the written bytes, not merely that
        // save() returned true.
        const RadioImage written = decodeDataFile(readAll(path));
        QVERIFY(written == host.doc.image);
        QVERIFY(written.at(kFirstChannelByte) != 0xFF); // the typed channel, not an empty one
    }

    void saveThatDoesNotHappenKeepsTheDocumentChanged_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("dialog cancelled") << true;
        QTest::newRow("target is a folder") << false;
    }
    void saveThatDoesNotHappenKeepsTheDocumentChanged()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir dir;
        DocumentHost host;
        host.editChannel();
        // An empty name is what a cancelled dialog returns. The folder exists but cannot be
        // written as a file, so that row reaches the write and fails there.
        host.scripted.fileNames = {cancelled ? QString() : dir.path()};

        QVERIFY(!FileCommands(host).save());
        QCOMPARE(host.doc.filePath, QStringLiteral("Untitled"));
        QVERIFY(host.doc.isModified());
        // Cancelling is the user's own choice and is met with silence; a failed write must be
        // reported, with the path in the message.
        QCOMPARE(host.scripted.shown.size(), cancelled ? 0 : 1);
        if (!cancelled) {
            QCOMPARE(host.scripted.shown[0].icon, QMessageBox::Warning);
            QVERIFY(host.scripted.shown[0].text.contains(QDir::toNativeSeparators(dir.path())));
        }
    }

    void openTakesTheFilesImageAndBand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("band.tw"));
        RadioImage image = factoryImage();
        // Band code 0x21 has to come out as band index 1, with limits of 450 and 490 MHz.
        image.set(layout::kBandCode, 0x21); // 450-490MHz
        image.set(kFirstChannelByte, 0x25);
        QVERIFY(writeAll(path, encodeDataFile(image)));
        DocumentHost host;

        FileCommands(host).openFile(path);
        QCOMPARE(host.scripted.shown.size(), 0);
        QCOMPARE(host.loadedImages, 1);
        QCOMPARE(int(host.doc.bandIndex), 1);
        QCOMPARE(int(host.doc.confirmedBand), 1);
        QCOMPARE(host.doc.bandLimits.lowerMHz, 450);
        QCOMPARE(host.doc.bandLimits.upperMHz, 490);
        // Channel 1's record holds no frequency: the grid shows it empty and stores it so.
        QCOMPARE(host.doc.image.at(kFirstChannelByte), quint8(0xFF));
        // The limits of the band, 450.0 and 490.0 MHz, written after the snapshot.
        QCOMPARE(host.doc.image.at(layout::kBandLowerLimit), quint8(0x45));
        // A limit takes two bytes with two decimal digits in each, the high digits first: 450.0 is
        // stored as 0x45 0x00 and 490.0 as 0x49 0x00.
        QCOMPARE(host.doc.image.at(layout::kBandLowerLimit + 1), quint8(0x00));
        QCOMPARE(host.doc.image.at(layout::kBandUpperLimit), quint8(0x49));
        QCOMPARE(host.doc.image.at(layout::kBandUpperLimit + 1), quint8(0x00));
        // The snapshot keeps the bytes of the file, with 0x25 at channel 1, while the live image
        // already holds 0xFF there. That difference comes from storing and not from the user, so
        // unsavedEdits() must still say no.
        QVERIFY(host.doc.savedImage() == image);
        QVERIFY(!host.unsavedEdits());
    }

    void openOfAFileThatIsNoDataFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // A file that cannot be read gives a warning, one that was read but is not a data file
        // gives a critical message.
        QTest::newRow("missing") << QByteArray() << false << QMessageBox::Warning;
        QTest::newRow("text") << QByteArray("not a radio\n") << true << QMessageBox::Critical;
    }
    void openOfAFileThatIsNoDataFileChangesNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, exists);
        QFETCH(QMessageBox::Icon, icon);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.tw"));
        if (exists)
            QVERIFY(writeAll(path, contents));
        DocumentHost host;
        host.editChannel();
        const RadioImage before = host.doc.image;

        FileCommands(host).openFile(path);
        QCOMPARE(host.scripted.shown.size(), 1);
        QCOMPARE(host.scripted.shown[0].icon, icon);
        // The host must not be told of a new image at all, and the edit made before the attempt
        // must still count as unsaved.
        QCOMPARE(host.loadedImages, 0);
        QVERIFY(host.doc.image == before);
        QVERIFY(host.doc.isModified());
    }

    void theQuestionBeforeOpen_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goOn");
        // Cancel is scripted although no question is expected: if one came after all,
        // offerToSave() would return false and the row would fail.
        QTest::newRow("nothing edited") << false << QMessageBox::Cancel << false << true;
        QTest::newRow("No") << true << QMessageBox::No << true << true;
        QTest::newRow("Cancel") << true << QMessageBox::Cancel << true << false;
        // No file name is scripted in this test, so the save that follows Yes ends as a cancelled
        // one and the caller must not go on.
        QTest::newRow("Yes, save cancelled") << true << QMessageBox::Yes << true << false;
    }
    void theQuestionBeforeOpen()
    {
        QFETCH(bool, edited);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(bool, goOn);
        DocumentHost host;
        if (edited)
            host.editChannel();
        host.scripted.answers = {answer};

        QCOMPARE(FileCommands(host).offerToSave(), goOn);
        QCOMPARE(host.scripted.shown.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(host.scripted.shown[0].text,
                     QStringLiteral("File has been modified, save it now?"));
    }

    void yesSavesBeforeOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.tw"));
        DocumentHost host;
        host.editChannel();
        host.scripted.answers = {QMessageBox::Yes};
        host.scripted.fileNames = {path};

        QVERIFY(FileCommands(host).offerToSave());
        // A true result is not enough, since answering No gives true as well. The file has to hold
        // the edited image.
        QVERIFY(decodeDataFile(readAll(path)) == host.doc.image);
        QVERIFY(host.doc.image.at(kFirstChannelByte) != 0xFF);
        QVERIFY(!host.doc.isModified());
    }
};

// The class is declared in a source file, so the moc output included below must follow it to
// supply its meta-object code.
QTEST_MAIN(FileCommandsHostTest)
#include "file_commands_host_test.moc"
