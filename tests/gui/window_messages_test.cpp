/*
 * Starts the main window with one part of its set-up broken and checks the message boxes that the
 * scripted dialogs recorded. Each test builds its own installation first, then the window on top
 * of it, and counts the recorded messages before and after the step that might add one.
 */
#include "started_window.h"

#include <QtTest>

using namespace k39;

// What the main window tells the user about its own set-up: each problem once.
class WindowMessagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedPreferenceWriteIsToldAtExit()
    {
        const Installation installation;
        const QString blocker = installation.prefsDir.filePath(QStringLiteral("file"));
        QFile file(blocker);
        // Opening for writing creates the file. A path that runs through a plain file can't be
        // created even by a user whom permissions don't stop.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString prefsPath = blocker + QStringLiteral("/prefs.ini"); // under a plain file
        StartedWindow started(prefsPath, installation.programDir.path());
        started.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        // Nothing may be recorded yet, so the one message counted below must come from closing.
        QVERIFY(started.dialogs.shown.isEmpty());

        started.window.close();
        QCOMPARE(started.dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown& message = started.dialogs.shown.first();
        QCOMPARE(message.title, QStringLiteral("K39"));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(prefsPath)),
                 qPrintable(message.text));
    }

    void missingChineseTextsAreToldOnce()
    {
        const Installation installation;
        StartedWindow started(installation,
                              installation.programDir.filePath(QStringLiteral("none.qm")));
        // The language stays Chinese although its texts are missing; the tab then shows the
        // English title.
        QCOMPARE(started.state.language, kChinese);
        QCOMPARE(started.pages()->tabText(0), QStringLiteral("Channel Edit"));
        QCOMPARE(started.dialogs.shown.size(), 1);
        QCOMPARE(started.dialogs.shown.first().icon, QMessageBox::Warning);
        QVERIFY(started.dialogs.shown.first().text.contains(QStringLiteral("Chinese texts")));

        // Leaving Chinese and coming back selects the missing texts again, and the count must stay
        // at 1.
        started.window.switchLanguage(kEnglish);
        started.window.switchLanguage(kChinese);
        QCOMPARE(started.dialogs.shown.size(), 1);
    }
};

QTEST_MAIN(WindowMessagesTest)
#include "window_messages_test.moc"
