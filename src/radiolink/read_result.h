#pragma once

namespace k39 {

struct AppState;
class RadioImage;

// Takes the image of a completed read and brings the state up to date as after any whole
// new image: the band of the image adopted, the band limits written, the channel table
// and the settings taken from it. No snapshot is taken: the image read from the radio
// counts as changed.
void adoptReadImage(AppState& state, const RadioImage& read);

} // namespace k39
