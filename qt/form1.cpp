#include "form1.h"

#include "directory/dialing_codes.h"
#include "magnifier_images.h"
#include "qt_text.h"
#include "web_links.h"

#include "common/key_release_search.h"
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
    Edit1->setLongestSearchedLength(
        static_cast<int>(ValueListEditor1->Entries().longestEntryLength()));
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
    for (const int row : phonatlas::rowsForKeyRelease(ValueListEditor1->Entries(), boxText)) {
        ValueListEditor1->SelectRow(row);
    }
}

void TForm1::Label2Click() {
    openWebPage(phonatlas::aboutPageAddress());
}

void TForm1::Label3Click() {
    openWebPage(phonatlas::contactPageAddress());
}
