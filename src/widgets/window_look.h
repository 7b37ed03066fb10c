#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace k39 {
enum class UiLanguage : quint8;
}

// The window's colours, fonts and twip-based sizes, declared once.
namespace k39::look {

inline const QColor kWindowBackground{192, 192, 192};
inline const QColor kMenuAndToolbar{157, 185, 235};
inline const QColor kDecorativeStrip{157, 184, 240};
inline const QColor kPageFrame{157, 185, 235};

// Main window client area, in twips.
constexpr int kMainWidthTwips = 11955;
constexpr int kMainHeightTwips = 8580;
constexpr int kBrandLabelWidthTwips = 8175;

// Sizes are given in twips (1/1440 inch) and scaled to the screen.
int twipsToPixels(const QWidget* widget, int twips);

// "宋体" at the given size, with the CJK fonts of the system as fallbacks.
QFont songti(double pointSize);
// The plain sans-serif face of grids and their editors, with the CJK fonts as fallbacks.
QFont sansSerif(double pointSize);
// The main window's face in `language`: songti in Chinese. In English, where Chinese is
// rare (a brand, the custom information), the plain face with the CJK fonts as
// fallbacks, so that a large CJK font is opened only when a Chinese character is drawn.
QFont windowFont(double pointSize, UiLanguage language);

void paintBackground(QWidget* widget, const QColor& colour);
// Menus take the menu bar's colour, whatever role the style fills them with.
void paintMenu(QWidget* menu);

} // namespace k39::look
