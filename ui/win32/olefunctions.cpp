// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/olefunctions.h"

#include <optional>
#include <utility>

namespace wycenix::ui::win32 {
namespace {

// A function of a loaded module, as the pointer type it is declared with.
template <typename Function>
bool Take(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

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
    if (!Take(ole32, "CoInitializeEx", coInitializeEx) || !Take(ole32, "CoUninitialize", coUninitialize) ||
        !Take(oleaut32, "SysAllocStringLen", functions.sysAllocStringLen) ||
        !Take(oleaut32, "SysFreeString", functions.sysFreeString) ||
        !Take(oleacc, "CreateStdAccessibleObject", functions.createStdAccessibleObject) ||
        !Take(oleacc, "LresultFromObject", functions.lresultFromObject))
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
