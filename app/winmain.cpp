// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/form1.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The manifest asks for Common Controls 6; loading them makes the
    // standard controls take today's look.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    wycenix::ui::win32::Form1 form1(instance);
    if (form1.window() == nullptr)
        return 1;
    form1.show(showCommand);
    return form1.run();
}
