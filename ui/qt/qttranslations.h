// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace wycenix::ui::qt {

// Qt draws some texts itself: a price box's right-click menu, a message box's
// button. They follow the user's languages, as Windows' and the browser's do;
// without Qt's translations they would be English inside a Polish window.
// Where a language has none installed, Qt's own English stays.
void InstallQtTranslations(QCoreApplication& application);

} // namespace wycenix::ui::qt
