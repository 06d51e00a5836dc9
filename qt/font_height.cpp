// SPDX-License-Identifier: MIT
#include "font_height.h"

#include <QFont>
#include <QWidget>

void setFontHeight(QWidget &widget, int pixels) {
    // Starting from the widget's current font keeps its family and weight.
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}
