#pragma once

#include "model/document.h"
#include "locale/language.h"

#include <QString>
#include <QStringList>

namespace k39 {

// The names the custom-names file gives the program, one line each in this order.
struct ProductNames {
    QString brandChinese; // the label beside the band list
    QString brandEnglish;
    QString titleChinese; // the window and About box title
    QString titleEnglish;
    QString version; // the About box's edition
};

// The program's state: the document being edited, and what belongs to the program rather
// than to any document (language, serial port, custom names). Created once in main() and
// handed to every window by reference.
struct AppState {
    Document document;
    UiLanguage language = kChinese;
    QString comPort; // the serial port's name; see radiolink/port_names.h
    QString appDir;
    ProductNames softNames; // from "K39 Soft Name.txt"
    QStringList toneList;
};

// The product title in the current language.
QString appTitle(const AppState& state);

} // namespace k39
