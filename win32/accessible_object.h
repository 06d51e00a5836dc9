// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

// What a control tells a screen reader beyond what the system's standard object for its window
// says. Whatever is left empty (or 0) is the standard object's own.
struct AccessibleFacts {
    LONG role = 0;
    LONG addedStates = 0;
    LONG removedStates = 0;
    std::wstring name;
    // The name is the window's text exactly, whatever it is at the time: the standard object
    // would take an '&' in it for a mnemonic and drop it.
    bool namedByText = false;
    std::wstring description;
    // The name of the default action, which is a click: the control tells its parent of one
    // (STN_CLICKED), as a static control does, once the screen reader's request has returned.
    std::wstring clickAction;
};

// A control's accessible object (MSAA): the system's standard object for the window, with the
// facts laid over it, so that everything else (its place, its parent, its focus, the window
// that holds it) stays the system's. Each call first checks that the window still exists; once
// disconnected, every call fails as a call on a disconnected object does.
class AccessibleObject final : public IAccessible {
public:
    // A new object holding one reference, or nullptr where the system gives the window no standard
    // object.
    static AccessibleObject *create(HWND window, AccessibleFacts facts);

    // The window is going: lets go of the standard object and cuts off every client, in this
    // process and in others.
    void disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: no type information; clients use the IAccessible methods themselves.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT *child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    AccessibleObject(HWND window, IAccessible *standard, AccessibleFacts facts);
    ~AccessibleObject();

    // The standard object while the window exists; nullptr once it is gone.
    IAccessible *standard() const;

    LONG references_ = 1;
    HWND window_;
    IAccessible *standard_;
    AccessibleFacts facts_;
};

// The interface identifiers the objects answer to, defined here rather than taken from MinGW-w64's
// libraries: linked against its liboleacc.a, IID_IAccessible is the bytes of an import thunk, for
// which oleacc answers E_NOINTERFACE, and libuuid would bring hundreds of others along.
extern const IID accessibleInterface;
extern const IID unknownInterface;
extern const IID dispatchInterface;
