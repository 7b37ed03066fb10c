#include "app_state.h"

namespace k39 {

void buildDefaultImage(AppState& state)
{
    state.image = factoryImage();
    takeSnapshot(state);
}

void takeSnapshot(AppState& state)
{
    state.savedImage = state.image;
}

bool imageChanged(const AppState& state)
{
    return state.image != state.savedImage;
}

void storeWorkingCopies(AppState& state)
{
    state.channels.commitChannels(state.image);
    storeSettings(state.settings, state.image);
}

void commitEdits(AppState& state)
{
    storeWorkingCopies(state);
    takeSnapshot(state);
}

bool hasUnsavedEdits(const AppState& state)
{
    // The snapshot as the program itself would store it untouched: the grid's and the
    // panel's own encoding (the compander pair of a factory image, for one) and the band
    // limits are no edits of the user's.
    RadioImage saved = state.savedImage;
    ChannelTable channels;
    channels.refreshChannels(saved);
    channels.commitChannels(saved);
    FunctionSettings settings = state.settings;
    loadSettings(settings, saved);
    storeSettings(settings, saved);
    writeBandLimitBytes(saved, state.bandLimits.lowerMHz, state.bandLimits.upperMHz);
    return state.image != saved;
}

QString appTitle(const AppState& state)
{
    return state.language == kChinese ? state.softNames.titleChinese : state.softNames.titleEnglish;
}

} // namespace k39
