#include "form1.h"

#include "code_search.h"
#include "dialing_codes.h"
#include "magnifier_images.h"
#include "web_links.h"

#include <array>
#include <string_view>

TForm1 *Form1 = nullptr;

namespace {
const QString placeholder = QStringLiteral("Search...");
}

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
    // The picture is drawn from the magnifier's built-in images in every size, so that each
    // screen gets the one that suits it; a form description could hold only one image file.
    Image1->setPicture(magnifierIcon());
    ValueListEditor1->setSearchBox(Edit1);
    loaded();
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate() {
    std::array<std::string_view, phonatlas::entryCount> entries;
    for (int i = 0; i < phonatlas::entryCount; ++i) {
        entries[static_cast<std::size_t>(i)] = phonatlas::entryText(i);
    }
    ValueListEditor1->addStrings(entries);
}

void TForm1::Edit1Click() {
    if (Edit1->text() == placeholder) {
        // Unlike clear(), setText starts a new undo history: nothing can bring the placeholder
        // back.
        Edit1->setText(QString());
    }
}

void TForm1::Edit1KeyUp(int, Qt::KeyboardModifiers) {
    phonatlas::codeSearch(*ValueListEditor1);
}

void TForm1::Label2Click() {
    openWebPage(aboutPageUrl());
}

void TForm1::Label3Click() {
    openWebPage(contactPageUrl());
}
