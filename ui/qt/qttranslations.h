// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QWidget;

namespace wycenix::ui::qt {

// Qt draws some texts itself: a price box's right-click menu, a message box's
// button. They follow the user's languages, as Windows' and the browser's do;
// without Qt's translations they would be English inside a Polish window.
// Where a language has none installed, Qt's own English stays.
void InstallQtTranslations(QCoreApplication& application);

// The same once WINDOW has drawn its first frame: those texts appear only in
// menus and boxes that a user opens after the window is up, and loading them
// before would make the window come up later under a language that has them
// than under one that has none. WINDOW then ignores changes of Qt's
// language, which would only repaint it.
void InstallQtTranslationsAfterFirstFrame(QCoreApplication& application, QWidget& window);

} // namespace wycenix::ui::qt
