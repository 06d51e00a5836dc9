// SPDX-License-Identifier: MIT
#include "accessible_window.h"

#include "application.h"
#include "system_library.h"

#include <utility>

namespace phonatlas::win32 {

AccessibleWindow::~AccessibleWindow() {
    release();
    if (window_) {
        RemoveWindowSubclass(window_, subclassProc, 0);
    }
}

void AccessibleWindow::attach(HWND window, AccessibleFacts facts) {
    window_ = window;
    facts_ = std::move(facts);
    SetWindowSubclass(window_, subclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void AccessibleWindow::release() {
    if (object_) {
        object_->disconnect();
        object_->Release();
        object_ = nullptr;
    }
}

const SUBCLASSPROC AccessibleWindow::subclassProc =
    guardedSubclassProc<AccessibleWindow, &AccessibleWindow::handleMessage>;

LRESULT AccessibleWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETOBJECT:
        // The object identifier is a 32-bit value, whatever the width of lParam.
        if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
            if (!object_) {
                object_ = AccessibleObject::create(window, facts_);
            }
            static const auto lresultFromObject =
                systemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
            if (object_ && lresultFromObject) {
                return lresultFromObject(accessibleInterface, wParam,
                                         static_cast<IAccessible *>(object_));
            }
        }
        break;
    case WM_NCDESTROY:
        release();
        RemoveWindowSubclass(window, subclassProc, 0);
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace phonatlas::win32
