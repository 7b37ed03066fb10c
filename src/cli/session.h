#pragma once

#include "model/app_state.h"
#include "platform/language.h"

#include <QTemporaryDir>

namespace k39::cli {

// The state k39 holds right after start-up, in the given language, without touching the
// user's own preferences (they live in a temporary store for the session's lifetime).
// Throws CliError when no temporary store can be made.
class Session
{
public:
    explicit Session(UiLanguage language);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    AppState& state() { return state_; }
    // False when the texts of the session's language could not be loaded.
    bool textsLoaded() const { return textsLoaded_; }

private:
    QTemporaryDir preferencesDir_;
    LanguageSwitch languageSwitch_;
    AppState state_;
    bool textsLoaded_ = true;
};

} // namespace k39::cli
