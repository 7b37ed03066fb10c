#include "session.h"

#include "command.h"

#include "model/startup.h"
#include "platform/preferences.h"

#include <QCoreApplication>

namespace k39::cli {

Session::Session(UiLanguage language)
{
    if (!preferencesDir_.isValid()) {
        throw CliError(tr(QT_TRANSLATE_NOOP("k39::cli", "Cannot create a temporary directory: %1"))
                           .arg(preferencesDir_.errorString()));
    }
    PreferenceStore preferences =
        PreferenceStore::inFile(preferencesDir_.filePath(QStringLiteral("preferences.ini")));
    preferences.setValue(QStringLiteral("Language"), QString::number(language));
    textsLoaded_ =
        startUp(state_, preferences, languageSwitch_, QCoreApplication::applicationDirPath());
}

} // namespace k39::cli
