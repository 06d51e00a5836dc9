// SPDX-License-Identifier: MIT
#pragma once

#include "tedit.h"
#include "tform.h"
#include "timage.h"
#include "tlabel.h"
#include "value_list_editor.h"

// The main window: the search box with its magnifier above the directory list, and the maker's
// two links below it, made from form1Description() (common/form_description.h).
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    TValueListEditor *ValueListEditor1 = nullptr;
    TEdit *Edit1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;

public slots:
    // Fills the directory list with the whole dialing-code table, in table order.
    void FormCreate();
    // Clears the search box when it still shows its placeholder.
    void Edit1Click();
    // Every key release in the search box runs the code search on its text.
    void Edit1KeyUp(int key, Qt::KeyboardModifiers shift);
    void Label2Click();
    void Label3Click();
};

// The one main window, set while it is created and valid in every handler.
extern TForm1 *Form1;
