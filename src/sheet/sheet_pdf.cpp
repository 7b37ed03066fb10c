/*
 * Sets up the page and writes the sheet to a PDF through a QSaveFile, so the target path keeps its
 * old content until the commit. Failures to open, draw or commit come back as one translated
 * message.
 */
#include "sheet_pdf.h"

#include "sheet_painter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace k39 {

namespace {

class SheetPdfText
{
    Q_DECLARE_TR_FUNCTIONS(k39::sheet)
};

constexpr double kMarginMillimetres = 12.0;

QString cannotWrite(const QString& path, const QString& reason)
{
    return SheetPdfText::tr("Cannot write the channel sheet %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

void setUpSheetPage(QPagedPaintDevice& device, SheetPaper paper)
{
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    device.setPageLayout(
        QPageLayout(pageSizeOf(paper), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

std::optional<QString> writeSheetPdf(const ChannelSheet& sheet, SheetPaper paper,
                                     const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    {
        // The writer has its own block so that it is destroyed, and done with the file, before the
        // commit below.
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.footer);
        // The layout must be set before painting, because the painter scales the sheet to the
        // device's page size.
        setUpSheetPage(writer, paper);
        if (!paintChannelSheet(sheet, writer)) {
            // Drops what was written so far, leaving an existing file at `path` untouched.
            file.cancelWriting();
            return cannotWrite(path, SheetPdfText::tr("the page could not be drawn"));
        }
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return std::nullopt;
}

} // namespace k39
