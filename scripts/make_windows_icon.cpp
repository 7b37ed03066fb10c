// Renders k39's scalable icon into a Windows .ico (PNG images of 16 to 256 pixels).
// Built and run by make-windows-icon.sh; the result is kept in the sources.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: make_windows_icon ICON.svg OUT.ico\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid())
        return 1;
    const int sizes[] = {16, 24, 32, 48, 64, 256};
    QList<QByteArray> images;
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it must be cleared before the drawing is
        // blended onto it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        // Painting has to finish before the image is saved.
        painter.end();
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
        images << png.data();
    }
    QByteArray ico;
    auto put16 = [&ico](quint16 v) {
        v = qToLittleEndian(v);
        ico.append(reinterpret_cast<char*>(&v), 2);
    };
    auto put32 = [&ico](quint32 v) {
        v = qToLittleEndian(v);
        ico.append(reinterpret_cast<char*>(&v), 4);
    };
    // The icon header: a reserved zero, type 1 for an icon, and the image count, all
    // little-endian.
    put16(0);
    put16(1);
    put16(quint16(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: 6 + 16 * 6 = 102
    // for the six sizes.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // Width and height have one byte each, which cannot hold 256; the format writes that size
        // as 0.
        ico.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append(char(0));
        ico.append(char(0));
        put16(1);
        put16(32);
        put32(quint32(images[i].size()));
        put32(offset);
        offset += quint32(images[i].size());
    }
    // The images must follow in the order of their entries, because each offset was summed from
    // the sizes before it.
    for (const QByteArray& png : images)
        ico += png;
    QFile out(QString::fromLocal8Bit(argv[2]));
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size() ? 0 : 1;
}
