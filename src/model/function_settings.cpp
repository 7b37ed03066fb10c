/*
 * Moves settings between FunctionSettings and fixed image addresses by walking one table, whose
 * rows name the address, the member and the rule that turns a byte into an entry. Loading accepts
 * any byte value and maps it to an entry or a check state; storing reverses that and writes
 * kNoEntryByte for an entry outside its range. The custom text is not in the table and is handled
 * after the loop in both directions. Compander and scrambler exclude each other, which
 * loadSettings and the two setters enforce but storeSettings does not.
 */
#include "function_settings.h"

#include "messages.h"

#include "locale/code_page.h"

namespace k39 {

namespace {

using FS = FunctionSettings;

// The three helpers each set one of the two member pointers and leave the other null. Code that
// uses a binding must look at its kind before it follows a pointer.
constexpr SettingBinding list(const char* key, int address, int count, LoadRule rule,
                              int FS::*entry)
{
    return {key, SettingKind::List, address, count, rule, entry, nullptr};
}

constexpr SettingBinding pair(const char* key, int address, int FS::*entry)
{
    // The binding names only the first address; the second byte of the pair is at the next one.
    // The rule is a filler, since delays are converted without entryFromByte.
    return {key, SettingKind::DelayPair, address, 256, LoadRule::Direct, entry, nullptr};
}

constexpr SettingBinding check(const char* key, int address, bool FS::*checked)
{
    return {key, SettingKind::CheckBox, address, 2, LoadRule::OnOff, nullptr, checked};
}

// Second delay byte that marks a plain delay, and the pair that stands for entry 255.
constexpr quint8 kDelayPlain = 0xFF;
constexpr quint8 kDelayMaxFirst = 0x10;
constexpr quint8 kDelayMaxSecond = 0x0F;
constexpr int kDelayMaxEntry = 255;

bool isEntryOf(const SettingBinding& binding, int entry)
{
    return entry >= 0 && entry < binding.entryCount;
}

} // namespace

// One row per setting. The array size has to follow the number of rows, and an entry count is the
// number of list entries, not the highest byte: priorityChannel has 16 entries and stores 1..16.
const std::array<SettingBinding, 25> kSettingBindings{{
    list("voicePrompt", 0x012F, 3, LoadRule::KeepOutside, &FS::voicePrompt),
    list("batterySave", 0x0135, 2, LoadRule::OnOff, &FS::batterySave),
    list("squelch", 0x0134, 10, LoadRule::Direct, &FS::squelch),
    list("beep", 0x0136, 2, LoadRule::OnOff, &FS::beep),
    list("timeOutTimer", 0x0130, 40, LoadRule::Direct, &FS::timeOutTimer),
    check("scramblerActivation", 0x012C, &FS::scramblerActivation),
    check("compander", 0x012D, &FS::compander),
    list("timeOutWarn", 0x0131, 11, LoadRule::Direct, &FS::timeOutWarn),
    list("pttId", 0x0132, 3, LoadRule::Direct, &FS::pttId),
    list("copy", 0x013E, 2, LoadRule::OnOff, &FS::copy),
    list("priority", 0x0160, 3, LoadRule::Direct, &FS::priority),
    list("priorityChannel", 0x0161, 16, LoadRule::OneBased, &FS::priorityChannel),
    list("lookBackA", 0x0162, 92, LoadRule::Direct, &FS::lookBackA),
    list("lookBackB", 0x0163, 92, LoadRule::Direct, &FS::lookBackB),
    list("revertChannel", 0x0164, 4, LoadRule::Direct, &FS::revertChannel),
    pair("rxScanDelay", 0x0165, &FS::rxScanDelay),
    pair("txScanDelay", 0x0167, &FS::txScanDelay),
    list("voxFunction", 0x0139, 2, LoadRule::OnOff, &FS::voxFunction),
    list("voxDelay", 0x013B, 6, LoadRule::Direct, &FS::voxDelay),
    list("voxGain", 0x013A, 11, LoadRule::Direct, &FS::voxGain),
    list("voxProceedTone", 0x013C, 2, LoadRule::OnOff, &FS::voxProceedTone),
    check("voxCancel", 0x0137, &FS::voxCancel),
    check("voxInhibitRx", 0x0138, &FS::voxInhibitRx),
    list("pf1", 0x011D, 11, LoadRule::OneBased, &FS::pf1),
    list("pf2", 0x011E, 11, LoadRule::OneBased, &FS::pf2),
}};

// The key must match exactly. The pointer leads into the static table, so it stays valid; an
// unknown key gives null and the caller has to check for it.
const SettingBinding* findSettingBinding(std::string_view key)
{
    for (const SettingBinding& b : kSettingBindings) {
        if (key == b.key)
            return &b;
    }
    return nullptr;
}

// A byte outside the list becomes entry 0 for Direct and OneBased: 12 for squelch, with its 10
// entries, loads as 0. KeepOutside returns `previousEntry` instead, and OnOff takes every non-zero
// byte as 1. For OneBased, 16 with 16 entries is entry 15, while 0 and 17 both give 0.
int entryFromByte(const SettingBinding& binding, quint8 value, int previousEntry)
{
    switch (binding.rule) {
    case LoadRule::Direct:
        return value < binding.entryCount ? value : 0;
    case LoadRule::KeepOutside:
        return value < binding.entryCount ? value : previousEntry;
    case LoadRule::OnOff:
        return value == 0 ? 0 : 1;
    case LoadRule::OneBased:
        return (value >= 1 && value <= binding.entryCount) ? value - 1 : 0;
    }
    return 0;
}

quint8 byteFromEntry(const SettingBinding& binding, int entry)
{
    // A list with no valid selection stores 0xFF rather than a wrapped byte.
    if (!isEntryOf(binding, entry))
        return kNoEntryByte;
    // Undoes the shift of the OneBased rule: entry 15 is stored as 16. The range check above
    // guarantees that the result fits the byte for the lists in the table.
    return static_cast<quint8>(binding.rule == LoadRule::OneBased ? entry + 1 : entry);
}

int delayEntryFromBytes(quint8 first, quint8 second)
{
    // A plain delay stores its entry plus one, so the bytes 0x0A and 0xFF load as entry 9. A first
    // byte of 0 has no entry below it and also loads as 0.
    if (second == kDelayPlain)
        return first == 0 ? 0 : first - 1;
    if (first == kDelayMaxFirst && second == kDelayMaxSecond)
        return kDelayMaxEntry;
    return 0;
}

std::array<quint8, 2> delayBytesFromEntry(int entry)
{
    // Entry 255 needs a pair of its own, because 255 + 1 does not fit in a byte. It has to be
    // handled before the general case, which would wrap it to 0.
    if (entry == kDelayMaxEntry)
        return {kDelayMaxFirst, kDelayMaxSecond};
    if (entry < 0 || entry > kDelayMaxEntry)
        return {kNoEntryByte, kNoEntryByte};
    return {static_cast<quint8>(entry + 1), kDelayPlain};
}

// `settings` is input as well as output: a KeepOutside list keeps the entry it holds on the way in
// when the image's byte is outside the list. Callers therefore have to fill it with the wanted
// fallback first.
void loadSettings(FunctionSettings& settings, const RadioImage& image)
{
    for (const SettingBinding& b : kSettingBindings) {
        switch (b.kind) {
        case SettingKind::List:
            settings.*b.entry = entryFromByte(b, image.at(b.address), settings.*b.entry);
            break;
        case SettingKind::DelayPair:
            settings.*b.entry = delayEntryFromBytes(image.at(b.address), image.at(b.address + 1));
            break;
        case SettingKind::CheckBox:
            // Any non-zero byte checks the box, but storing writes 1, so a byte such as 0x80 does
            // not survive a load and store.
            settings.*b.checked = image.at(b.address) != 0;
            break;
        }
    }
    // The panel loads the scrambler box before the compander box, and checking the
    // compander clears the scrambler: both set ends as compander only.
    if (settings.compander)
        settings.scramblerActivation = false;
    settings.customInfo = decodeCustomInfo(image, CodePage::radio());
}

FunctionSettings settingsOf(const RadioImage& image)
{
    // Starting from a default object means that a KeepOutside list with an unknown byte gets the
    // struct's own default entry.
    FunctionSettings settings;
    loadSettings(settings, image);
    return settings;
}

// Writes just this setting's one or two bytes, so a single change can be stored without rewriting
// the others.
void storeSetting(const SettingBinding& b, const FunctionSettings& settings, RadioImage& image)
{
    switch (b.kind) {
    case SettingKind::List:
        image.set(b.address, byteFromEntry(b, settings.*b.entry));
        break;
    case SettingKind::DelayPair: {
        // Both bytes are written together, since the second one decides how the first is read.
        const auto bytes = delayBytesFromEntry(settings.*b.entry);
        image.set(b.address, bytes[0]);
        image.set(b.address + 1, bytes[1]);
        break;
    }
    case SettingKind::CheckBox:
        image.set(b.address, settings.*b.checked ? 1 : 0);
        break;
    }
}

void storeSettings(const FunctionSettings& settings, RadioImage& image)
{
    for (const SettingBinding& b : kSettingBindings)
        storeSetting(b, settings, image);
    // The box shows only whole characters: bytes the user did not edit (a lone lead byte,
    // bytes after the end mark) are kept as they are.
    const CodePage codePage = CodePage::radio();
    if (settings.customInfo != decodeCustomInfo(image, codePage))
        encodeCustomInfo(image, settings.customInfo, codePage);
}

// Checking one box clears the other; unchecking leaves the other as it is, so both can be off. The
// change is made in `settings` only, and both bytes have to be stored for the image to follow.
void setCompander(FunctionSettings& settings, bool checked)
{
    settings.compander = checked;
    if (checked)
        settings.scramblerActivation = false;
}

void setScramblerActivation(FunctionSettings& settings, bool checked)
{
    settings.scramblerActivation = checked;
    if (checked)
        settings.compander = false;
}

} // namespace k39
