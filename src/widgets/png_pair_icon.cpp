/*
 * Provides an icon engine that answers from one of two QIcons built out of a 100 % and a 200 %
 * file. Painting and pixmap requests pass through iconFor, which picks the icon by size and scale.
 * The icons are filled on first use through oneScale and bothScales and then kept in the engine,
 * which is why even the null test is not const.
 */
#include "png_pair_icon.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

namespace k39 {

namespace {

// Hands every request to a plain icon of the files loaded so far: the 100 % file alone
// for what it answers exactly (scale 1, at most its size), both files for anything else.
class PngPairIconEngine : public QIconEngine
{
public:
    explicit PngPairIconEngine(QString baseName) : baseName_(std::move(baseName)) {}

    // The copy takes along the icons filled so far, so it need not add their files again.
    QIconEngine* clone() const override { return new PngPairIconEngine(*this); }
    QString key() const override { return QStringLiteral("PngPairIconEngine"); }
    bool isNull() override { return oneScale().isNull(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter without a device counts as scale 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        iconFor(rect.size(), scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size, 1.0).pixmap(size, 1.0, mode, state);
    }

    // `size` is in device pixels, as QIcon asks for a scale above 1.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        if (scale <= 1.0)
            return pixmap(size, mode, state);
        // Asked for 48x48 device pixels at scale 2, this requests a 24x24 picture at scale 2,
        // which again has 48x48 device pixels.
        const QSize logical = (QSizeF(size) / scale).toSize();
        return iconFor(logical, scale).pixmap(logical, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size, 1.0).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // Listing the sizes needs both files, whatever the scale in use.
        return bothScales().availableSizes(mode, state);
    }

private:
    PngPairIconEngine(const PngPairIconEngine& other) = default;

    // With a 24x24 file at 100 %, requests for 24x24 or 16x16 at scale 1 use oneScale, while
    // 32x32, or 24x24 at scale 2, uses bothScales. If the first file yields no size, both are
    // tried. The reference points into the engine and lives as long as it does.
    const QIcon& iconFor(const QSize& size, qreal scale)
    {
        if (scale <= 1.0) {
            const QList<QSize> sizes = oneScale().availableSizes();
            if (!sizes.isEmpty() && size.width() <= sizes.first().width() &&
                size.height() <= sizes.first().height())
                return oneScale();
        }
        return bothScales();
    }

    const QIcon& oneScale()
    {
        if (oneScale_.isNull())
            oneScale_.addFile(baseName_ + QStringLiteral(".png"));
        return oneScale_;
    }

    // Kept apart from oneScale_, whose first size iconFor takes as the limit of the 100 % picture.
    const QIcon& bothScales()
    {
        if (bothScales_.isNull()) {
            bothScales_.addFile(baseName_ + QStringLiteral(".png"));
            bothScales_.addFile(baseName_ + QStringLiteral("@2x.png"));
        }
        return bothScales_;
    }

    QString baseName_;
    QIcon oneScale_;
    QIcon bothScales_;
};

} // namespace

QIcon pngPairIcon(const QString& baseName)
{
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new PngPairIconEngine(baseName));
}

} // namespace k39
