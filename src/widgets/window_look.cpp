#include "window_look.h"

#include "locale/language.h"

#include <QPalette>
#include <QWidget>

namespace k39::look {

int twipsToPixels(const QWidget* widget, int twips)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return (twips * dpi + 720) / 1440;
}

QFont songti(double pointSize)
{
    QFont font;
#ifdef Q_OS_WIN
    font.setFamilies({QStringLiteral("SimSun")});
#else
    // Looking up a family the system lacks costs start-up time; name the usual CJK fonts.
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
#endif
    font.setPointSizeF(pointSize);
    return font;
}

QFont sansSerif(double pointSize)
{
    QFont font;
#ifdef Q_OS_WIN
    font.setFamilies({QStringLiteral("Microsoft Sans Serif")});
#else
    // The system's default family is a font-configuration query: asked once.
    static const QString defaultFamily = font.defaultFamily();
    font.setFamilies(
        {defaultFamily, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
#endif
    font.setPointSizeF(pointSize);
    return font;
}

QFont windowFont(double pointSize, UiLanguage language)
{
#ifdef Q_OS_WIN
    // SimSun holds both scripts, and Windows opens it with the system.
    (void)language;
    return songti(pointSize);
#else
    return language == UiLanguage::Chinese ? songti(pointSize) : sansSerif(pointSize);
#endif
}

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paintMenu(QWidget* menu)
{
    paintBackground(menu, kMenuAndToolbar);
    QPalette palette = menu->palette();
    // Styles fill menus from Window or, like Fusion, from Base lightened by 8 %, so Base is
    // set that much darker.
    palette.setColor(QPalette::Base, kMenuAndToolbar.darker(108));
    menu->setPalette(palette);
}

} // namespace k39::look
