/*
 * Supplies the conversion half of CodePage through the Windows code-page calls. The name is turned
 * into a code-page number for each conversion. Both directions call Windows twice, first for the
 * length and then to fill a buffer of that size.
 */
#include "code_page.h"

#include <windows.h>

#include <utility>

namespace k39 {

namespace {

// "GBK" and "windows-936" style names as the Windows code-page number; 0 for others.
UINT codePageNumber(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    if (lower == "gbk" || lower == "cp936")
        return 936;
    // Both "windows-1252" and "cp1252" give 1252; a rest that is not a number gives 0.
    for (const char* prefix : {"windows-", "cp"}) {
        if (lower.startsWith(prefix)) {
            bool ok = false;
            const uint number = lower.mid(int(qstrlen(prefix))).toUInt(&ok);
            return ok ? number : 0;
        }
    }
    return 0;
}

} // namespace

CodePage CodePage::ansi()
{
    return CodePage("windows-" + QByteArray::number(uint(GetACP())));
}

bool CodePage::isValid() const
{
    const UINT number = codePageNumber(name_);
    return number != 0 && IsValidCodePage(number);
}

QString CodePage::decode(const QByteArray& bytes, bool* failed) const
{
    *failed = false;
    // Windows reports a zero-length input as an error, so empty text must return before the calls.
    if (bytes.isEmpty())
        return {};
    const UINT number = codePageNumber(name_);
    auto convert = [number](const QByteArray& input, DWORD flags) {
        const int size = int(input.size());
        const int units = MultiByteToWideChar(number, flags, input.constData(), size, nullptr, 0);
        QString text(units, Qt::Uninitialized);
        if (units > 0)
            MultiByteToWideChar(number, flags, input.constData(), size,
                                reinterpret_cast<wchar_t*>(text.data()), units);
        // No units means failure, except for empty input, which arises when the only byte is
        // chopped off below.
        return std::pair{units > 0 || input.isEmpty(), text};
    };
    auto [valid, text] = convert(bytes, MB_ERR_INVALID_CHARS);
    if (valid)
        return text;
    *failed = true;
    // A lead byte cut off at the end shows as nothing, as Linux's converter shows it.
    if (IsDBCSLeadByteEx(number, BYTE(bytes.back()))) {
        auto [validStart, start] = convert(bytes.chopped(1), MB_ERR_INVALID_CHARS);
        if (validStart)
            return start;
    }
    return convert(bytes, 0).second;
}

QByteArray CodePage::encode(const QString& text, bool* failed) const
{
    *failed = false;
    if (text.isEmpty())
        return {};
    const UINT number = codePageNumber(name_);
    const auto* units = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = int(text.size());
    BOOL usedDefault = FALSE;
    // Without this flag Windows may put in a similar-looking character and leave usedDefault
    // unset.
    const int length = WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, units, size, nullptr, 0,
                                           nullptr, &usedDefault);
    if (length == 0) {
        *failed = true;
        return {};
    }
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, units, size, bytes.data(), length, nullptr,
                        &usedDefault);
    *failed = usedDefault != FALSE;
    return bytes;
}

} // namespace k39
