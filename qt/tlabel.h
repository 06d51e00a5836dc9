// SPDX-License-Identifier: MIT
#pragma once

#include "click_tracker.h"

#include <QColor>
#include <QLabel>

#include <optional>

// A one-line text label that sizes itself to its caption and reports clicks.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    // The caption's colour where it reads on the window's background (see changeEvent).
    void setDesignedColour(const QColor &colour);

    // The layout was made for Tahoma, and the fonts that stand in for it are wider, so that at a
    // larger text size a caption could pass its window's right edge (`right`, in its parent's
    // coordinates) and lose its last letters. Such a caption gets a smaller font, a pixel at a
    // time, until it fits whole.
    void shrinkToFit(int right);

    // Does what a click does, for screen readers and other tools that act for the user.
    void click() { emit clicked(); }

signals:
    // The left button was pressed and released over the label.
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keepCaptionReadable();

    ClickTracker clicks_;
    std::optional<QColor> designedColour_;
};
