// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/form1.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The manifest asks for Common Controls 6; loading them makes the
    // standard controls take today's look.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // Screen readers take the controls' accessible objects through COM;
    // without it the window still works, named as Windows names it.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    int status = 1;
    {
        wycenix::ui::win32::Form1 form1(instance);
        if (form1.window() != nullptr) {
            form1.show(showCommand);
            status = form1.run();
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return status;
}
