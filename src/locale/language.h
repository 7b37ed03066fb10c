#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QTranslator;

namespace k39 {

// The language of the shown texts. The numbers are the ones the preferences store.
enum class UiLanguage : quint8 { English = 0, Chinese = 1 };
constexpr UiLanguage kChinese = UiLanguage::Chinese;
constexpr UiLanguage kEnglish = UiLanguage::English;

// Installs the Chinese translator for Chinese and removes it for English.
// One instance lives in main(); every shown text, core words included, follows it.
class LanguageSwitch
{
public:
    // The Chinese texts built into the program.
    static QString builtInChinese();

    explicit LanguageSwitch(QString chineseFile = builtInChinese());
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // Returns false when the Chinese translation could not be loaded.
    bool apply(UiLanguage language);

private:
    void applyToolkitTexts(bool chinese);

    QString chineseFile_;
    std::unique_ptr<QTranslator> chinese_;
    // Qt's own texts (standard buttons, file dialogs), where the system has them.
    std::unique_ptr<QTranslator> toolkitChinese_;
    bool installed_ = false;
    bool toolkitInstalled_ = false;
};

// The built-in Chinese text of `sourceText`, whatever language is installed; the source
// text itself when there is none.
QString chineseText(const char* context, const char* sourceText);

// The stored language text as the program reads it: empty gives Chinese, otherwise the
// leading decimal number; anything but 0 or 1 gives Chinese.
UiLanguage languageFromText(const QString& text);
// The text the preferences store for `language`: its number.
QString languageText(UiLanguage language);

} // namespace k39
