#pragma once

#include "app/app_state.h"
#include "locale/language.h"

namespace k39::cli {

// The state k39 holds right after start-up, in the given language. No preferences are
// read or written: the language is handed to the start-up directly.
class Session
{
public:
    explicit Session(UiLanguage language);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    AppState& state() { return state_; }
    Document& document() { return state_.document; }
    // False when the texts of the session's language could not be loaded.
    bool textsLoaded() const { return textsLoaded_; }

private:
    LanguageSwitch languageSwitch_;
    AppState state_;
    bool textsLoaded_ = true;
};

} // namespace k39::cli
