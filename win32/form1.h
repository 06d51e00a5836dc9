// SPDX-License-Identifier: MIT
#pragma once

#include "tedit.h"
#include "tform.h"
#include "timage.h"
#include "tlabel.h"
#include "value_list_editor.h"

#include <windows.h>

// The main window: the search box with its magnifier above the directory list, and the maker's
// two links below it. Its controls are made from form1Description() (common/form_description.h);
// each event of a control calls the handler of that name.
class TForm1 : public TForm {
public:
    // Creates the window and its controls, hidden, and then runs FormCreate. Throws when the
    // system cannot create them.
    explicit TForm1(HINSTANCE instance);
    ~TForm1() override;

    TValueListEditor ValueListEditor1;
    TEdit Edit1;
    TImage Image1;
    TLabel Label2;
    TLabel Label3;

    void FormCreate();
    void Edit1Click();
    void Edit1KeyUp();
    void Label2Click();
    void Label3Click();
};

// The one main window while it exists, as the handlers see it.
extern TForm1 *Form1;
