// SPDX-License-Identifier: MIT
#include "form1.h"

#include "application.h"
#include "common/failures.h"
#include "common/form_description.h"
#include "common/geometry.h"
#include "common/search.h"
#include "common/texts.h"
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
    static const auto shellExecute =
        systemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (address && shellExecute) {
        shellExecute(nullptr, L"open", widen(*address).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    }
}

} // namespace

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
    const Form1Description form = form1Description();
    form.forEachControl(
        *this, [this](const form::Control &control, auto &member) { add(control, member); });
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
    openPage(texts::aboutPageAddress());
}

void TForm1::Label3Click() {
    openPage(texts::contactPageAddress());
}

} // namespace phonatlas::win32
