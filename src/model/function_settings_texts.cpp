/*
 * Turns a setting binding and an entry number into the caption and list text to display. A table
 * pairs each binding key with a caption and a formatter, and both public lookups on a binding find
 * their row in it by key. Translation happens at call time, so a newly installed translator takes
 * effect on the next call. The formatters do no range check of their own; settingEntryText makes
 * it against the binding's entry count before calling one.
 */
#include "function_settings_texts.h"

#include "words.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cstring>

namespace k39 {

namespace {

// Supplies tr() in the context k39::settings. The QT_TRANSLATE_NOOP marks in the table must name
// the same context, or their captions stay untranslated.
class SettingsText
{
    Q_DECLARE_TR_FUNCTIONS(k39::settings)
};

QString offOn(int e)
{
    return e == 0 ? words::off() : SettingsText::tr("On");
}

QString voicePrompt(int e)
{
    switch (e) {
    case 0:
        return words::off();
    case 1:
        return SettingsText::tr("Chinese");
    default:
        return SettingsText::tr("English");
    }
}

QString number(int e)
{
    return QString::number(e);
}
QString oneBased(int e)
{
    return QString::number(e + 1);
}
QString offOrNumber(int e)
{
    return e == 0 ? words::off() : QString::number(e);
}
QString timeOut(int e)
{
    // Steps of 15 seconds: entry 4 reads 60.
    return e == 0 ? words::off() : QString::number(15 * e);
} // seconds

// Entry n (from 1) is 0.50 s + 0.05 s per step; entry 0 is blank.
QString lookBack(int e)
{
    // Counts in whole hundredths and divides last: entry 1 gives 0.50, entry 11 gives (50 + 50) /
    // 100 = 1.00. The decimal sign follows the default locale.
    return e == 0 ? QString() : QLocale().toString((50 + 5 * (e - 1)) / 100.0, 'f', 2);
}

QString voxDelay(int e)
{
    static constexpr std::array<double, 6> kSeconds{0.3, 0.5, 1, 1.5, 2, 3};
    // at() throws for an entry above 5, so the binding's list must not be longer than this table.
    // Without a fixed precision, entry 2 reads "1 S" and entry 3 "1.5 S".
    return QLocale().toString(kSeconds.at(static_cast<std::size_t>(e))) + QStringLiteral(" S");
}

struct SettingText {
    const char* key;
    const char* label;
    QString (*entry)(int);
};

// Rows are found by key, so their order is free, but each key must match its binding's key
// exactly. The captions are only marked for translation here; settingLabel translates them.
const std::array<SettingText, 25> kTexts{{
    {"voicePrompt", QT_TRANSLATE_NOOP("k39::settings", "Language Select"), voicePrompt},
    {"batterySave", QT_TRANSLATE_NOOP("k39::settings", "Battery Save"), offOn},
    {"squelch", QT_TRANSLATE_NOOP("k39::settings", "Squelch Level"), number},
    {"beep", QT_TRANSLATE_NOOP("k39::settings", "Beep"), offOn},
    {"timeOutTimer", QT_TRANSLATE_NOOP("k39::settings", "Time-out Timer"), timeOut},
    {"scramblerActivation", QT_TRANSLATE_NOOP("k39::settings", "Scrambler Activation"), offOn},
    {"compander", QT_TRANSLATE_NOOP("k39::settings", "Compand"), offOn},
    {"timeOutWarn", QT_TRANSLATE_NOOP("k39::settings", "Time-out Warn"), offOrNumber},
    {"pttId", QT_TRANSLATE_NOOP("k39::settings", "PTT ID"), number},
    {"copy", QT_TRANSLATE_NOOP("k39::settings", "Copy"), offOn},
    {"priority", QT_TRANSLATE_NOOP("k39::settings", "Priority"), number},
    {"priorityChannel", QT_TRANSLATE_NOOP("k39::settings", "Priority Channel"), oneBased},
    {"lookBackA", QT_TRANSLATE_NOOP("k39::settings", "Retrace Time A"), lookBack},
    {"lookBackB", QT_TRANSLATE_NOOP("k39::settings", "Retrace Time B "), lookBack},
    {"revertChannel", QT_TRANSLATE_NOOP("k39::settings", "Return Channel"), number},
    {"rxScanDelay", QT_TRANSLATE_NOOP("k39::settings", "RX-Scan Delay"), number},
    {"txScanDelay", QT_TRANSLATE_NOOP("k39::settings", "TX-Scan Delay"), number},
    {"voxFunction", QT_TRANSLATE_NOOP("k39::settings", "VOX Finction"), offOn},
    {"voxDelay", QT_TRANSLATE_NOOP("k39::settings", "VOX delay Time"), voxDelay},
    {"voxGain", QT_TRANSLATE_NOOP("k39::settings", "VOX GBIN"), offOrNumber},
    {"voxProceedTone", QT_TRANSLATE_NOOP("k39::settings", "VOX Volume control"), offOn},
    {"voxCancel", QT_TRANSLATE_NOOP("k39::settings", "Cancel operation"), offOn},
    {"voxInhibitRx", QT_TRANSLATE_NOOP("k39::settings", "Forbid VOX in the receiving"), offOn},
    {"pf1", QT_TRANSLATE_NOOP("k39::settings", "PF1"), number},
    {"pf2", QT_TRANSLATE_NOOP("k39::settings", "PF2"), number},
}};

const SettingText* textsOf(const SettingBinding& binding)
{
    for (const SettingText& t : kTexts) {
        // Compares the characters, since equal literals from different source files need not share
        // an address.
        if (std::strcmp(t.key, binding.key) == 0)
            return &t;
    }
    return nullptr;
}

} // namespace

QString settingLabel(const SettingBinding& binding)
{
    const SettingText* t = textsOf(binding);
    // A binding without a row shows its raw key instead of a caption.
    return t ? SettingsText::tr(t->label) : QString::fromLatin1(binding.key);
}

QString settingEntryText(const SettingBinding& binding, int entry)
{
    const SettingText* t = textsOf(binding);
    // Must come before the formatter call: it keeps -1 and entries past the list's end away from
    // voxDelay's array access.
    if (!t || entry < 0 || entry >= binding.entryCount)
        return {};
    return t->entry(entry);
}

QString customInfoLabel()
{
    return SettingsText::tr("Custom Inf");
}

} // namespace k39
