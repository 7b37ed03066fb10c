/*
 * Builds the rules for single characters on top of decode() and encode(), which the platform
 * supplies. Text is encoded one code point at a time, so an unmappable character costs one '?' and
 * leaves its neighbours intact.
 */
#include "code_page.h"

namespace k39 {

CodePage CodePage::radio()
{
    return CodePage("GBK");
}

CodePage::CodePage(QByteArray name) : name_(std::move(name)) {}

QByteArray CodePage::encodeChar(const QString& character) const
{
    bool failed = false;
    // Decoding the bytes again also catches a substitute that the converter did not report as a
    // failure.
    QByteArray bytes = encode(character, &failed);
    // The image stores '?' for a character the code page lacks.
    if (failed || bytes.isEmpty() || toUnicode(bytes) != character)
        return QByteArrayLiteral("?");
    return bytes;
}

QByteArray CodePage::fromUnicode(const QString& text) const
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        out += encodeChar(text.mid(i, len));
        i += len - 1;
    }
    return out;
}

QString CodePage::toUnicode(const QByteArray& bytes) const
{
    bool failed = false;
    return decode(bytes, &failed);
}

std::optional<QString> CodePage::doubleByteChar(quint8 lead, quint8 trail) const
{
    // GBK lead bytes start at 0x81; a lower byte stands for itself.
    if (lead < 0x81)
        return std::nullopt;
    QByteArray bytes;
    bytes.append(static_cast<char>(lead));
    bytes.append(static_cast<char>(trail));
    bool failed = false;
    const QString text = decode(bytes, &failed);
    if (failed || text.isEmpty() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    // One character (one code point) that encodes back to exactly these two bytes.
    const int units = text.at(0).isHighSurrogate() ? 2 : 1;
    // Two bytes that decode to two separate characters fail on the size.
    if (text.size() != units || encodeChar(text) != bytes)
        return std::nullopt;
    return text;
}

} // namespace k39
