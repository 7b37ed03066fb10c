#pragma once

#include "radio_image.h"

#include <QByteArray>
#include <QString>

namespace k39 {

class CodePage;

// The two embedded-message slots (0 and 1) of 32 bytes each, and the custom
// information held in the first 16 bytes of slot 0. Text is stored in the ANSI code
// page, a double-byte character lead byte first; unused bytes are 0xFF.

// Decodes text bytes: a lead/trail pair that forms one character gives that character,
// any other byte its single-byte character; 0xFF bytes are skipped wherever they stand.
QString decodeTextBytes(const QByteArray& bytes, const CodePage& codePage);
// Encodes `text` into `size` bytes, 0xFF after it. A character the code page lacks
// becomes '?'; the text is cut after the last character that fits whole.
QByteArray encodeTextBytes(const QString& text, int size, const CodePage& codePage);

// The number of bytes `text` takes in the code page.
int textByteLength(const QString& text, const CodePage& codePage);
// The longest start of `text` whose whole characters fit in `size` bytes: what a slot
// keeps of a longer (pasted) text.
QString fitTextToBytes(const QString& text, int size, const CodePage& codePage);
// Typing `typed` into a message box that holds `current`: accepted while the text stays
// within a slot's 32 bytes, and always when it replaces a selection.
bool messageKeyAccepted(const QString& current, const QString& typed, bool hasSelection,
                        const CodePage& codePage);

// Slots other than 0 and 1 decode as empty text and are never written.
QString decodeMessageSlot(const RadioImage& image, int slot, const CodePage& codePage);
void encodeMessageSlot(RadioImage& image, int slot, const QString& text, const CodePage& codePage);

// Custom information: the bytes up to the first 0xFF (at most 16), decoded as above.
QString decodeCustomInfo(const RadioImage& image, const CodePage& codePage);
void encodeCustomInfo(RadioImage& image, const QString& text, const CodePage& codePage);

} // namespace k39
