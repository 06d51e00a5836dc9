// SPDX-License-Identifier: MIT
#include "test_support.h"

#include "timage.h"
#include "value_list_editor.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <set>
#include <vector>

namespace {

struct Run {
    int start;
    int length;
};

// Runs of consecutive true values.
std::vector<Run> runs(const std::vector<bool> &marks) {
    std::vector<Run> found;
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        if (marks[static_cast<std::size_t>(i)]) {
            if (found.empty() || found.back().start + found.back().length != i) {
                found.push_back({i, 0});
            }
            ++found.back().length;
        }
    }
    return found;
}

std::set<int> lengths(const std::vector<Run> &lines) {
    std::set<int> found;
    for (const Run &line : lines) {
        found.insert(line.length);
    }
    return found;
}

std::set<int> pitches(const std::vector<Run> &lines) {
    std::set<int> found;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        found.insert(lines[i].start - lines[i - 1].start);
    }
    return found;
}

QString listed(const std::set<int> &values) {
    QStringList texts;
    for (const int value : values) {
        texts.append(QString::number(value));
    }
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" device pixels");
}

// The user's scale factor, which the test's environment gives to Qt (the program keeps only its
// whole part there) and once more to the test.
double userFactor() {
    return qEnvironmentVariable("PHONATLAS_TEST_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

} // namespace

// Run with a fractional scale factor in the environment, as a desktop at 125 % or 150 % sets it.
class FractionalScalingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        factor_ = userFactor();
        QVERIFY2(factor_ != 1,
                 "run with a scale factor set for Qt and in PHONATLAS_TEST_SCALE_FACTOR");
    }
    void init() { QVERIFY(showMainWindow()); }

    // The window still grows by the user's factor, give or take the rounding of the font height
    // that the scaling rule goes by.
    void windowGrowsByTheFactor() {
        const double ratio = Form1->devicePixelRatioF();
        const double width = Form1->width() * ratio;
        QVERIFY2(std::abs(width / 261 - factor_) < 0.05,
                 qPrintable(QStringLiteral("client width %1 device pixels").arg(width)));
    }

    // Every row is as high and every grid line as wide as every other, on the screen's pixels.
    void gridLinesAndRowsAreEven() {
        TValueListEditor &grid = list();
        QWidget *viewport = grid.viewport();
        const QImage image = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor base = grid.palette().color(QPalette::Active, QPalette::Base);
        const QColor highlight = grid.palette().color(QPalette::Active, QPalette::Highlight);
        // A grid line is a line of pixels all of one colour, neither the cells' background nor
        // the highlight: text never fills one.
        const auto isLine = [&](auto pixelAt, int count) {
            const QRgb first = pixelAt(0);
            if (first == base.rgb() || first == highlight.rgb()) {
                return false;
            }
            for (int i = 1; i < count; ++i) {
                if (pixelAt(i) != first) {
                    return false;
                }
            }
            return true;
        };
        // Across the name column only, whose end the vertical line marks.
        const int nameWidth = int(std::floor(grid.colWidth(0) * image.devicePixelRatio())) - 1;
        std::vector<bool> horizontal;
        for (int y = 0; y < image.height(); ++y) {
            horizontal.push_back(isLine([&](int x) { return image.pixel(x, y); }, nameWidth));
        }
        const std::vector<Run> rows = runs(horizontal);
        QVERIFY(!rows.empty());
        // Below the current row, whose focus rectangle crosses the line between the columns.
        const int below = rows.front().start + rows.front().length;
        std::vector<bool> vertical;
        for (int x = 0; x < image.width(); ++x) {
            vertical.push_back(
                isLine([&](int y) { return image.pixel(x, below + y); }, image.height() - below));
        }
        const std::vector<Run> columns = runs(vertical);
        QVERIFY2(rows.size() >= 6, qPrintable(QStringLiteral("%1 row lines").arg(rows.size())));
        QCOMPARE(columns.size(), std::size_t(2));
        QVERIFY2(lengths(rows).size() == 1,
                 qPrintable(QStringLiteral("row lines ") + listed(lengths(rows))));
        QVERIFY2(lengths(columns) == lengths(rows),
                 qPrintable(QStringLiteral("column lines ") + listed(lengths(columns))));
        QVERIFY2(pitches(rows).size() == 1,
                 qPrintable(QStringLiteral("row pitches ") + listed(pitches(rows))));
        // The row pitch is 19 pixels at 96 dpi, scaled by the factor to the nearest pixel or so.
        const int pitch = *pitches(rows).begin();
        QVERIFY2(std::abs(pitch - 19 * factor_) <= 1.5,
                 qPrintable(QStringLiteral("row pitch %1 device pixels").arg(pitch)));
    }

    // The magnifier is the desktop's icon size at the window's scale, as it is at a text
    // resolution of 120 or 144 dpi: 40 device pixels at 125 %, 48 at 150 %. At a size that one of
    // its images has, that image is drawn as it is.
    void magnifierGrowsByTheFactor() {
        TImage &picture = *Form1->Image1;
        const double ratio = picture.devicePixelRatioF();
        const int expected = qRound(32 * factor_);
        QCOMPARE(picture.pictureSize() * ratio, QSize(expected, expected));
        const QSize size = picture.pictureSize();
        const QIcon icon = QApplication::windowIcon();
        if (!icon.availableSizes().contains(size * ratio)) {
            return;
        }
        QImage shown(size * ratio, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        picture.render(&painter, {}, QRegion(QRect(QPoint(), size)), {});
        painter.end();
        QCOMPARE(shown, icon.pixmap(size, ratio).toImage().convertToFormat(shown.format()));
    }

private:
    double factor_ = 1;
};

PHONATLAS_TEST_MAIN(FractionalScalingTest)
#include "fractional_scaling_test.moc"
