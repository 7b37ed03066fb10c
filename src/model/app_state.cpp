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

void commitEdits(AppState& state)
{
    state.channels.commitChannels(state.image);
    storeSettings(state.settings, state.image);
    takeSnapshot(state);
}

QString appTitle(const AppState& state)
{
    return state.language == kChinese ? state.softNames[2] : state.softNames[3];
}

} // namespace k39
