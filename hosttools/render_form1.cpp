// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Renders the main window to a PNG without a display, for looking at the
// layout: render_form1 OUTPUT.png [SCALE]
#include "ui/qt/form1.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SCALE]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const double scale = argc == 3 ? std::atof(argv[2]) : 1.0;
    if (scale < 1.0 || scale > 4.0) {
        std::fprintf(stderr, "SCALE must be from 1 to 4\n");
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    wycenix::ui::qt::Form1 form1;
    form1.show();
    QApplication::processEvents();
    if (!form1.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
