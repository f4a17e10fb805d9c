// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
#include "ui/win32/accessible.h"

#include "ui/win32/olefunctions.h"

#include <uiautomationcore.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace wycenix::ui::win32 {
namespace {

// Puts a window procedure in front of a control's own, so that a WM_GETOBJECT request for its
// client object is answered with a given name and description. GiveAccessibleTexts records the
// texts in a process-wide vector and installs TextsProc, which looks the control up there on each
// message. For the request it wraps the standard accessible object in a TextsAccessible, which
// forwards whatever it does not answer itself. The entry goes with the control, at WM_NCDESTROY.
// Announce stands apart: it raises a UI Automation notification and uses none of that state.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The length is passed along, so the text needs no terminator. Null comes back when the OLE
// functions are not to be had as well as when the allocation fails; otherwise the caller owns the
// string.
BSTR NewBstr(std::wstring_view text)
{
    const OleFunctions* ole = Ole();
    return ole == nullptr ? nullptr : ole->sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// A null result is reported as E_OUTOFMEMORY whatever made NewBstr fail. On S_OK the string is the
// caller's to free, as COM asks of an out parameter.
HRESULT Give(const std::wstring& text, BSTR* out)
{
    if (out == nullptr)
        return E_INVALIDARG;
    *out = NewBstr(text);
    return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}

// The standard object, asked for everything but the two texts. Its other
// interfaces (IEnumVARIANT, IOleWindow) are its own.
class TextsAccessible final : public IAccessible {
public:
    // STANDARD is adopted without an AddRef: the caller's reference becomes this object's and is
    // given back in the destructor.
    TextsAccessible(IAccessible* standard, AccessibleTexts texts) : m_standard(standard), m_texts(std::move(texts)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        // These three must lead here and not to the standard object, or a client asking again for
        // IAccessible would get past the replaced texts.
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, IID_IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return m_standard->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is taken from the decrement's own result: the member may be changed by another
        // thread meanwhile, and is gone after the delete.
        const ULONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Only the control itself (VT_I4 with CHILDID_SELF) gets the given text; ids of elements
        // inside it go on to the standard object. With an empty name and the description "Net
        // price", this call is forwarded while get_accDescription answers with its own string.
        if (IsSelf(child) && !m_texts.name.empty())
            return Give(m_texts.name, name);
        return m_standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (IsSelf(child) && !m_texts.description.empty())
            return Give(m_texts.description, description);
        return m_standard->get_accDescription(child, description);
    }

    // The rest is the standard object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return m_standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return m_standard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return m_standard->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return m_standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return m_standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return m_standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return m_standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

private:
    // Private, so that the object can neither stand on the stack nor be deleted from outside:
    // Release is the one way to end it.
    ~TextsAccessible() { m_standard->Release(); }

    IAccessible* m_standard;
    AccessibleTexts m_texts; // a copy: a screen reader may hold the object longer than the control lives
    // Starts at one, the reference WithTexts hands to its caller.
    LONG m_references = 1;
};

// A control given texts: the window procedure it had, and its texts. Not in
// the control's properties, nor through comctl32's subclasses, which keep
// theirs there: Wine asks its server for a property, on every message the
// control gets, and a window's start would pay for that.
struct Given {
    HWND control;
    // Null from the moment the entry is added until GiveAccessibleTexts has swapped the procedure.
    WNDPROC original;
    AccessibleTexts texts;
};

// The window's thread alone creates, names and destroys the controls.
std::vector<Given>& GivenTexts()
{
    // One list for the process, made at the first call. It has no lock, so it relies on staying
    // with one thread.
    static std::vector<Given> given;
    return given;
}

// A linear search; end() means the control was given no texts. The iterator is good only until an
// entry is added or erased.
std::vector<Given>::iterator GivenFor(HWND control)
{
    auto& given = GivenTexts();
    return std::find_if(given.begin(), given.end(), [control](const Given& g) { return g.control == control; });
}

// The client object of CONTROL with TEXTS, as WM_GETOBJECT answers; none
// where Windows' own answer is to stand. The first call brings COM and the
// DLLs.
std::optional<LRESULT> ClientObject(HWND control, WPARAM wParam, const AccessibleTexts& texts)
{
    const OleFunctions* ole = Ole();
    IAccessible* standard = nullptr;
    // Wine 8 makes no standard object for most classes.
    if (ole == nullptr || FAILED(ole->createStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                                                reinterpret_cast<void**>(&standard))))
        return std::nullopt;
    // From here on STANDARD belongs to the wrapper, or has been released already if this returns
    // null, so neither path below releases it.
    IAccessible* accessible = WithTexts(standard, texts);
    if (accessible == nullptr)
        return std::nullopt;
    // The result encodes a reference to the object for the asking client, and has to be returned
    // from the window procedure unchanged. LresultFromObject takes its own reference, so the one
    // from WithTexts is dropped next.
    const LRESULT result = ole->lresultFromObject(IID_IAccessible, wParam, accessible);
    accessible->Release();
    return result;
}

LRESULT CALLBACK TextsProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto given = GivenFor(control);
    // A null original means the swap in GiveAccessibleTexts is not finished, so there is no
    // earlier procedure to call yet.
    if (given == GivenTexts().end() || given->original == nullptr)
        return DefWindowProcW(control, message, wParam, lParam);
    // Copied out because erasing the entry below invalidates the iterator, while the last line
    // still needs the procedure.
    const WNDPROC original = given->original;
    // Only the low 32 bits are compared. OBJID_CLIENT is 0xFFFFFFFC, a negative LONG; in a 64-bit
    // lParam it may come sign-extended or zero-extended, and both cut down to the same DWORD.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const auto answer = ClientObject(control, wParam, given->texts))
            return *answer;
    }
    // The last message a window gets. Without the erase, a later window given the same handle
    // value would be found with this one's texts. The original procedure still receives the
    // message below.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        GivenTexts().erase(given);
    }
    // CallWindowProcW rather than a direct call: what SetWindowLongPtrW returned may be a special
    // handle instead of a function's address.
    return CallWindowProcW(original, control, message, wParam, lParam);
}

} // namespace

IAccessible* WithTexts(IAccessible* standard, AccessibleTexts texts)
{
    // When the allocation fails the constructor never runs and nothing has adopted STANDARD, hence
    // the Release here.
    auto* accessible = new (std::nothrow) TextsAccessible(standard, std::move(texts));
    if (accessible == nullptr)
        standard->Release();
    return accessible;
}

std::optional<AccessibleTexts> AccessibleTextsOf(HWND control)
{
    const auto given = GivenFor(control);
    if (given == GivenTexts().end())
        return std::nullopt;
    // A copy, which stays good when the list changes or the control is destroyed.
    return given->texts;
}

bool GiveAccessibleTexts(HWND control, AccessibleTexts texts)
{
    if (control == nullptr)
        return false;
    // A control already listed only has its texts replaced. Swapping the procedure again would
    // record TextsProc as its own original, and the next message would call itself without end.
    if (const auto given = GivenFor(control); given != GivenTexts().end()) {
        given->texts = std::move(texts);
        return true;
    }
    try {
        // The entry is added before the swap: TextsProc then finds it from its first message, and
        // a failed allocation leaves the control untouched.
        GivenTexts().push_back({control, nullptr, std::move(texts)});
    } catch (const std::bad_alloc&) {
        return false;
    }
    const auto original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextsProc)));
    if (original == nullptr) { // not a window of this process
        GivenTexts().pop_back();
        return false;
    }
    // back() is still this control's entry only as long as nothing else was added since the
    // push_back above.
    GivenTexts().back().original = original;
    return true;
}

void Announce(HWND window, std::wstring_view text)
{
    const OleFunctions* ole = Ole(); // COM, which UI Automation needs, comes with it
    if (ole == nullptr)
        return;
    // From the system's own folder only, never from beside the program.
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
    // Loaded on the first call that gets this far and kept for the life of the process; later
    // calls reuse the handle, even a null one.
    static const HMODULE automation = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HostProvider hostProvider = nullptr;
    RaiseNotification raiseNotification = nullptr;
    if (!TakeFunction(automation, "UiaHostProviderFromHwnd", hostProvider) ||
        !TakeFunction(automation, "UiaRaiseNotificationEvent", raiseNotification))
        return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || provider == nullptr)
        return;
    // NotificationKind_ActionCompleted, NotificationProcessing_MostRecent: a
    // newer calculation's totals replace those not yet said.
    constexpr int kActionCompleted = 2;
    constexpr int kMostRecent = 3;
    BSTR said = NewBstr(text);
    // The same activity id goes with each announcement, so that a client can tell they belong
    // together.
    BSTR activity = NewBstr(L"Wycenix.Totals");
    if (said != nullptr && activity != nullptr)
        raiseNotification(provider, kActionCompleted, kMostRecent, said, activity);
    // Both are freed whether or not the notification was raised; SysFreeString ignores null, so a
    // single failed allocation needs no path of its own.
    ole->sysFreeString(said);
    ole->sysFreeString(activity);
    provider->Release();
}

} // namespace wycenix::ui::win32
