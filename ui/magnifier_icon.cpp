/*
 * Builds one icon from three images, so size 16 loads :/icons/magnifier-16.png.
 */
#include "magnifier_icon.h"

QIcon magnifierIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/magnifier-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
