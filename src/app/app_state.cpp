/*
 * Picks the Chinese title for kChinese, otherwise the English one.
 */
#include "app_state.h"

namespace k39 {

QString appTitle(const AppState& state)
{
    return state.language == kChinese ? state.softNames.titleChinese : state.softNames.titleEnglish;
}

} // namespace k39
