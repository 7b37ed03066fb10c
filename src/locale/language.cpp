/*
 * Switches the shown texts between English and Chinese by installing and removing two translators,
 * one for k39's own texts and one for Qt's. A flag for each tells whether it is installed, which
 * keeps apply() from installing it twice and tells the destructor what to take out. chineseText()
 * works beside this with a translator of its own, and the last functions turn the language into
 * its stored number and back.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace k39 {

QString LanguageSwitch::builtInChinese()
{
    return QStringLiteral(":/i18n/k39_zh_CN.qm");
}

LanguageSwitch::LanguageSwitch(QString chineseFile)
    : chineseFile_(std::move(chineseFile)), chinese_(std::make_unique<QTranslator>()),
      toolkitChinese_(std::make_unique<QTranslator>())
{}

LanguageSwitch::~LanguageSwitch()
{
    if (!QCoreApplication::instance())
        return;
    if (installed_)
        QCoreApplication::removeTranslator(chinese_.get());
    if (toolkitInstalled_)
        QCoreApplication::removeTranslator(toolkitChinese_.get());
}

// Best effort: without Qt's own Chinese texts the standard buttons and file dialogs
// simply stay in English; every text of k39 itself comes from its own translation.
void LanguageSwitch::applyToolkitTexts(bool chinese)
{
    if (!QCoreApplication::instance())
        return;
    if (!chinese) {
        if (toolkitInstalled_)
            QCoreApplication::removeTranslator(toolkitChinese_.get());
        toolkitInstalled_ = false;
        return;
    }
    if (toolkitInstalled_)
        return;
    // A translator that has been filled is no longer empty, so later switches install it again
    // without reading the file.
    if (toolkitChinese_->isEmpty() &&
        !toolkitChinese_->load(QStringLiteral("qtbase_zh_CN"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    toolkitInstalled_ = QCoreApplication::installTranslator(toolkitChinese_.get());
}

bool LanguageSwitch::apply(UiLanguage language)
{
    // Qt's texts do not affect the result, which speaks for k39's own translation alone.
    applyToolkitTexts(language == UiLanguage::Chinese);
    if (language == UiLanguage::Chinese) {
        if (installed_)
            return true;
        if (chinese_->isEmpty() && !chinese_->load(chineseFile_))
            return false;
        installed_ = QCoreApplication::installTranslator(chinese_.get());
        return installed_;
    }
    if (installed_)
        QCoreApplication::removeTranslator(chinese_.get());
    installed_ = false;
    return true;
}

QString chineseText(const char* context, const char* sourceText)
{
    // Loaded once; the built-in texts never change while the program runs.
    static const std::unique_ptr<QTranslator> chinese = [] {
        auto translator = std::make_unique<QTranslator>();
        (void)translator->load(LanguageSwitch::builtInChinese());
        return translator;
    }();
    // The translator gives an empty text for an unknown source text, and also when its file did
    // not load.
    const QString text = chinese->translate(context, sourceText);
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

UiLanguage languageFromText(const QString& text)
{
    if (text.isEmpty())
        return UiLanguage::Chinese;
    int end = 0;
    // isDigit() accepts digits of other scripts too, hence the bound of 128.
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    if (end == 0)
        return UiLanguage::English; // no leading number
    bool ok = false;
    // "0abc" gives 0 and so English. A number too long for qlonglong fails to convert and gives
    // Chinese.
    const qlonglong value = text.left(end).toLongLong(&ok);
    if (ok && value == 0)
        return UiLanguage::English;
    return UiLanguage::Chinese; // 1, and any other stored value, start in Chinese
}

QString languageText(UiLanguage language)
{
    return QString::number(static_cast<int>(language));
}

} // namespace k39
