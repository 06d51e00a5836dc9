// SPDX-License-Identifier: MIT
#include "native_controls.h"

#include <commctrl.h>

NativeControl nativeControlFor(ControlKind kind, bool tabStop) {
    const DWORD child = WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0);
    switch (kind) {
    case ControlKind::valueList:
        // Owner-drawn rows from the list's own store, one selected row, a title row that sorts
        // nothing.
        return {WC_LISTVIEWW,
                child | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                    LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | LVS_OWNERDATA,
                0};
    case ControlKind::edit:
        return {WC_EDITW, child | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
    case ControlKind::image:
        return {WC_STATICW, child | SS_OWNERDRAW, 0};
    case ControlKind::label:
        // Reports clicks; its caption is drawn by the program, every character as written.
        return {WC_STATICW, child | SS_NOTIFY | SS_OWNERDRAW, 0};
    }
    return {WC_STATICW, child, 0};
}
