#include "form1.h"

#include "application.h"
#include "common/key_release_search.h"
#include "common/layout.h"
#include "common/texts.h"
#include "common/web_pages.h"
#include "directory/dialing_codes.h"
#include "form1_description.h"
#include "wide_text.h"

#include <shellapi.h>

namespace phonatlas::win32 {

TForm1 *Form1 = nullptr;

namespace {

void openPage(const std::optional<std::string> &address) {
    if (address) {
        ShellExecuteW(nullptr, L"open", widen(*address).c_str(), nullptr, nullptr,
                      SW_SHOWMAXIMIZED);
    }
}

} // namespace

TForm1::TForm1(HINSTANCE instance)
    : TForm(instance, L"TForm1", layout::clientWidth, layout::clientHeight) {
    Form1 = this;
    try {
        create(form1Description(), widen(texts::caption));
    } catch (...) {
        Form1 = nullptr;
        throw;
    }
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    destroy();
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::attachControl(const ControlDescription &control, HWND created) {
    switch (control.id) {
    case valueListEditor1Id:
        ValueListEditor1.attach(created, layout::rowHeight, layout::nameColumnWidth);
        break;
    case edit1Id:
        Edit1.attach(created);
        Edit1.OnClick = [this] {
            Edit1Click();
        };
        Edit1.OnKeyUp = [this] {
            Edit1KeyUp();
        };
        break;
    case image1Id:
        Image1.attach(created, instance(), control.accessibleName);
        break;
    case label2Id:
        Label2.attach(created, control.accessibleDescription);
        Label2.OnClick = [this] {
            Label2Click();
        };
        break;
    case label3Id:
        Label3.attach(created, control.accessibleDescription);
        Label3.OnClick = [this] {
            Label3Click();
        };
        break;
    default:
        break;
    }
}

TControl *TForm1::controlWithId(int id) {
    switch (id) {
    case valueListEditor1Id:
        return &ValueListEditor1;
    case edit1Id:
        return &Edit1;
    case image1Id:
        return &Image1;
    case label2Id:
        return &Label2;
    case label3Id:
        return &Label3;
    default:
        return nullptr;
    }
}

void TForm1::FormCreate() {
    ValueListEditor1.AddStrings(entryTexts());
}

void TForm1::Edit1Click() {
    if (texts::isPlaceholder(narrow(Edit1.Text()))) {
        Edit1.SetText(L"");
    }
}

void TForm1::Edit1KeyUp() {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");
    const EntryStore &entries = ValueListEditor1.Entries();
    const std::wstring searched = Edit1.TextStart(searchedLength(entries));
    const std::u16string_view boxText(reinterpret_cast<const char16_t *>(searched.data()),
                                      searched.size());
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
