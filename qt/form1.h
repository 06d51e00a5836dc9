#pragma once

#include "tform.h"
#include "ui_form1.h"

// The main window: the search box with its magnifier above the directory list, and the maker's
// two links below it. Everything it shows and every handler binding comes from form1.ui.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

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
