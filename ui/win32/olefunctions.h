// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// What the program takes from COM and Windows' accessibility DLLs. Only a
// screen reader ever needs them, so they are not imported: loading them and
// starting COM would be paid on every start, before the first frame. They
// come the first time something asks.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace wycenix::ui::win32 {

// NAME's address in MODULE as FUNCTION, the pointer type it is declared
// with; false, and FUNCTION null, where the module or the function is
// missing.
template <typename Function>
bool TakeFunction(HMODULE module, const char* name, Function& function)
{
    function =
        module == nullptr ? nullptr : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

struct OleFunctions {
    BSTR(WINAPI* sysAllocStringLen)(const OLECHAR* text, UINT length);
    void(WINAPI* sysFreeString)(BSTR text);
    HRESULT(WINAPI* createStdAccessibleObject)(HWND window, LONG object, REFIID id, void** accessible);
    LRESULT(WINAPI* lresultFromObject)(REFIID id, WPARAM wParam, LPUNKNOWN object);
};

// The functions, with oleacc, oleaut32 and ole32 loaded from the system's
// own folder (never from beside the program) and COM started on the calling
// thread, the window's, on the first call. Null, on that call and every
// later one, when one of them cannot be had: the window then answers as
// Windows would without the program's help.
const OleFunctions* Ole();

// Ends COM on this thread if Ole() started it; at the end of the program.
void EndOle();

} // namespace wycenix::ui::win32
