#pragma once

#include <QWidget>

// A control with metrics of its own besides position, size and font (row heights, column
// widths), which scale together with the window.
class ScalableControl {
public:
    virtual void changeScale(int multiplier, int divider) = 0;

protected:
    ~ScalableControl() = default;
};

// value * multiplier / divider, rounded to the nearest integer (halves away from zero).
int scaled(int value, int multiplier, int divider);

// A top-level window of fixed size, laid out in pixels at 96 pixels per inch for a window font
// whose text is 13 pixels high.
class TForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int designPixelsPerInch = 96;
    static constexpr int designTextHeight = 13;

    explicit TForm(QWidget *parent = nullptr);

    // Finishes reading the form description: applies the scaling rule, fits every caption in
    // the client width and fixes the client size.
    void loaded();

    // Adapts the layout to the screen: at another logical resolution the window's font height is
    // scaled first; then, when text in the window's font is not 13 pixels high, every control's
    // position and size, every font of a control's own and the client size are scaled by the
    // measured height over 13.
    void applyScalingRule();

protected:
    bool event(QEvent *event) override;

signals:
    // Raised once, after the whole construction and before the window is first shown.
    void created();
};
