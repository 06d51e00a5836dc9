#include "tlabel.h"

#include <commctrl.h>

namespace phonatlas::win32 {

TLabel::~TLabel() {
    if (handle_) {
        RemoveWindowSubclass(handle_, labelProc, 0);
    }
}

void TLabel::attach(HWND handle) {
    handle_ = handle;
    SetWindowSubclass(handle_, labelProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK TLabel::labelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace phonatlas::win32
