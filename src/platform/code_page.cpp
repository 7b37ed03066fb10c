/*
 * Converts between QString and a named code page, encoding one character at a time so that each
 * one the code page lacks costs a single '?'. fromUnicode() splits the text into code points, and
 * encodeChar() accepts bytes only when toUnicode() turns them back into the same character.
 * doubleByteChar() makes the same round trip starting from the bytes.
 */
#include "code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace k39 {

CodePage CodePage::ansi()
{
#ifdef Q_OS_WIN
    return CodePage("windows-" + QByteArray::number(GetACP()));
#else
    return CodePage("GBK");
#endif
}

CodePage::CodePage(QByteArray name) : name_(std::move(name)) {}

bool CodePage::isValid() const
{
    return QStringEncoder(name_.constData()).isValid();
}

QByteArray CodePage::encodeChar(const QString& character) const
{
    QStringEncoder encoder(name_.constData(), QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(character);
    // ICU substitutes unmappable characters with its own byte; the image stores '?'.
    if (encoder.hasError() || bytes.isEmpty() || (bytes == "\x1a" && character != u"\x1a"))
        return QByteArrayLiteral("?");
    if (toUnicode(bytes) != character)
        return QByteArrayLiteral("?");
    return bytes;
}

QByteArray CodePage::fromUnicode(const QString& text) const
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is passed on whole, so an unmappable one gives one '?' and not two.
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        out += encodeChar(text.mid(i, len));
        i += len - 1;
    }
    return out;
}

QString CodePage::toUnicode(const QByteArray& bytes) const
{
    QStringDecoder decoder(name_.constData(), QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

std::optional<QString> CodePage::doubleByteChar(quint8 lead, quint8 trail) const
{
    if (lead < 0x81)
        return std::nullopt;
    const QByteArray pair{reinterpret_cast<const char*>(&lead), 1};
    QByteArray bytes = pair;
    bytes.append(static_cast<char>(trail));
    QStringDecoder decoder(name_.constData(), QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.isEmpty() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    // One character (one code point) that encodes back to exactly these two bytes.
    const int units = text.at(0).isHighSurrogate() ? 2 : 1;
    // In windows-1252 the bytes 0xE9 0x41 decode to two characters, so size 2 against 1 unit
    // rejects them as a pair.
    if (text.size() != units || encodeChar(text) != bytes)
        return std::nullopt;
    return text;
}

} // namespace k39
