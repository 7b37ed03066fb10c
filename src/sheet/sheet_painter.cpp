#include "sheet_painter.h"

#include "sheet_html.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace k39 {

namespace {

// The sheet is laid out at the resolution its CSS pixels mean, then scaled to the device,
// so a 1200 dpi PDF and a 96 dpi preview show the same page.
constexpr double kLayoutDpi = 96.0;
constexpr double kInchesPerMetre = 39.3700787;
constexpr int kFitAttempts = 4;

// Fonts with both Latin and Chinese letters, so both languages look alike; the system's
// default font (and its fallbacks) when none of them is installed.
const QStringList kSheetFontFamilies{
    QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("WenQuanYi Micro Hei"),
    QStringLiteral("Microsoft YaHei"),     QStringLiteral("SimSun"),
    QStringLiteral("Droid Sans Fallback"),
};

QImage layoutDevice()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    const int dotsPerMetre = qRound(kLayoutDpi * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QFont sheetFont()
{
    QFont font;
    font.setFamilies(kSheetFontFamilies);
    font.setPointSizeF(10);
    return font;
}

} // namespace

bool paintChannelSheet(const ChannelSheet& sheet, QPagedPaintDevice& device)
{
    QImage layoutImage = layoutDevice();
    QTextDocument document;
    document.setUseDesignMetrics(true);
    document.documentLayout()->setPaintDevice(&layoutImage);
    document.setDefaultFont(sheetFont());
    document.setDocumentMargin(0);
    document.setHtml(sheetHtml(sheet));

    const double toDevice = device.logicalDpiX() / kLayoutDpi;
    const double pageWidth = device.width() / toDevice;
    const double pageHeight = device.height() * kLayoutDpi / device.logicalDpiY();
    // A long note or long texts may not fit: lay out wider and scale down until it does.
    double fit = 1.0;
    document.setTextWidth(pageWidth);
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
        const double height = document.size().height() * fit;
        if (height <= pageHeight)
            break;
        fit *= pageHeight / height;
        document.setTextWidth(pageWidth / fit);
    }
    fit = std::min(fit, pageHeight / document.size().height());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(toDevice * fit, device.logicalDpiY() / kLayoutDpi * fit);
    document.drawContents(&painter);
    return painter.end();
}

} // namespace k39
