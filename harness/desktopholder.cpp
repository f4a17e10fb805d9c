// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// Keeps the Windows tests' desktop open for as long as it runs. Wine closes
// a desktop one second after the last program on it has gone and tells its
// explorer.exe to quit; a program that starts in that moment can be handed
// the desktop on its way out, and its first window fails with
// ERROR_INVALID_WINDOW_HANDLE. With one program always on the desktop, the
// desktop and its explorer.exe last from the fixture's set-up to its end.
#include <windows.h>

#include <cstdio>

int main()
{
    // Asking for the desktop window starts explorer.exe if it is not up and
    // waits until it is; the message-only window makes this thread a user of
    // the desktop that no test can see or focus.
    if (GetDesktopWindow() == nullptr ||
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr) == nullptr) {
        std::fprintf(stderr, "desktopholder: no desktop: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    // Ended by the fixture, with the wineserver.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
