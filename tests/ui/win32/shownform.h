// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The Windows tests' fixture: the window as a user finds it, shown in front
// with the keyboard focus in Text1, and the thread's messages handed on as
// the program's own loop hands them.
#pragma once

#include "ui/win32/form1.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

namespace wycenix::testing {

class ShownForm : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void SetUp() override
    {
        form = std::make_unique<ui::win32::Form1>(GetModuleHandleW(nullptr));
        // Read at once: the window's creation is the last call that can set it.
        const DWORD error = GetLastError();
        ASSERT_NE(form->window(), nullptr) << "the window was not created: error " << error;
        form->show(SW_SHOWNORMAL);
        ASSERT_TRUE(PumpUntil([&] {
            return GetForegroundWindow() == form->window() && GetFocus() == form->control("Text1");
        })) << "the window never became active with the focus in Text1";
    }

    // Every message waiting, through the dialog keys as in the program's loop.
    void Pump()
    {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!form->translateDialogKey(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    // Pumps until CONDITION holds, for up to five seconds: activation goes
    // through the X server and the window manager, and comes when it comes.
    template <typename Condition>
    bool PumpUntil(Condition condition)
    {
        const ULONGLONG deadline = GetTickCount64() + 5000;
        while (!condition()) {
            if (GetTickCount64() > deadline)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            Pump();
        }
        return true;
    }

    std::unique_ptr<ui::win32::Form1> form;
};

} // namespace wycenix::testing
