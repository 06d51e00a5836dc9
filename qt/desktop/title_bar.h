// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QAbstractButton;
class QStyleOptionTitleBar;

// The window's own title bar, for window systems that leave the frame to the program: Qt's own
// frame there offers to maximise and resize a window that has one size. It shows the window's
// icon and caption in the style's title bar, offers a close button (and a minimise button, for
// a window that can be minimised), and a drag anywhere else on it moves the window. It spans the
// window's width at every size. Nothing on it takes the keyboard focus, so the window's tab
// order is unchanged.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    enum class Buttons { close, minimiseAndClose };

    TitleBar(QWidget &window, Buttons buttons);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStyleOptionTitleBar titleBarOption() const;

    QAbstractButton *minimiseButton_ = nullptr; // absent for a window that cannot be minimised
    QAbstractButton *closeButton_;
};

// Whether the window system leaves the title bar to the program: Wayland does, unless the user
// has turned client-side frames off for Qt programs (QT_WAYLAND_DISABLE_WINDOWDECORATION).
bool windowSystemLeavesTitleBarToWindow();

// Puts a title bar above the window's client area and asks the window system for no frame of
// its own; the window keeps its type (a dialog stays a dialog of its parent). The controls keep
// their places in the client area, which moves down by the bar's height, and the window grows by
// as much: a window with a layout keeps that room free at the top of its layout. To be called
// before the window is first shown, and after anything that makes the window's layout anew.
void addTitleBar(QWidget &window);
