// SPDX-License-Identifier: MIT
#pragma once

#include "common/failures.h"
#include "common/form_description.h"
#include "qt_text.h"

#include <QWidget>

#include <string>
#include <string_view>

// A top-level window of fixed size, laid out in pixels at 96 pixels per inch for a window font
// whose text is 13 pixels high.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // Makes the window from its description: its caption, client size and font, and its
    // controls, each with its name, place, font, text, pointer, accessible name and
    // description, in the description's order, which is also the keyboard order.
    void create(const phonatlas::form::Form &description);

    // The control of that name that create() made, as the kind of control it is; throws where
    // there is none.
    template <class Control> Control *control(std::string_view name) const {
        auto *found = findChild<Control *>(qtText(name), Qt::FindDirectChildrenOnly);
        if (!found) {
            throw Exception("The window has no control named " + std::string(name));
        }
        return found;
    }

    // Finishes making the window: applies the scaling rule, fits every caption in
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
