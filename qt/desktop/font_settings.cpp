/*
 * Applies a font height or text colour that reaches a widget as a dynamic property. Each is
 * written into a copy of the widget's font or palette, which is then set back, so the other
 * attributes stay.
 */
#include "font_settings.h"

#include <QColor>
#include <QDynamicPropertyChangeEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

void applyFontSetting(QWidget &widget, const QEvent &event) {
    if (event.type() != QEvent::DynamicPropertyChange) {
        return;
    }
    const QByteArray &name = static_cast<const QDynamicPropertyChangeEvent &>(event).propertyName();
    const QVariant value = widget.property(name.constData());
    if (!value.isValid()) {
        return; // the setting was removed: the font stays as it is
    }
    if (name == "fontHeight") {
        setFontHeight(widget, value.toInt());
    } else if (name == "fontColor") {
        QPalette palette = widget.palette();
        // Labels draw with WindowText and entry fields with Text, so both roles get the colour.
        palette.setColor(QPalette::WindowText, value.value<QColor>());
        palette.setColor(QPalette::Text, value.value<QColor>());
        widget.setPalette(palette);
    }
}

void setFontHeight(QWidget &widget, int pixels) {
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}
