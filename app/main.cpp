// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/qt/form1.h"
#include "ui/qt/qttranslations.h"

#include <QApplication>

// Runs the Qt window until the event loop ends, whose result becomes the exit status.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Declared after app, so destroyed before it: widgets need a living QApplication.
    wycenix::ui::qt::Form1 form1;
    wycenix::ui::qt::InstallQtTranslationsAfterFirstFrame(app, form1);
    form1.show();
    return QApplication::exec();
}
