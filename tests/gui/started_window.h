#pragma once

#include "scripted_dialogs.h"
#include "window_state.h"

#include "mainwindow/main_window.h"
#include "app/app_state.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

// The custom-names file of the window tests, in GBK: 品牌, Brand, 标题, Title, 9.9. On
// Windows, whose ANSI code page differs from system to system, in UTF-8 with its mark, as
// k39 ships it there.
inline bool writeTestSoftNames(const QString& programDir)
{
    QFile names(programDir + QLatin1Char('/') + k39::kSoftNamesFileName);
#ifdef Q_OS_WIN
    const QByteArray text =
        "\xEF\xBB\xBF" + QStringLiteral("品牌\nBrand\n标题\nTitle\n9.9\n").toUtf8();
#else
    const QByteArray text("\xC6\xB7\xC5\xC6\nBrand\n\xB1\xEA\xCC\xE2\nTitle\n9.9\n");
#endif
    return names.open(QIODevice::WriteOnly) && names.write(text) > 0;
}

// A program directory with the test custom names, and a place for the preference file,
// both temporary.
struct Installation {
    Installation() { writeTestSoftNames(programDir.path()); }
    QString prefsPath() const { return prefsDir.filePath(QStringLiteral("prefs.ini")); }

    QTemporaryDir programDir;
    QTemporaryDir prefsDir;
};

// One start of the main window over preferences kept in a file; the dialogs are answered
// from a script. `chineseTexts` replaces the built-in translation (a missing file tests
// the program without it).
struct StartedWindow {
    StartedWindow(const QString& prefsPath, const QString& programDir,
                  const QString& chineseTexts = k39::LanguageSwitch::builtInChinese())
        : prefs(k39::PreferenceStore::inFile(prefsPath)), language(chineseTexts),
          window(state, prefs, language, dialogs, programDir)
    {}
    explicit StartedWindow(const Installation& installation,
                           const QString& chineseTexts = k39::LanguageSwitch::builtInChinese())
        : StartedWindow(installation.prefsPath(), installation.programDir.path(), chineseTexts)
    {}
    ~StartedWindow() { language.apply(k39::kEnglish); }

    const k39::ChannelTable& channels() { return guitest::shownChannels(window); }
    template <class Change> void changeChannels(Change change)
    {
        guitest::changeChannels(window, change);
    }
    const k39::FunctionSettings& settings() { return guitest::shownSettings(window); }
    // A setting's list (`key` as in the settings binding) set to `entry`, as a user does.
    void chooseSetting(const QString& key, int entry)
    {
        window.settingsPage()->buildControls();
        find<QComboBox>(key + QStringLiteral("List"))->setCurrentIndex(entry);
    }
    // The custom information typed in, its box not yet left.
    void typeCustomInfo(const QString& text)
    {
        window.settingsPage()->buildControls();
        find<QLineEdit>(QStringLiteral("customInfoEdit"))->setText(text);
    }

    QTabWidget* pages() const { return find<QTabWidget>(QStringLiteral("pages")); }
    QString tabText(int page) const { return pages()->tabText(page); }
    QString brand() const { return find<QLabel>(QStringLiteral("brandLabel"))->text(); }
    template <class Widget> Widget* find(const QString& objectName) const
    {
        return window.findChild<Widget*>(objectName);
    }

    k39::PreferenceStore prefs;
    k39::AppState state;
    k39::LanguageSwitch language;
    ScriptedDialogs dialogs;
    k39::MainWindow window;
};
