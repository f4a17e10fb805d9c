// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/form1.h"
#include "ui/win32/olefunctions.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The manifest asks for Common Controls 6; loading them makes the
    // standard controls take today's look.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    int status = 1;
    {
        wycenix::ui::win32::Form1 form1(instance);
        if (form1.window() != nullptr) {
            form1.show(showCommand);
            status = form1.run();
        }
    }
    // COM, if a screen reader's first question started it.
    wycenix::ui::win32::EndOle();
    return status;
}
