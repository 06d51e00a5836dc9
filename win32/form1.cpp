// SPDX-License-Identifier: MIT
#include "form1.h"

#include "application.h"
#include "common/exceptions.h"
#include "common/form1_description.h"
#include "common/key_release_search.h"
#include "common/layout.h"
#include "common/texts.h"
#include "common/web_pages.h"
#include "directory/dialing_codes.h"
#include "system_library.h"
#include "wide_text.h"

#include <shellapi.h>

#include <string>
#include <string_view>
#include <utility>

namespace phonatlas::win32 {

TForm1 *Form1 = nullptr;

namespace {

void openPage(const std::optional<std::string> &address) {
    // Looked up once, at the first call, and kept for later ones; without the function or an
    // address, the click does nothing.
    static const auto shellExecute =
        systemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (address && shellExecute) {
        shellExecute(nullptr, L"open", widen(*address).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    }
}

} // namespace

TForm1::TForm1(HINSTANCE instance) : TForm(instance, form1Description()) {
    // Set before create(), so that code running during creation already finds the form here.
    Form1 = this;
    try {
        create();
    } catch (...) {
        // When a constructor throws, its own class's destructor does not run, so ~TForm1 would not
        // clear the pointer and it would dangle.
        Form1 = nullptr;
        throw;
    }
    // Guarded, so a failure to fill the list goes to HandleException and the window stays.
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    // Called while the control members still exist: they are destroyed after this body and before
    // TForm's own destructor.
    destroy();
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

TControl *TForm1::memberFor(const form::Control &control) {
    const std::pair<std::string_view, TControl *> members[] = {
        {"ValueListEditor1", &ValueListEditor1},
        {"Edit1", &Edit1},
        {"Image1", &Image1},
        {"Label2", &Label2},
        {"Label3", &Label3},
    };
    for (const auto &[name, member] : members) {
        if (name == control.name) {
            return member;
        }
    }
    throw Exception("The main window has no control named " + std::string(control.name));
}

// A name with no branch here is passed over without an error, whereas memberFor throws for one.
void TForm1::attachControl(const form::Control &control, HWND created) {
    const std::string_view name = control.name;
    if (name == "ValueListEditor1") {
        ValueListEditor1.attach(created, layout::rowHeight, layout::nameColumnWidth);
    } else if (name == "Edit1") {
        Edit1.attach(created);
        Edit1.OnClick = [this] {
            Edit1Click();
        };
        Edit1.OnKeyUp = [this] {
            Edit1KeyUp();
        };
    } else if (name == "Image1") {
        Image1.attach(created, instance(), control.accessibleName);
    } else if (name == "Label2") {
        Label2.attach(created, control);
        Label2.OnClick = [this] {
            Label2Click();
        };
    } else if (name == "Label3") {
        Label3.attach(created, control);
        Label3.OnClick = [this] {
            Label3Click();
        };
    }
}

void TForm1::FormCreate() {
    ValueListEditor1.AddStrings(entryTexts());
}

void TForm1::Edit1Click() {
    // Only the placeholder is cleared, so a click leaves text that the user has typed alone.
    if (texts::isPlaceholder(narrow(Edit1.Text()))) {
        Edit1.SetText(L"");
    }
}

void TForm1::Edit1KeyUp() {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");
    const EntryStore &entries = ValueListEditor1.Entries();
    // Asks for no more of the box's text than searchedLength gives for these entries. boxText
    // points into this string without copying it, so the string has to outlive the search below.
    const std::wstring searched = Edit1.TextStart(searchedLength(entries));
    const std::u16string_view boxText(reinterpret_cast<const char16_t *>(searched.data()),
                                      searched.size());
    // Rows are selected one after another in the order returned; an empty result leaves the
    // selection as it was.
    for (const int row : rowsForKeyRelease(entries, boxText)) {
        ValueListEditor1.SelectRow(row);
    }
}

void TForm1::Label2Click() {
    openPage(aboutPageAddress());
}

void TForm1::Label3Click() {
    openPage(contactPageAddress());
}

} // namespace phonatlas::win32
