/*
 * Converts between text and the fixed-size, 0xFF-filled text fields of the radio image, using a
 * code page with one-byte and two-byte characters. Message slots and custom information share the
 * same byte coders but end differently: a slot is decoded over its full length, custom information
 * only up to its first 0xFF. Custom information is the first half of slot 0, so writing either one
 * changes what the other reads.
 */
#include "messages.h"

#include "image_layout.h"

#include "locale/code_page.h"

namespace k39 {

namespace {

constexpr quint8 kUnused = 0xFF;

bool isSlot(int slot)
{
    return slot == 0 || slot == 1;
}

int slotAddress(int slot)
{
    return slot == 0 ? layout::kMessageSlot0 : layout::kMessageSlot1;
}

QByteArray imageBytes(const RadioImage& image, int address, int size)
{
    // Copies the bytes out, so later changes to the image do not reach the result. The range must
    // lie inside the image; it is not checked here.
    return QByteArray(reinterpret_cast<const char*>(image.data() + address), size);
}

void setImageBytes(RadioImage& image, int address, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        image.set(address + i, static_cast<quint8>(bytes.at(i)));
}

QString singleByteChar(quint8 byte, const CodePage& codePage)
{
    return codePage.toUnicode(QByteArray(1, static_cast<char>(byte)));
}

// One character: a UTF-16 unit, or a surrogate pair taken together.
int charLength(const QString& text, int i)
{
    // An unpaired surrogate counts as one unit, so loops stepping by this length always move on.
    return (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
               ? 2
               : 1;
}

} // namespace

QString decodeTextBytes(const QByteArray& bytes, const CodePage& codePage)
{
    QString text;
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        const auto b = static_cast<quint8>(bytes.at(i));
        if (i + 1 < n) {
            // A two-byte character is tried first and takes both bytes. Only a byte that starts no
            // pair is read alone, and there 0xFF is skipped without ending the text. The last byte
            // has no partner and is always read alone.
            if (auto pair = codePage.doubleByteChar(b, static_cast<quint8>(bytes.at(i + 1)))) {
                text += *pair;
                i += 2;
                continue;
            }
        }
        if (b != kUnused)
            text += singleByteChar(b, codePage);
        ++i;
    }
    return text;
}

QByteArray encodeTextBytes(const QString& text, int size, const CodePage& codePage)
{
    // Filling the field first means a short text also overwrites what an older, longer one left
    // behind.
    QByteArray out(size, static_cast<char>(kUnused));
    int j = 0;
    for (int i = 0; i < text.size(); i += charLength(text, i)) {
        const QByteArray code = codePage.encodeChar(text.mid(i, charLength(text, i)));
        // Stops at the first character that does not fit, so none is split: with 15 of 16 bytes
        // used, a two-byte character is dropped and the last byte stays 0xFF.
        if (j + code.size() > size)
            break;
        out.replace(j, code.size(), code);
        j += code.size();
    }
    return out;
}

int textByteLength(const QString& text, const CodePage& codePage)
{
    return int(codePage.fromUnicode(text).size());
}

// Measures character by character and stops under the same condition as encodeTextBytes, so the
// returned text is the part that function would store for the same size.
QString fitTextToBytes(const QString& text, int size, const CodePage& codePage)
{
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const int length = charLength(text, i);
        bytes += int(codePage.encodeChar(text.mid(i, length)).size());
        if (bytes > size)
            break;
        i += length;
    }
    return text.left(i);
}

bool messageKeyAccepted(const QString& current, const QString& typed, bool hasSelection,
                        const CodePage& codePage)
{
    // With a selection the key is accepted unmeasured; otherwise 31 bytes plus a two-byte
    // character make 33 and are refused.
    if (hasSelection)
        return true;
    return textByteLength(current, codePage) + textByteLength(typed, codePage) <=
           layout::kMessageSlotSize;
}

QString decodeMessageSlot(const RadioImage& image, int slot, const CodePage& codePage)
{
    if (!isSlot(slot))
        return {};
    return decodeTextBytes(imageBytes(image, slotAddress(slot), layout::kMessageSlotSize),
                           codePage);
}

void encodeMessageSlot(RadioImage& image, int slot, const QString& text, const CodePage& codePage)
{
    // Any slot other than 0 or 1 leaves the image untouched.
    if (!isSlot(slot))
        return;
    setImageBytes(image, slotAddress(slot),
                  encodeTextBytes(text, layout::kMessageSlotSize, codePage));
}

QString decodeCustomInfo(const RadioImage& image, const CodePage& codePage)
{
    QByteArray bytes = imageBytes(image, layout::kCustomInfo, layout::kCustomInfoSize);
    // Cuts before decoding, so bytes after the first 0xFF never show. Without a 0xFF, all 16 bytes
    // are text.
    const int end = bytes.indexOf(static_cast<char>(kUnused));
    if (end >= 0)
        bytes.truncate(end);
    return decodeTextBytes(bytes, codePage);
}

void encodeCustomInfo(RadioImage& image, const QString& text, const CodePage& codePage)
{
    setImageBytes(image, layout::kCustomInfo,
                  encodeTextBytes(text, layout::kCustomInfoSize, codePage));
}

} // namespace k39
