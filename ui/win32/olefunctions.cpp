// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/olefunctions.h"

#include <optional>
#include <utility>

namespace wycenix::ui::win32 {
namespace {

HMODULE FromSystem(const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

// Set once Ole() has started COM on its thread: what ends it.
void(WINAPI* g_endCom)() = nullptr;

std::optional<OleFunctions> Load()
{
    const HMODULE ole32 = FromSystem(L"ole32.dll");
    const HMODULE oleaut32 = FromSystem(L"oleaut32.dll");
    const HMODULE oleacc = FromSystem(L"oleacc.dll");
    if (ole32 == nullptr || oleaut32 == nullptr || oleacc == nullptr)
        return std::nullopt;
    HRESULT(WINAPI * coInitializeEx)(LPVOID, DWORD) = nullptr;
    void(WINAPI * coUninitialize)() = nullptr;
    OleFunctions functions{};
    if (!TakeFunction(ole32, "CoInitializeEx", coInitializeEx) ||
        !TakeFunction(ole32, "CoUninitialize", coUninitialize) ||
        !TakeFunction(oleaut32, "SysAllocStringLen", functions.sysAllocStringLen) ||
        !TakeFunction(oleaut32, "SysFreeString", functions.sysFreeString) ||
        !TakeFunction(oleacc, "CreateStdAccessibleObject", functions.createStdAccessibleObject) ||
        !TakeFunction(oleacc, "LresultFromObject", functions.lresultFromObject))
        return std::nullopt;
    // A thread that has COM already, in whatever model, keeps it; the
    // accessible objects work in either.
    if (SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        g_endCom = coUninitialize;
    // The modules stay loaded for the rest of the run: the objects handed
    // out live in them.
    return functions;
}

} // namespace

const OleFunctions* Ole()
{
    static const std::optional<OleFunctions> functions = Load();
    return functions ? &*functions : nullptr;
}

void EndOle()
{
    if (g_endCom != nullptr)
        std::exchange(g_endCom, nullptr)();
}

} // namespace wycenix::ui::win32
