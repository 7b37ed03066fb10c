#pragma once

#include "radio_image.h"

#include <QString>

namespace k39 {

// The entries the settings panel selects: list entry numbers (0-based; -1 = the list
// text was typed over and no entry is selected) and check-box states.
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

// Loads every setting from the image; a voice-prompt byte outside 0..2 keeps the
// previous selection, as the panel does.
void RefreshData(FunctionSettings& settings, const RadioImage& image);
// Writes every setting back into its bytes.
void StoreData(const FunctionSettings& settings, RadioImage& image);

// Compander and scrambler exclude each other; these apply a change of one box.
void setCompander(FunctionSettings& settings, bool checked);
void setScramblerActivation(FunctionSettings& settings, bool checked);

} // namespace k39
