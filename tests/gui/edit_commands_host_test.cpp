// The Edit commands driven through their host interface: a grid and a menu bar of their
// own, no main window.
#include "grid_command_host.h"

#include "app/app_state.h"
#include "mainwindow/channel_grid_rules.h"
#include "mainwindow/channel_grid_view.h"
#include "mainwindow/command_host.h"
#include "mainwindow/edit_commands.h"
#include "mainwindow/edit_history.h"
#include "model/image_layout.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QUndoStack>
#include <QtTest>

using namespace k39;

namespace {

// Adds row selection and a question about a channel to the shared host. hasChannel asks the
// channels as the grid shows them, so an edit counts before it is stored in the image.
class GridHost : public GridCommandHost
{
public:
    void selectChannels(int first, int last) { grid.selectChannels(first, last); }
    bool hasChannel(int channel) { return shownChannels().channel(channel).has_value(); }
};

} // namespace

class EditCommandsHostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCommandCommitsAnOpenEditorFirst_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"undoAction", "redoAction", "cutAction", "copyAction",
                                 "pasteAction", "deleteAction", "selectAllAction"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyCommandCommitsAnOpenEditorFirst()
    {
        QFETCH(QString, name);
        GridHost host;
        QAction* command = host.action(qPrintable(name));
        // QAction::trigger does nothing on a disabled action, and with an empty history undo and
        // redo have nothing to do. Enabling the command first makes sure its handler runs, so the
        // count of one commit tests the handler itself.
        command->setEnabled(true);
        command->trigger();
        QCOMPARE(host.commits, 1);
    }

    void deleteEmptiesTheSelectedChannelsAsOneUndoStep()
    {
        GridHost host;
        for (int channel : {1, 2, 3})
            host.typeChannel(channel, QStringLiteral("450.125"));
        // The bytes are kept before the delete, so that the undo is measured on the stored record
        // and not just on the channel being present.
        const QByteArray second = host.record(2);
        host.selectChannels(2, 3);

        host.action("deleteAction")->trigger();
        QVERIFY(host.hasChannel(1));
        QVERIFY(!host.hasChannel(2));
        QVERIFY(!host.hasChannel(3));
        QCOMPARE(host.history.undoName(), QStringLiteral("Delete"));
        QCOMPARE(host.action("undoAction")->text(), QStringLiteral("Undo Delete(&U)"));

        host.action("undoAction")->trigger();
        QVERIFY(host.hasChannel(2));
        QVERIFY(host.hasChannel(3));
        QCOMPARE(host.record(2), second);
        // With the delete undone, the latest step left is the typing of channel 3, so the name
        // falls back to that.
        QCOMPARE(host.history.undoName(), QStringLiteral("Typing"));
    }

    void cutThenPasteMovesAChannelWithItsBytes()
    {
        GridHost host;
        host.typeChannel(1, QStringLiteral("450.125"));
        const QByteArray first = host.record(1);
        host.selectChannels(1, 1);

        // Channel 1 has to be gone at this point, before the paste. Otherwise a plain copy would
        // pass the test as well.
        host.action("cutAction")->trigger();
        QVERIFY(!host.hasChannel(1));
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        QCOMPARE(host.history.undoName(), QStringLiteral("Cut"));

        host.selectChannels(5, 5);
        host.action("pasteAction")->trigger();
        QVERIFY(host.hasChannel(5));
        // Equal bytes show that the trip over the clipboard loses nothing, even settings that the
        // typed frequency did not mention.
        QCOMPARE(host.record(5), first);
        QCOMPARE(host.history.undoName(), QStringLiteral("Paste"));
        QVERIFY(host.scripted.shown.isEmpty());
    }

    void pasteOfNoChannelsTellsSoAndChangesNothing()
    {
        GridHost host;
        // Edits are stored before the image is copied and once more before it is compared. Both
        // images are then in the same stored form, and a difference can only come from the paste.
        host.storeEdits();
        const RadioImage before = host.state.document.image;
        QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
        host.selectChannels(1, 1);

        host.action("pasteAction")->trigger();
        QCOMPARE(host.scripted.shown.size(), 1);
        QCOMPARE(host.scripted.shown[0].text,
                 QStringLiteral("The clipboard holds no channels to paste."));
        host.storeEdits();
        QVERIFY(host.state.document.image == before);
        // A refused paste must not leave an empty step behind, or the next Ctrl+Z would seem to do
        // nothing.
        QVERIFY(!host.history.stack()->canUndo());
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(EditCommandsHostTest)
#include "edit_commands_host_test.moc"
