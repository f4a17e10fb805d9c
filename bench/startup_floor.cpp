// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The floor for the start-up benchmark: a bare Qt window of the same size
// holding the same controls, made by the program's own code
// (ui/qt/controls.h), at the same places, and nothing else: no fonts, icon,
// colours, tab order, buddies or handlers.
#include "ui/formlayout.h"
#include "ui/qt/controls.h"

#include <QApplication>
#include <QWidget>

using namespace wycenix::ui;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(TwipsToPixels(kFormClientWidth), TwipsToPixels(kFormClientHeight));
    for (const ControlEntry& entry : kControls) {
        const TwipRect& r = entry.rect;
        qt::CreateControl(entry, &window)
            ->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
    }
    window.show();
    return QApplication::exec();
}
