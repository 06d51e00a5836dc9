#pragma once

#include "click_tracker.h"

#include <QLineEdit>

// A one-line edit box without a length limit that also reports clicks and key releases, and
// whose height follows its font: the font's line height plus 8 pixels.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

signals:
    // The left button was pressed and released inside the box.
    void clicked();
    // A key was released while the box had the focus; of a held key only the final release.
    void keyUp(int key, Qt::KeyboardModifiers shift);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    ClickTracker clicks_;
};
