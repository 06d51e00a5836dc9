// SPDX-License-Identifier: MIT
#include "accessible_object.h"

#include "system_library.h"
#include "wide_text.h"

#include <utility>

namespace phonatlas::win32 {

const IID accessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
const IID unknownInterface = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID dispatchInterface = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

bool isSelf(const VARIANT &child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A text the facts give, as a client receives it; an empty one tells that there is none.
HRESULT giveText(const std::wstring &text, BSTR *out) {
    *out = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    static const auto allocate =
        systemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    if (!allocate) {
        return E_FAIL;
    }
    *out = allocate(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

AccessibleObject *AccessibleObject::create(HWND window, AccessibleFacts facts) {
    static const auto createStandard = systemFunction<decltype(CreateStdAccessibleObject)>(
        L"oleacc.dll", "CreateStdAccessibleObject");
    IAccessible *standard = nullptr;
    if (!createStandard ||
        FAILED(createStandard(window, OBJID_CLIENT, accessibleInterface,
                              reinterpret_cast<void **>(&standard))) ||
        !standard) {
        return nullptr;
    }
    return new AccessibleObject(window, standard, std::move(facts));
}

AccessibleObject::AccessibleObject(HWND window, IAccessible *standard, AccessibleFacts facts)
    : window_(window), standard_(standard), facts_(std::move(facts)) {}

AccessibleObject::~AccessibleObject() {
    if (standard_) {
        standard_->Release();
    }
}

void AccessibleObject::disconnect() {
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
    window_ = nullptr;
    facts_ = {};
    CoDisconnectObject(static_cast<IAccessible *>(this), 0);
}

IAccessible *AccessibleObject::standard() const {
    return standard_ && IsWindow(window_) ? standard_ : nullptr;
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void **object) {
    if (!object) {
        return E_POINTER;
    }
    if (IsEqualIID(id, unknownInterface) || IsEqualIID(id, dispatchInterface) ||
        IsEqualIID(id, accessibleInterface)) {
        *object = static_cast<IAccessible *>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT *count) {
    if (!count) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo **info) {
    if (info) {
        *info = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                 UINT *) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accParent(IDispatch **parent) {
    IAccessible *system = standard();
    return system ? system->get_accParent(parent) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accChildCount(LONG *count) {
    IAccessible *system = standard();
    return system ? system->get_accChildCount(count) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch **object) {
    IAccessible *system = standard();
    return system ? system->get_accChild(child, object) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR *name) {
    IAccessible *system = standard();
    if (!system) {
        return RPC_E_DISCONNECTED;
    }
    if (isSelf(child) && (facts_.namedByText || !facts_.name.empty())) {
        if (!name) {
            return E_POINTER;
        }
        try {
            return giveText(facts_.namedByText ? windowText(window_) : facts_.name, name);
        } catch (...) {
            return E_OUTOFMEMORY; // nothing thrown may cross into the caller's code
        }
    }
    return system->get_accName(child, name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR *value) {
    IAccessible *system = standard();
    return system ? system->get_accValue(child, value) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR *description) {
    IAccessible *system = standard();
    if (!system) {
        return RPC_E_DISCONNECTED;
    }
    if (isSelf(child) && !facts_.description.empty()) {
        return description ? giveText(facts_.description, description) : E_POINTER;
    }
    return system->get_accDescription(child, description);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT *role) {
    IAccessible *system = standard();
    if (!system) {
        return RPC_E_DISCONNECTED;
    }
    if (isSelf(child) && facts_.role) {
        if (!role) {
            return E_POINTER;
        }
        role->vt = VT_I4;
        role->lVal = facts_.role;
        return S_OK;
    }
    return system->get_accRole(child, role);
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT *state) {
    IAccessible *system = standard();
    if (!system) {
        return RPC_E_DISCONNECTED;
    }
    const HRESULT result = system->get_accState(child, state);
    if (SUCCEEDED(result) && isSelf(child) && state && state->vt == VT_I4) {
        state->lVal = (state->lVal & ~facts_.removedStates) | facts_.addedStates;
    }
    return result;
}

HRESULT AccessibleObject::get_accHelp(VARIANT child, BSTR *help) {
    IAccessible *system = standard();
    return system ? system->get_accHelp(child, help) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) {
    IAccessible *system = standard();
    return system ? system->get_accHelpTopic(file, child, topic) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) {
    IAccessible *system = standard();
    return system ? system->get_accKeyboardShortcut(child, shortcut) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accFocus(VARIANT *focus) {
    IAccessible *system = standard();
    return system ? system->get_accFocus(focus) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accSelection(VARIANT *selection) {
    IAccessible *system = standard();
    return system ? system->get_accSelection(selection) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR *action) {
    IAccessible *system = standard();
    if (!system) {
        return RPC_E_DISCONNECTED;
    }
    if (isSelf(child) && !facts_.clickAction.empty()) {
        return action ? giveText(facts_.clickAction, action) : E_POINTER;
    }
    return system->get_accDefaultAction(child, action);
}

HRESULT AccessibleObject::accSelect(LONG flags, VARIANT child) {
    IAccessible *system = standard();
    return system ? system->accSelect(flags, child) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                      VARIANT child) {
    IAccessible *system = standard();
    return system ? system->accLocation(left, top, width, height, child) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::accNavigate(LONG direction, VARIANT start, VARIANT *end) {
    IAccessible *system = standard();
    return system ? system->accNavigate(direction, start, end) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::accHitTest(LONG left, LONG top, VARIANT *child) {
    IAccessible *system = standard();
    return system ? system->accHitTest(left, top, child) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
    IAccessible *system = standard();
    if (!system) {
        return RPC_E_DISCONNECTED;
    }
    if (isSelf(child) && !facts_.clickAction.empty()) {
        // Posted, so that the click runs from the message loop as a real one does, and the screen
        // reader's request returns at once.
        return PostMessageW(GetParent(window_), WM_COMMAND,
                            MAKEWPARAM(GetDlgCtrlID(window_), STN_CLICKED),
                            reinterpret_cast<LPARAM>(window_))
                   ? S_OK
                   : E_FAIL;
    }
    return system->accDoDefaultAction(child);
}

HRESULT AccessibleObject::put_accName(VARIANT child, BSTR name) {
    IAccessible *system = standard();
    return system ? system->put_accName(child, name) : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::put_accValue(VARIANT child, BSTR value) {
    IAccessible *system = standard();
    return system ? system->put_accValue(child, value) : RPC_E_DISCONNECTED;
}

} // namespace phonatlas::win32
