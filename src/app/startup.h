#pragma once

#include <QString>
#include <QtGlobal>

namespace k39 {

struct AppState;
enum class UiLanguage : quint8;
class PreferenceStore;
class LanguageSwitch;

// The start-up work that does not need a window: preferences, language, tone list,
// custom names, the factory image and its band.
// The main window lays itself out around these steps. Returns false when the texts of
// the stored language could not be loaded (the program then shows its English texts).
bool startUp(AppState& state, PreferenceStore& preferences, LanguageSwitch& language,
             const QString& programDir);
// The same start-up in a language given by the caller: no preferences are read.
bool startUp(AppState& state, UiLanguage uiLanguage, LanguageSwitch& language,
             const QString& programDir);

// What closing the main window stores: the band index and the language. Returns false
// when either could not be stored.
bool storePreferences(const AppState& state, PreferenceStore& preferences);

// The program directory with exactly one trailing separator.
QString withTrailingSeparator(const QString& dir);

} // namespace k39
