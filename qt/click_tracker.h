// SPDX-License-Identifier: MIT
#pragma once

#include <QMouseEvent>
#include <QWidget>

// Tells a click from a widget's mouse events: the left button pressed and then released, both
// inside the widget. A press inside that is released outside is no click.
class ClickTracker {
public:
    void press(const QMouseEvent &event) {
        if (event.button() == Qt::LeftButton) {
            pressedInside_ = true;
        }
    }

    bool isClick(const QMouseEvent &release, const QWidget &widget) {
        if (release.button() != Qt::LeftButton) {
            return false;
        }
        const bool wasPressedInside = pressedInside_;
        pressedInside_ = false;
        return wasPressedInside && widget.rect().contains(release.position().toPoint());
    }

private:
    bool pressedInside_ = false;
};
