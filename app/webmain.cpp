// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/web/form1.h"

// The page lives on after main returns: the browser's events drive it.
int main()
{
    static wycenix::ui::web::Form1 form1(WYCENIX_SERVICE_WORKER);
    return 0;
}
