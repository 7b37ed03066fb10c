#include "app_state.h"

namespace k39 {

void BuildDefaultImage(AppState& state)
{
    state.image = factoryImage();
    TakeSnapshot(state);
}

void TakeSnapshot(AppState& state)
{
    state.savedImage = state.image;
}

bool ImageChanged(const AppState& state)
{
    return state.image != state.savedImage;
}

void ClearChannelRecords(AppState& state)
{
    clearChannelRecords(state.image);
}

void CommitEdits(AppState& state)
{
    state.channels.CommitChannelGrid(state.image);
    StoreData(state.settings, state.image);
    TakeSnapshot(state);
}

QString AppTitle(const AppState& state)
{
    return state.language == kChinese ? state.softNames[2] : state.softNames[3];
}

} // namespace k39
