/*
 * Puts a complete main window with scripted dialogs at a test's disposal and lets the test act on
 * it by mouse, by keys or by changing the channel table. The constructor stores the language
 * before the window is built; showActive must succeed before keys are sent, since they go to the
 * focused widget. Results are read as cell texts, cursor position, image bytes or the last
 * message. Channels count from 1 throughout, model rows from 0.
 */
#pragma once

#include "scripted_dialogs.h"
#include "window_state.h"

#include "mainwindow/channel_grid_view.h"
#include "mainwindow/main_window.h"
#include "app/app_state.h"
#include "model/channel_texts.h"
#include "locale/language.h"
#include "platform/preferences.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPair>
#include <QTest>

namespace k39 {

// The main window, started in the stored language and shown with the keyboard focus.
struct GridWindow {
    GridWindow(const QString& prefsPath, const QString& programDir,
               UiLanguage startLanguage = kEnglish)
        : prefs(storedLanguage(prefsPath, startLanguage)),
          window(state, prefs, language, dialogs, programDir)
    {}
    // Runs while the window and the language switch still exist, and puts English back so that a
    // test in another language does not affect the next.
    ~GridWindow() { language.apply(kEnglish); }

    // Static because it runs while the first member is being initialised, when no other member
    // exists yet.
    static PreferenceStore storedLanguage(const QString& path, UiLanguage startLanguage)
    {
        PreferenceStore prefs = PreferenceStore::inFile(path);
        prefs.setValue(QStringLiteral("Language"), QString::number(int(startLanguage)));
        return prefs;
    }

    // False if the window does not become active within the wait; the focus cannot be relied on
    // then.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    ChannelGridView* grid() const { return window.channelGrid(); }
    QModelIndex index(int channel, int column) const
    {
        return grid()->model()->index(channel - 1, column);
    }
    QString cell(int channel, int column)
    {
        return channelCellText(guitest::shownChannels(window), channel, column);
    }
    QStringList row(int channel)
    {
        QStringList cells;
        for (int column = 1; column <= 9; ++column)
            cells << cell(channel, column);
        return cells;
    }
    // Without a current cell the index is invalid, with row and column -1, and the result is
    // channel 0, column -1.
    QPair<int, int> cursor() const
    {
        const QModelIndex at = grid()->currentIndex();
        return {at.row() + 1, at.column()};
    }
    void moveTo(int channel, int column) { grid()->setCurrentIndex(index(channel, column)); }
    void click(int channel, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // An item view takes its clicks on the viewport, and visualRect gives coordinates within
        // it.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers,
                          grid()->visualRect(index(channel, column)).center());
    }
    // Keys go where a user's keys go: to the widget with the focus.
    void type(const QString& keys)
    {
        for (QChar key : keys) {
            // Looked up anew for each key, because a key can open or close a cell editor and so
            // move the focus.
            QWidget* target = QApplication::focusWidget();
            if (key == QLatin1Char('\x1b'))
                QTest::keyClick(target, Qt::Key_Escape);
            else if (key == QLatin1Char('\r'))
                QTest::keyClick(target, Qt::Key_Return);
            else if (key == QLatin1Char('\b'))
                QTest::keyClick(target, Qt::Key_Backspace);
            else
                QTest::keyClick(target, key.toLatin1());
        }
    }
    // Channels in use with rx = tx, for the cursor tests.
    void fillChannels(const QString& frequency)
    {
        guitest::changeChannels(window, [&](ChannelTable& table) {
            for (int channel = 1; channel <= 16; ++channel)
                table.setChannelRx(channel, frequency, state.document.bandLimits);
        });
    }
    // The grid's channels changed as a command changes them.
    template <class Change> void change(Change change) { guitest::changeChannels(window, change); }
    // Null when the open editor is of the other kind, so a test can also check which editor a
    // column opens.
    QLineEdit* frequencyEditor() const { return qobject_cast<QLineEdit*>(grid()->openEditor()); }
    QComboBox* comboEditor() const { return qobject_cast<QComboBox*>(grid()->openEditor()); }

    void key(const QKeySequence& keys) { QTest::keySequence(QApplication::focusWidget(), keys); }
    // Channels with rx = tx, as typed.
    void fill(int channel, const QString& rx)
    {
        guitest::changeChannels(window, [&](ChannelTable& table) {
            table.setChannelRx(channel, rx, state.document.bandLimits);
        });
    }
    // The 16-byte record of a channel once what is being typed is stored.
    QByteArray record(int channel)
    {
        window.commitEdits();
        // The record starts at channel * 16: channel 1 at byte 16, channel 2 at byte 32. The bytes
        // are copied, so a record taken earlier can be compared after further edits.
        return QByteArray(reinterpret_cast<const char*>(state.document.image.data()) + channel * 16,
                          16);
    }
    QString lastMessage() const
    {
        return dialogs.shown.isEmpty() ? QString() : dialogs.shown.last().text;
    }
    QAction* action(const char* name) const
    {
        return window.findChild<QAction*>(QLatin1String(name));
    }

    // Members are initialised in this order. The window comes last because it is handed the four
    // above it, and it is therefore destroyed first.
    PreferenceStore prefs;
    AppState state;
    LanguageSwitch language;
    ScriptedDialogs dialogs;
    MainWindow window;
};

} // namespace k39
