/*
 * Converts text with the Windows API, turning the stored name into a code page number on each
 * call. decode() and encode() first ask for the output length, then allocate that much and
 * convert. The failed flag is separate from the result: decode() can return text and still report
 * invalid bytes.
 */
#include "code_page.h"

#include <windows.h>

namespace k39 {

namespace {

// "GBK" and "windows-936" style names as the Windows code-page number; 0 for others.
UINT codePageNumber(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    if (lower == "gbk" || lower == "cp936")
        return 936;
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
    // 0 means an unknown name here, but the conversion calls below would take it as CP_ACP, the
    // system's default code page.
    return number != 0 && IsValidCodePage(number);
}

QString CodePage::decode(const QByteArray& bytes, bool* failed) const
{
    *failed = false;
    // The API fails on a zero length, which would look like invalid bytes.
    if (bytes.isEmpty())
        return {};
    const UINT number = codePageNumber(name_);
    const int size = int(bytes.size());
    // Strict first, to learn about invalid bytes; then leniently for the text itself.
    int units = MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, bytes.constData(), size, nullptr, 0);
    DWORD flags = MB_ERR_INVALID_CHARS;
    if (units == 0) {
        *failed = true;
        // The second conversion must use the same flags as the call that measured the length, or
        // it would fail again on the invalid bytes.
        flags = 0;
        units = MultiByteToWideChar(number, 0, bytes.constData(), size, nullptr, 0);
        if (units == 0)
            return {};
    }
    QString text(units, Qt::Uninitialized);
    MultiByteToWideChar(number, flags, bytes.constData(), size,
                        reinterpret_cast<wchar_t*>(text.data()), units);
    return text;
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
    // Without WC_NO_BEST_FIT_CHARS Windows could put in a similar-looking character and leave
    // usedDefault unset, hiding the loss.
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
