// Renders the toolbar's SVG drawings to the PNG pixmaps k39 ships, at 1x and 2x, so that
// the window draws its icons without parsing SVG at start-up. Run through
// scripts/render-toolbar-icons.sh after changing a drawing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SIZE INPUT.svg OUTPUT-BASE\n", argv[0]);
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[2]));
    if (!drawing.isValid() || size <= 0) {
        std::fprintf(stderr, "%s: not a drawing, or no size\n", argv[2]);
        return 1;
    }
    const QString base = QString::fromLocal8Bit(argv[3]);
    for (int scale : {1, 2}) {
        QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();
        const QString path =
            base + (scale == 1 ? QString() : QStringLiteral("@2x")) + QStringLiteral(".png");
        if (!image.save(path)) {
            std::fprintf(stderr, "%s could not be written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
