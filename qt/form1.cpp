// SPDX-License-Identifier: MIT
#include "form1.h"

#include "directory/dialing_codes.h"
#include "magnifier_images.h"
#include "qt_text.h"
#include "web_links.h"

#include "common/form_description.h"
#include "common/search.h"
#include "common/texts.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    const phonatlas::Form1Description form = phonatlas::form1Description();
    create(form.window);
    form.forEachControl(*this, [this](const phonatlas::form::Control &control, auto *&member) {
        add(control, member);
    });
    connect(this, &TForm::created, this, &TForm1::FormCreate);
    connect(Edit1, &TEdit::clicked, this, &TForm1::Edit1Click);
    connect(Edit1, &TEdit::keyUp, this, &TForm1::Edit1KeyUp);
    connect(Label2, &TLabel::clicked, this, &TForm1::Label2Click);
    connect(Label3, &TLabel::clicked, this, &TForm1::Label3Click);
    // The picture is drawn from the magnifier's built-in images in every size, so that each
    // screen gets the one that suits it; a form description could hold only one image file.
    Image1->setPicture(magnifierIcon());
    loaded();
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate() {
    ValueListEditor1->AddStrings(phonatlas::entryTexts());
    Edit1->setLongestSearchedLength(
        static_cast<int>(ValueListEditor1->entries().longestEntryLength()));
}

void TForm1::Edit1Click() {
    if (phonatlas::texts::isPlaceholder(Edit1->text().toStdString())) {
        // Unlike clear(), setText starts a new undo history: nothing can bring the placeholder
        // back.
        Edit1->setText(QString());
    }
}

void TForm1::Edit1KeyUp(int, Qt::KeyboardModifiers) {
    const QString text = Edit1->text();
    const std::u16string_view boxText(reinterpret_cast<const char16_t *>(text.utf16()),
                                      static_cast<std::size_t>(text.size()));
    for (const int row : phonatlas::rowsForKeyRelease(ValueListEditor1->entries(), boxText)) {
        ValueListEditor1->SelectRow(row);
    }
}

void TForm1::Label2Click() {
    openWebPage(phonatlas::texts::aboutPageAddress());
}

void TForm1::Label3Click() {
    openWebPage(phonatlas::texts::contactPageAddress());
}
