// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives the widget's font the given height in pixels.
void setFontHeight(QWidget &widget, int pixels);
