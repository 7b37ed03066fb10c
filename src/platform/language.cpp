/*
 * Switches the Chinese translation on and off and reads the stored language value. apply() loads
 * the translator on first use and keeps it for later switches; installed_ records whether Qt holds
 * it, so a repeated request does not install it twice.
 */
#include "language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace k39 {

LanguageSwitch::LanguageSwitch() : chinese_(std::make_unique<QTranslator>()) {}

LanguageSwitch::~LanguageSwitch()
{
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(chinese_.get());
}

bool LanguageSwitch::apply(quint8 language)
{
    if (language == 1) {
        if (installed_)
            return true;
        if (chinese_->isEmpty() && !chinese_->load(QStringLiteral(":/i18n/k39_zh_CN.qm")))
            return false;
        installed_ = QCoreApplication::installTranslator(chinese_.get());
        return installed_;
    }
    if (installed_)
        QCoreApplication::removeTranslator(chinese_.get());
    installed_ = false;
    return true;
}

quint8 languageFromText(const QString& text)
{
    if (text.isEmpty())
        return 1;
    int end = 0;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    if (end == 0)
        return 0; // no leading number
    bool ok = false;
    // "0" and "00x" give 0, "12" gives 1; a number too large for qlonglong clears ok and also ends
    // as 1.
    const qlonglong value = text.left(end).toLongLong(&ok);
    if (ok && value == 0)
        return 0;
    return 1; // 1, and any other stored value, start in Chinese
}

} // namespace k39
