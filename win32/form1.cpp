// SPDX-License-Identifier: MIT
#include "form1.h"

#include "application.h"
#include "common/failures.h"
#include "common/form_description.h"
#include "common/geometry.h"
#include "common/search.h"
#include "common/texts.h"
#include "directory/dialing_codes.h"
#include "web_links.h"
#include "wide_text.h"

#include <string>
#include <string_view>
#include <utility>

TForm1 *Form1 = nullptr;

TForm1::TForm1(HINSTANCE instance) : TForm(instance) {
    Edit1.OnClick = [this] {
        Edit1Click();
    };
    Edit1.OnKeyUp = [this] {
        Edit1KeyUp();
    };
    Label2.OnClick = [this] {
        Label2Click();
    };
    Label3.OnClick = [this] {
        Label3Click();
    };
    const phonatlas::Form1Description form = phonatlas::form1Description();
    form.forEachControl(*this, [this](const phonatlas::form::Control &control, auto &member) {
        add(control, member);
    });
    Form1 = this;
    try {
        create(form.window);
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

void TForm1::FormCreate() {
    ValueListEditor1.AddStrings(phonatlas::entryTexts());
}

void TForm1::Edit1Click() {
    if (phonatlas::texts::isPlaceholder(narrow(Edit1.Text()))) {
        Edit1.SetText(L"");
    }
}

void TForm1::Edit1KeyUp() {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");
    const phonatlas::EntryStore &entries = ValueListEditor1.entries();
    const std::wstring searched = Edit1.textStart(phonatlas::searchedLength(entries));
    const std::u16string_view boxText(reinterpret_cast<const char16_t *>(searched.data()),
                                      searched.size());
    for (const int row : phonatlas::rowsForKeyRelease(entries, boxText)) {
        ValueListEditor1.SelectRow(row);
    }
}

void TForm1::Label2Click() {
    openWebPage(phonatlas::texts::aboutPageAddress());
}

void TForm1::Label3Click() {
    openWebPage(phonatlas::texts::contactPageAddress());
}
