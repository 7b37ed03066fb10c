/*
 * Turns the entry number of a setting into words. settingMeaning picks a word list by the
 * binding's key and translates the word at call time, so the result follows the language installed
 * then; keys without a list fall back to settingEntryText.
 */
#include "setting_meanings.h"

#include "function_settings_texts.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace k39 {

namespace {

// Gives tr() the same context the QT_TRANSLATE_NOOP entries are marked with; if the two differed,
// lookups would miss and the English source words would appear.
class MeaningText
{
    Q_DECLARE_TR_FUNCTIONS(k39::meanings)
};

// The side keys' functions, entry 0 first (an entry is the stored byte less one).
const std::array<const char*, 11> kKeyFunctions{
    QT_TRANSLATE_NOOP("k39::meanings", "Off"),
    QT_TRANSLATE_NOOP("k39::meanings", "Key lock"),
    QT_TRANSLATE_NOOP("k39::meanings", "Key lock with backup"),
    QT_TRANSLATE_NOOP("k39::meanings", "Monitor"),
    QT_TRANSLATE_NOOP("k39::meanings", "Momentary monitor"),
    QT_TRANSLATE_NOOP("k39::meanings", "Scan"),
    QT_TRANSLATE_NOOP("k39::meanings", "Scan with temporary delete"),
    QT_TRANSLATE_NOOP("k39::meanings", "Battery level"),
    QT_TRANSLATE_NOOP("k39::meanings", "Squelch off"),
    QT_TRANSLATE_NOOP("k39::meanings", "Momentary squelch off"),
    QT_TRANSLATE_NOOP("k39::meanings", "Temporary delete"),
};

const std::array<const char*, 3> kPriorities{
    QT_TRANSLATE_NOOP("k39::meanings", "None"),
    QT_TRANSLATE_NOOP("k39::meanings", "Fixed"),
    QT_TRANSLATE_NOOP("k39::meanings", "Selected"),
};

const std::array<const char*, 4> kRevertChannels{
    QT_TRANSLATE_NOOP("k39::meanings", "Selected"),
    QT_TRANSLATE_NOOP("k39::meanings", "Selected + current"),
    QT_TRANSLATE_NOOP("k39::meanings", "Priority"),
    QT_TRANSLATE_NOOP("k39::meanings", "Priority + current"),
};

template <std::size_t N> QString wordOf(const std::array<const char*, N>& list, int entry)
{
    return MeaningText::tr(list.at(static_cast<std::size_t>(entry)));
}

bool is(const SettingBinding& binding, const char* key)
{
    // Compares characters, since equal keys need not share one pointer.
    return std::strcmp(binding.key, key) == 0;
}

} // namespace

QString settingMeaning(const SettingBinding& binding, int entry)
{
    // Tested first because wordOf casts the entry to an unsigned index, and at() would throw for a
    // negative one.
    if (entry < 0 || entry >= binding.entryCount)
        return {};
    // Both side keys share one list; an entry past its 11 words gives empty text instead of an
    // exception from at().
    if (is(binding, "pf1") || is(binding, "pf2"))
        return entry < static_cast<int>(kKeyFunctions.size()) ? wordOf(kKeyFunctions, entry)
                                                              : QString();
    if (is(binding, "priority"))
        return wordOf(kPriorities, entry);
    if (is(binding, "revertChannel"))
        return wordOf(kRevertChannels, entry);
    // Entry 0 gets no seconds suffix and falls through to the panel's own text.
    if (is(binding, "timeOutTimer") && entry > 0)
        return MeaningText::tr("%1 s").arg(settingEntryText(binding, entry));
    return settingEntryText(binding, entry);
}

} // namespace k39
