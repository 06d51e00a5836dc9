#pragma once

#include "tedit.h"
#include "tlabel.h"
#include "value_list_editor.h"

#include <windows.h>

namespace phonatlas::win32 {

// The picture control: the magnifier drawn unscaled at its top-left corner; takes no focus.
struct TImage {
    HWND Handle = nullptr;
    HICON Picture = nullptr;
};

// The main window. Its controls are created from form1Description(); each event of a control
// calls the handler of that name.
class TForm1 {
public:
    // Creates the window and its controls, hidden, and then runs FormCreate. Throws when the
    // system cannot create them.
    explicit TForm1(HINSTANCE instance);
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;
    ~TForm1();

    HWND Handle() const { return handle_; }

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

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT, WPARAM, LPARAM);
    void createControls();
    void applyLayout(int dpi);
    void deleteFonts();
    void rememberFocus();
    void restoreFocus();

    HINSTANCE instance_;
    HWND handle_ = nullptr;
    HWND focused_ = nullptr; // the control that had the focus when the window was deactivated
    bool minimised_ = false;
    HFONT windowFont_ = nullptr;
    HFONT searchFont_ = nullptr;
    HFONT linkFont_ = nullptr;
};

// The one main window while it exists, as the handlers see it.
extern TForm1 *Form1;

} // namespace phonatlas::win32
