// SPDX-License-Identifier: MIT
#include "row_announcer.h"

#include <oleacc.h>

#include <string>
#include <utility>

namespace {

// Windows 8 and later; older systems raise it to whoever listens, as any other event number.
constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

// Defined here, as the identifiers of MinGW-w64's liboleacc.a are import thunks (see
// accessible_object.h).
const CLSID propertyServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
const IID propertyServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// LiveSetting_Property_GUID: UI Automation's live setting, as an annotated property.
const GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG politeLiveSetting = 1;

// UI Automation (Windows 8 and later) reads a live region only from an element whose live setting
// says so; MSAA screen readers follow the event alone. Where the system cannot annotate (Windows 7
// lacks the setting, Wine the annotation), the event still goes out.
void markAsLiveRegion(HWND window) {
    IAccPropServices *services = nullptr;
    if (FAILED(CoCreateInstance(propertyServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                propertyServicesInterface, reinterpret_cast<void **>(&services))) ||
        !services) {
        return;
    }
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = politeLiveSetting;
    services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          liveSettingProperty, polite);
    services->Release();
}

} // namespace

void RowAnnouncer::create(HWND window) {
    handle_ = CreateWindowExW(
        0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
    if (!handle_) {
        return;
    }
    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_STATICTEXT;
    facts.namedByText = true; // "Bosnia & Herzegovina +387"
    accessible_.attach(handle_, std::move(facts));
    markAsLiveRegion(handle_);
}

void RowAnnouncer::announce(HWND window, std::wstring_view text) {
    if (!handle_ || !IsWindow(handle_)) {
        create(window);
    }
    if (!handle_) {
        return; // nothing to announce with; the row is selected all the same
    }
    SetWindowTextW(handle_, std::wstring(text).c_str());
    NotifyWinEvent(liveRegionChanged, handle_, OBJID_CLIENT, CHILDID_SELF);
}
