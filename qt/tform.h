#pragma once

#include <QWidget>

// A top-level window of fixed size, laid out in pixels at 96 pixels per inch for a window font
// whose text is 13 pixels high.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // Finishes reading the form description: applies the scaling rule, fits every caption in
    // the client width, puts the window's own title bar above the client area where the window
    // system leaves it to the window, and fixes the window's size.
    void loaded();

    // Adapts the layout to the screen: at another logical resolution, or where the user's scale
    // factor leaves a fraction to the window (screen_scaling.h), the window's font height is
    // scaled first; then, when text in the window's font is not 13 pixels high, every control's
    // position and size, every font of a control's own and the client size are scaled by the
    // measured height over 13.
    void applyScalingRule();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    // Raised once, after the whole construction and before the window is first shown.
    void created();
};
