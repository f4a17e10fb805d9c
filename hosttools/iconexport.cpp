// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Build tool: turns the one source picture of the icon into the files that
// desktops and Windows want. iconexport OUTDIR NAME SIZE...
//   OUTDIR/<SIZE>/NAME.png  the picture scaled by whole factors, pixels kept sharp
//   OUTDIR/NAME.ico         the picture as a 32 x 32, 16-colour Windows icon
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRgb>

#include <cstdio>
#include <cstdlib>

#include "ui/wycenix.xpm"

namespace {

void Append16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void Append32(QByteArray& out, quint32 value)
{
    Append16(out, quint16(value & 0xFFFF));
    Append16(out, quint16(value >> 16));
}

// A classic 4-bit icon: BITMAPINFOHEADER, 16-entry palette, pixels bottom-up,
// then an all-opaque AND mask. Every Windows version reads it.
QByteArray SixteenColourIco(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int size = image.width();
    QList<QRgb> palette;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!palette.contains(image.pixel(x, y)))
                palette.append(image.pixel(x, y));
    if (palette.size() > 16)
        return {};
    while (palette.size() < 16)
        palette.append(qRgb(0, 0, 0));

    const int xorRowBytes = size / 2; // 4 bits a pixel, rows already 4-byte multiples
    const int andRowBytes = ((size + 31) / 32) * 4;
    const quint32 imageBytes = quint32(40 + 16 * 4 + size * xorRowBytes + size * andRowBytes);

    QByteArray ico;
    Append16(ico, 0); // reserved
    Append16(ico, 1); // type: icon
    Append16(ico, 1); // one image
    ico.append(char(size));
    ico.append(char(size));
    ico.append(char(16)); // colours
    ico.append(char(0));
    Append16(ico, 1); // planes
    Append16(ico, 4); // bits per pixel
    Append32(ico, imageBytes);
    Append32(ico, 6 + 16);

    Append32(ico, 40);
    Append32(ico, quint32(size));
    Append32(ico, quint32(size * 2)); // XOR and AND bitmaps together
    Append16(ico, 1);
    Append16(ico, 4);
    for (int i = 0; i < 6; ++i)
        Append32(ico, 0);
    for (QRgb colour : palette) {
        ico.append(char(qBlue(colour)));
        ico.append(char(qGreen(colour)));
        ico.append(char(qRed(colour)));
        ico.append(char(0));
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; x += 2) {
            const auto high = palette.indexOf(image.pixel(x, y));
            const auto low = palette.indexOf(image.pixel(x + 1, y));
            ico.append(char((high << 4) | low));
        }
    }
    ico.append(QByteArray(size * andRowBytes, '\0'));
    return ico;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage picture(wycenix_xpm);

    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size % picture.width() != 0) {
            std::fprintf(stderr, "%s is no whole multiple of %d\n", argv[i], picture.width());
            return EXIT_FAILURE;
        }
        const QString dir = QStringLiteral("%1/%2").arg(outDir).arg(size);
        const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(dir) || !scaled.save(QStringLiteral("%1/%2.png").arg(dir, name), "PNG")) {
            std::fprintf(stderr, "cannot write the %d px icon\n", size);
            return EXIT_FAILURE;
        }
    }
    const QByteArray ico = SixteenColourIco(picture);
    if (ico.isEmpty() || !Write(QStringLiteral("%1/%2.ico").arg(outDir, name), ico)) {
        std::fprintf(stderr, "cannot write the Windows icon\n");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
