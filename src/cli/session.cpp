/*
 * Runs the application's start-up on the session's own state and language switch, keeping its
 * result for textsLoaded().
 */
#include "session.h"

#include "app/startup.h"

#include <QCoreApplication>

namespace k39::cli {

Session::Session(UiLanguage language)
{
    textsLoaded_ =
        startUp(state_, language, languageSwitch_, QCoreApplication::applicationDirPath());
}

} // namespace k39::cli
