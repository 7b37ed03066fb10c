#pragma once

namespace k39 {

class Document;
class RadioImage;

// Takes the image of a completed read into the document as a whole new image from the radio:
// the band of the image adopted, the band limits written, the channel table and the settings
// taken from it. No snapshot is taken: the image read from the radio counts as changed.
void adoptReadImage(Document& document, const RadioImage& read);

} // namespace k39
