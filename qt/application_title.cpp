/*
 * Reduces "/opt/MyTool.x.bin" to "Mytool", and a name that starts with a dot to nothing.
 */
#include "application_title.h"

#include <QFileInfo>

QString applicationTitle(const QString &executablePath) {
    QString title = QFileInfo(executablePath).fileName();
    if (const auto dot = title.indexOf(u'.'); dot >= 0) {
        title.truncate(dot);
    }
    return title.left(1) + title.mid(1).toLower();
}
