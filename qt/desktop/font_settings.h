#pragma once

class QEvent;
class QWidget;

// The form description gives a control's font as a face and style, and its height in pixels and
// its colour as two settings of their own, "fontHeight" and "fontColor", since a Qt Designer
// font holds neither.
//
// Applies the setting that `event` reports as just set on `widget`, if it is one of the two. Run
// at that moment rather than after the whole description is read, a control created afterwards
// inherits the window's final font, and no text is laid out in a font that is never drawn.
void applyFontSetting(QWidget &widget, const QEvent &event);

// Gives the widget's font the given height in pixels.
void setFontHeight(QWidget &widget, int pixels);
