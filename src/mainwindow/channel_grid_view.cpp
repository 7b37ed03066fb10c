#include "channel_grid_view.h"

#include "model/app_state.h"

namespace k39 {

ChannelGridView::ChannelGridView(AppState& state, QWidget* parent)
    : QTableView(parent), state_(state)
{
    setObjectName(QStringLiteral("channelGrid"));
}

void ChannelGridView::transferFocus() {}

void ChannelGridView::commitOpenEditor() {}

void ChannelGridView::refreshChannels() {}

void ChannelGridView::refreshHeader() {}

} // namespace k39
