// SPDX-License-Identifier: MIT
#pragma once

#include "common/form_description.h"

#include <QFont>
#include <QLineEdit>
#include <QWidget>

#include <type_traits>

// A top-level window of fixed size, laid out in the design units and scaled to the screen by the
// scaling rule (common/geometry.h).
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // Makes the window itself from its description: its object name, caption, client size and
    // font, which each control made afterwards shows from the start.
    void create(const phonatlas::form::Window &window);

    // Makes `member`, a control of the window, from its description, after those made before
    // it: its name, place, font, text, pointer, accessible name and description. The order they
    // are made in is also the keyboard order of those with a tab stop.
    template <class Control> void add(const phonatlas::form::Control &control, Control *&member) {
        const QFont font = fontFor(control);
        if constexpr (std::is_base_of_v<QLineEdit, Control>) {
            // QLineEdit lays its text out while it is made, before it has a font of its own, in
            // the application's: made in its own, the box loads no font that it never shows.
            const ApplicationFontScope boxFont(font);
            member = new Control(this);
        } else {
            member = new Control(this);
        }
        setUp(*member, control);
    }

    // Finishes making the window: applies the scaling rule, fits every caption in
    // the client width, puts the window's own title bar above the client area where the window
    // system leaves it to the window, and fixes the window's size.
    void loaded();

    // Adapts the layout to the screen by the scaling rule, at the resolution that the user's
    // scale settings leave to the window beyond Qt's device pixels (screen_scaling.h).
    void applyScalingRule();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    // Raised once, after the whole construction and before the window is first shown.
    void created();

private:
    // The application's font, while it lives, is another.
    class ApplicationFontScope {
    public:
        explicit ApplicationFontScope(const QFont &font);
        ~ApplicationFontScope();
        ApplicationFontScope(const ApplicationFontScope &) = delete;
        ApplicationFontScope &operator=(const ApplicationFontScope &) = delete;

    private:
        const QFont previous_;
    };

    // The font the control shows: its own, else the window's.
    QFont fontFor(const phonatlas::form::Control &control) const;
    void setUp(QWidget &widget, const phonatlas::form::Control &control);

    QString fontFace_;
    QWidget *lastTabStop_ = nullptr;
};
