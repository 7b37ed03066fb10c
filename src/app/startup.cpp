/*
 * Fills an AppState with its start-up values and later writes two of its values back to the
 * preferences. One startUp overload reads the stored language and hands it to the other, which
 * does the rest of the work. Its steps build on each other: the program directory gets its
 * separator before the custom names are looked up from it, and the factory image goes into the
 * document last.
 */
#include "startup.h"

#include "app/app_state.h"
#include "model/bands.h"
#include "model/tones.h"

#include "locale/code_page.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"
#include "radiolink/port_names.h"

namespace k39 {

namespace {
const QString kModelValue = QStringLiteral("Model");
const QString kLanguageRead = QStringLiteral("Language");
const QString kLanguageWritten = QStringLiteral("language");
} // namespace

QString withTrailingSeparator(const QString& dir)
{
    if (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))
        return dir;
    return dir + QLatin1Char('/');
}

bool startUp(AppState& state, PreferenceStore& preferences, LanguageSwitch& language,
             const QString& programDir)
{
    // The stored band is read but not used: the band always comes from the image.
    (void)preferences.value(kModelValue);
    return startUp(state, languageFromText(preferences.value(kLanguageRead)), language, programDir);
}

bool startUp(AppState& state, UiLanguage uiLanguage, LanguageSwitch& language,
             const QString& programDir)
{
    state.document.bandIndex = 0;
    state.language = uiLanguage;
    // A failure is only remembered here, so the remaining steps still run and the state is filled
    // in even when the result is false.
    const bool textsLoaded = language.apply(state.language);
    state.comPort = initialPortName();
    state.toneList = buildToneList();
    state.document.filePath = QStringLiteral("Untitled");
    state.appDir = withTrailingSeparator(programDir);
    const SoftNames lines = readSoftNames(softNamesDirectories(state.appDir), CodePage::ansi());
    state.softNames = {lines[0], lines[1], lines[2], lines[3], lines[4]};
    state.document.replaceImage(factoryImage(), Document::Origin::File);
    return textsLoaded;
}

bool storePreferences(const AppState& state, PreferenceStore& preferences)
{
    // Both results are held in variables before they are combined, so a failed band write does not
    // skip the language write.
    const bool bandStored =
        preferences.setValue(kModelValue, QString::number(state.document.bandIndex));
    const bool languageStored =
        preferences.setValue(kLanguageWritten, languageText(state.language));
    return bandStored && languageStored;
}

} // namespace k39
