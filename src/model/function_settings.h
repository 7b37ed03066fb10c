#pragma once

#include "radio_image.h"

#include <QString>

#include <array>
#include <string_view>

namespace k39 {

// The entries the settings panel selects: list entry numbers (0-based; -1 = no entry
// selected, which only a voice-prompt byte outside its range can leave before any
// other load) and check-box states.
struct FunctionSettings {
    // Visible controls.
    int voicePrompt = -1;
    int batterySave = -1;
    int squelch = -1;
    int beep = -1;
    int timeOutTimer = -1;
    bool scramblerActivation = false;
    bool compander = false;
    // Controls that are never shown but still load and store their bytes.
    int timeOutWarn = -1;
    int pttId = -1;
    int copy = -1;
    int priority = -1;
    int priorityChannel = -1;
    int lookBackA = -1;
    int lookBackB = -1;
    int revertChannel = -1;
    int rxScanDelay = -1;
    int txScanDelay = -1;
    int voxFunction = -1;
    int voxDelay = -1;
    int voxGain = -1;
    int voxProceedTone = -1;
    bool voxCancel = false;
    bool voxInhibitRx = false;
    int pf1 = -1;
    int pf2 = -1;
    // Custom-information text (first 16 bytes of message slot 0).
    QString customInfo;
};

// Entry written when no list entry is selected: a byte no list of the radio uses.
constexpr quint8 kNoEntryByte = 0xFF;

enum class SettingKind {
    List, // one byte, one list entry
    DelayPair, // two bytes for one list entry (scan resume delays)
    CheckBox, // one byte, 0 = clear, anything else = checked
};

// How a list byte becomes an entry (and back).
enum class LoadRule {
    Direct, // 0..count-1 select that entry, anything else entry 0; stored as the entry
    KeepOutside, // 0..count-1 select that entry, anything else keeps the selection
    OnOff, // 0 gives entry 0, anything else entry 1
    OneBased, // 1..count give entry value-1, anything else entry 0; stored as entry+1
};

// One control of the panel and the byte(s) behind it. `entry` is set for lists and
// pairs, `checked` for check boxes.
struct SettingBinding {
    const char* key;
    SettingKind kind;
    int address;
    int entryCount;
    LoadRule rule;
    int FunctionSettings::*entry;
    bool FunctionSettings::*checked;
};

// Every control of the panel, in the order of the FunctionSettings fields.
extern const std::array<SettingBinding, 25> kSettingBindings;
// The binding with the given key, or nullptr.
const SettingBinding* findSettingBinding(std::string_view key);

// Rules for single values, usable without a whole image.
int entryFromByte(const SettingBinding& binding, quint8 value, int previousEntry);
quint8 byteFromEntry(const SettingBinding& binding, int entry);
int delayEntryFromBytes(quint8 first, quint8 second);
std::array<quint8, 2> delayBytesFromEntry(int entry);

// Loads every setting from the image; a voice-prompt byte outside 0..2 keeps the
// previous selection, as the panel does. Scrambler and compander both set in the image
// load as compander on, scrambler off.
void loadSettings(FunctionSettings& settings, const RadioImage& image);
// The settings as a fresh panel shows them for `image`.
FunctionSettings settingsOf(const RadioImage& image);
// Writes the setting of one binding into its byte(s).
void storeSetting(const SettingBinding& binding, const FunctionSettings& settings,
                  RadioImage& image);
// Writes every setting back into its bytes.
void storeSettings(const FunctionSettings& settings, RadioImage& image);

// Compander and scrambler exclude each other; these apply a change of one box.
void setCompander(FunctionSettings& settings, bool checked);
void setScramblerActivation(FunctionSettings& settings, bool checked);

} // namespace k39
