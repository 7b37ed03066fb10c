#pragma once

#include "model/document.h"
#include "locale/language.h"

// Puts the core in one language for a test and back into English afterwards.
class LanguageGuard
{
public:
    explicit LanguageGuard(k39::UiLanguage language) { switch_.apply(language); }
    ~LanguageGuard() { switch_.apply(k39::kEnglish); }

private:
    k39::LanguageSwitch switch_;
};
