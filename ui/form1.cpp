/*
 * Connects the form's events to the directory: creation fills the list with one string per entry,
 * a key released in the search box searches that list, and the two labels open web pages. Form1
 * points to the current form.
 */
#include "form1.h"

#include "code_search.h"
#include "dialing_codes.h"
#include "magnifier_icon.h"
#include "web_links.h"

TForm1 *Form1 = nullptr;

namespace {
const QString placeholder = QStringLiteral("Search...");
}

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    // Has to run first, as it creates the widgets used below.
    setupUi(this);
    // A form description holds one image per picture; the magnifier comes in several sizes.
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
    for (int i = 0; i < phonatlas::entryCount; ++i) {
        ValueListEditor1->addString(phonatlas::entryText(i));
    }
}

void TForm1::Edit1Click() {
    if (Edit1->text() == placeholder) {
        Edit1->clear();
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
