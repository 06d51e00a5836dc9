#pragma once

#include "search_box/click_tracker.h"

#include <QLabel>

// A one-line text label that sizes itself to its caption and reports clicks.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
public:
    explicit TLabel(QWidget *parent = nullptr);

    void setCaption(const QString &caption);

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
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keepCaptionReadable();

    ClickTracker clicks_;
};
