#pragma once

#include "scripted_dialogs.h"

#include "mainwindow/main_window.h"
#include "model/app_state.h"
#include "platform/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>

// One start of the main window over preferences kept in a file.
struct StartedWindow {
    StartedWindow(const QString& prefsPath, const QString& programDir)
        : prefs(k39::PreferenceStore::inFile(prefsPath)),
          window(state, prefs, language, dialogs, programDir)
    {
    }
    ~StartedWindow() { language.apply(k39::kEnglish); }

    QString tabText(int page) const
    {
        return window.findChild<QTabWidget*>(QStringLiteral("pages"))->tabText(page);
    }
    QString brand() const
    {
        return window.findChild<QLabel*>(QStringLiteral("brandLabel"))->text();
    }

    k39::PreferenceStore prefs;
    k39::AppState state;
    k39::LanguageSwitch language;
    ScriptedDialogs dialogs;
    k39::MainWindow window;
};

// The custom-names file of the window tests, in GBK: 品牌, Brand, 标题, Title, 9.9.
inline bool writeTestSoftNames(const QString& programDir)
{
    QFile names(programDir + QLatin1Char('/') + k39::kSoftNamesFileName);
    return names.open(QIODevice::WriteOnly) &&
           names.write("\xC6\xB7\xC5\xC6\nBrand\n\xB1\xEA\xCC\xE2\nTitle\n9.9\n") > 0;
}
