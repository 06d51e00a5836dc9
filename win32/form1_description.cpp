/*
 * Builds afresh, on each call, the table of the main window's five child controls: window class,
 * styles, place, caption, font role and screen reader texts.
 */
#include "form1_description.h"

#include "common/texts.h"

#include <commctrl.h>

namespace phonatlas::win32 {

std::array<ControlDescription, 5> form1Description() {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    // SS_NOTIFY makes the two links report clicks, which a static control otherwise does not, and
    // SS_NOPREFIX shows an & as written. With LVS_OWNERDATA the list stores no row texts and asks
    // its parent for them.
    return {{
        {valueListEditor1Id, WC_LISTVIEWW,
         child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
             LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | LVS_OWNERDATA,
         0, layout::valueListEditor1, "", FontRole::window, std::string(texts::listName)},
        {edit1Id, WC_EDITW, child | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE,
         layout::edit1, std::string(texts::placeholder), FontRole::search,
         std::string(texts::searchBoxName)},
        {image1Id, WC_STATICW, child | SS_OWNERDRAW, 0, layout::image1, "", FontRole::window,
         std::string(texts::pictureName)},
        {label2Id, WC_STATICW, child | SS_NOTIFY | SS_LEFT | SS_NOPREFIX, 0, layout::label2,
         texts::creditCaption(), FontRole::link, "", std::string(texts::creditLinkDescription)},
        {label3Id, WC_STATICW, child | SS_NOTIFY | SS_LEFT | SS_NOPREFIX, 0, layout::label3,
         texts::contactCaption(), FontRole::link, "", std::string(texts::contactLinkDescription)},
    }};
}

} // namespace phonatlas::win32
