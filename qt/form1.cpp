#include "form1.h"

#include "directory/code_search.h"
#include "directory/dialing_codes.h"
#include "magnifier_images.h"
#include "qt_text.h"
#include "web_links.h"

#include "common/search_rows.h"
#include "common/texts.h"
#include "common/web_pages.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
    setWindowTitle(qtText(phonatlas::texts::caption));
    Edit1->setText(qtText(phonatlas::texts::placeholder));
    Label2->setCaption(qtText(phonatlas::texts::creditCaption()));
    Label3->setCaption(qtText(phonatlas::texts::contactCaption()));
    ValueListEditor1->setAccessibleName(qtText(phonatlas::texts::listName));
    Edit1->setAccessibleName(qtText(phonatlas::texts::searchBoxName));
    Image1->setAccessibleName(qtText(phonatlas::texts::pictureName));
    Label2->setAccessibleDescription(qtText(phonatlas::texts::creditLinkDescription));
    Label3->setAccessibleDescription(qtText(phonatlas::texts::contactLinkDescription));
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
    Edit1->setLongestSearchedText(
        static_cast<int>(phonatlas::longestEntryLength(ValueListEditor1->Strings())));
}

void TForm1::Edit1Click() {
    if (phonatlas::texts::isPlaceholder(Edit1->text().toStdString())) {
        // Unlike clear(), setText starts a new undo history: nothing can bring the placeholder
        // back.
        Edit1->setText(QString());
    }
}

void TForm1::Edit1KeyUp(int, Qt::KeyboardModifiers) {
    // A text longer than every entry matches nothing, however long: only as much of it is
    // converted as tells that, so that a key in a box of thousands of characters costs no more
    // than one in a short one. The longest entry was measured once, when the list was filled.
    const QString searched = Edit1->text().left(Edit1->longestSearchedText() + 1);
    const auto match = phonatlas::findEntries(ValueListEditor1->Strings(), searched.toStdString());
    for (const int row : phonatlas::rowsToSelect(match)) {
        ValueListEditor1->SelectRow(row);
    }
}

void TForm1::Label2Click() {
    openWebPage(phonatlas::aboutPageAddress());
}

void TForm1::Label3Click() {
    openWebPage(phonatlas::contactPageAddress());
}
