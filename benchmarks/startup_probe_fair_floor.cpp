// SPDX-License-Identifier: MIT
// The fair floor for the main window: one plain widget of the main window's size that draws the
// texts the window shows at start, in the same fonts, at about the same places, and nothing
// else: the search box's text in its bold font, the two column titles and the rows in view in
// the window's font, the two links underlined in navy. It pays for Qt, the platform plugin, the
// font system and the window's own texts and fonts; what the main window costs above this is its
// controls. It ends at its first paint, as the other probes do. Its size is WIDTHxHEIGHT when
// given (startup.py passes the main window's actual size), else the main window's design size.

#include "quit_on_first_paint.h"

#include "common/layout.h"
#include "common/texts.h"
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

#include <QApplication>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <string_view>

namespace {

namespace layout = phonatlas::layout;

QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The window's face at a height, shaped as the window shapes its texts.
QFont windowFont(int height) {
    QFont font(qtText(layout::fontFace));
    font.setPixelSize(height);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

class WindowTexts : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        QFont box = windowFont(layout::searchFontHeight);
        box.setBold(true);
        painter.setFont(box);
        const layout::Rect &edit = layout::edit1;
        painter.drawText(QRect(edit.left + 4, edit.top, edit.width - 8, edit.height),
                         Qt::AlignVCenter, qtText(phonatlas::texts::placeholder));

        // The title row, then a row for each entry in view.
        painter.setFont(windowFont(layout::windowFontHeight));
        const layout::Rect &list = layout::valueListEditor1;
        const int nameLeft = list.left + 1 + layout::cellTextMargin;
        const int valueLeft = nameLeft + layout::nameColumnWidth + layout::gridLineWidth;
        const auto drawRow = [&](int top, const QString &name, const QString &value) {
            painter.drawText(QRect(nameLeft, top, layout::nameColumnWidth, layout::rowHeight),
                             Qt::AlignVCenter, name);
            painter.drawText(
                QRect(valueLeft, top, list.left + list.width - valueLeft, layout::rowHeight),
                Qt::AlignVCenter, value);
        };
        int top = list.top + 1;
        drawRow(top, qtText(phonatlas::texts::nameTitle), qtText(phonatlas::texts::valueTitle));
        for (int index = 0; (top += layout::rowHeight) < list.top + list.height; ++index) {
            const std::string_view entry = phonatlas::entryText(index);
            drawRow(top, qtText(phonatlas::windows1252ToUtf8(phonatlas::entryName(entry))),
                    qtText(phonatlas::windows1252ToUtf8(phonatlas::entryValue(entry))));
        }

        QFont link = windowFont(layout::linkFontHeight);
        link.setUnderline(true);
        painter.setFont(link);
        painter.setPen(QColor::fromRgb(layout::linkColour));
        painter.drawText(layout::label2.left, layout::label2.top + layout::label2.height,
                         qtText(phonatlas::texts::creditCaption()));
        painter.drawText(layout::label3.left, layout::label3.top + layout::label3.height,
                         qtText(phonatlas::texts::contactCaption()));
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    int width = layout::clientWidth;
    int height = layout::clientHeight;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    WindowTexts window;
    window.setFixedSize(width, height);
    quitOnFirstPaint(window);
    window.show();
    application.exec();
    return 0;
}
