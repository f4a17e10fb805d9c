// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The window as a screen reader meets it: no accessibility DLL until a
// screen reader first asks for an object, then the names and descriptions
// through the object it is handed. A program of its own that imports none of
// those DLLs itself, so that what is loaded is the window's doing; in
// process under Wine, on the fixture's desktop. The DLLs, once loaded, stay:
// the first test must be the first to ask.
#include "harness/formcases.h"
#include "tests/ui/win32/shownform.h"
#include "ui/accessibility.h"
#include "ui/win32/olefunctions.h"
#include "ui/win32/widetext.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <array>
#include <cwctype>
#include <string>

namespace {

using wycenix::ui::Narrow;
using wycenix::ui::win32::TakeFunction;

constexpr std::array<const wchar_t*, 3> kScreenReaderDlls = {L"ole32.dll", L"oleaut32.dll", L"oleacc.dll"};
// Of those, the ones no one else loads for a window: the system brings ole32,
// and starts COM on the thread, itself once a window is shown (Wine's input
// method support does, as Windows' text services do).
constexpr std::array<const wchar_t*, 2> kLoadedOnlyForScreenReaders = {L"oleaut32.dll", L"oleacc.dll"};

// The thread's COM apartment, as CoGetApartmentType tells it;
// CO_E_NOTINITIALIZED without COM or without ole32 in the process.
HRESULT ApartmentOfThisThread(APTTYPE& type)
{
    HRESULT(WINAPI * get)(APTTYPE*, APTTYPEQUALIFIER*) = nullptr;
    if (!TakeFunction(GetModuleHandleW(L"ole32.dll"), "CoGetApartmentType", get))
        return CO_E_NOTINITIALIZED;
    APTTYPEQUALIFIER qualifier{};
    return get(&type, &qualifier);
}

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The folder a loaded module came from, in lower case; empty when it is not loaded.
std::wstring FolderOf(const wchar_t* module)
{
    HMODULE handle = GetModuleHandleW(module);
    if (handle == nullptr)
        return {};
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameW(handle, path.data(), static_cast<DWORD>(path.size()));
    const std::wstring file(path.data(), length);
    return Lower(file.substr(0, file.find_last_of(L'\\')));
}

std::wstring SystemFolder()
{
    std::array<wchar_t, MAX_PATH> path{};
    const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
    return Lower(std::wstring(path.data(), length));
}

// The functions a screen reader's side calls, from the DLLs the window loaded.
struct Reader {
    HRESULT(WINAPI* objectFromWindow)(HWND, DWORD, REFIID, void**) = nullptr;
    void(WINAPI* freeString)(BSTR) = nullptr;
};

class Win32ScreenReader : public wycenix::testing::ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        if (HasFatalFailure())
            return;
        // And painted: nothing left for the window to do.
        ASSERT_TRUE(PumpUntil([] { return GetQueueStatus(QS_ALLINPUT) == 0; }));
    }

    // The object a screen reader gets for CONTROL, as it asks for it.
    IAccessible* ObjectOf(HWND control, const Reader& reader)
    {
        IAccessible* accessible = nullptr;
        if (FAILED(reader.objectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                           reinterpret_cast<void**>(&accessible))))
            return nullptr;
        return accessible;
    }
};

// The window shown and idle has loaded no DLL for a screen reader; the first
// question loads them all, from the system's own folder, with COM started in
// the model the window's thread needs.
TEST_F(Win32ScreenReader, TheDllsComeWithTheFirstObjectAskedFor)
{
    for (const wchar_t* dll : kLoadedOnlyForScreenReaders)
        EXPECT_EQ(GetModuleHandleW(dll), nullptr) << Narrow(dll) << " is loaded before anyone asked";

    SendMessageW(form->control("Text1"), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    for (const wchar_t* dll : kScreenReaderDlls)
        EXPECT_EQ(FolderOf(dll), SystemFolder()) << Narrow(dll);
    APTTYPE apartment{};
    ASSERT_EQ(ApartmentOfThisThread(apartment), S_OK) << "no COM on the window's thread";
    EXPECT_TRUE(apartment == APTTYPE_MAINSTA || apartment == APTTYPE_STA) << "COM in apartment type " << apartment;
}

// What a screen reader reads of the window and each box, through the object
// that WM_GETOBJECT hands it (AccessibleObjectFromWindow sends it).
TEST_F(Win32ScreenReader, EachObjectGivesTheNameAndDescription)
{
    if (LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) == nullptr ||
        LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) == nullptr)
        FAIL() << "the accessibility DLLs cannot be loaded";
    Reader reader;
    ASSERT_TRUE(TakeFunction(GetModuleHandleW(L"oleacc.dll"), "AccessibleObjectFromWindow", reader.objectFromWindow));
    ASSERT_TRUE(TakeFunction(GetModuleHandleW(L"oleaut32.dll"), "SysFreeString", reader.freeString));

    const auto said = [&](IAccessible& accessible, auto text) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR given = nullptr;
        std::string result = SUCCEEDED((accessible.*text)(self, &given)) && given != nullptr ? Narrow(given) : "";
        reader.freeString(given);
        return result;
    };

    IAccessible* window = ObjectOf(form->window(), reader);
    ASSERT_NE(window, nullptr) << "no object for the window";
    EXPECT_EQ(said(*window, &IAccessible::get_accDescription), wycenix::ui::kFormDescription);
    window->Release();

    for (const wycenix::testing::AccessibleNameCase& c : wycenix::testing::kAccessibleNameCases) {
        SCOPED_TRACE(std::string(c.control));
        IAccessible* box = ObjectOf(form->control(c.control), reader);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(said(*box, &IAccessible::get_accName), c.name);
        EXPECT_EQ(said(*box, &IAccessible::get_accDescription), c.description);
        box->Release();
    }
}

} // namespace
