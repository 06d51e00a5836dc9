// SPDX-License-Identifier: MIT
#include "test_support.h"

#include "text_contrast.h"

#include <QImage>
#include <QPalette>

#include <map>

namespace {

const QColor navy(0, 0, 128);

// A desktop palette: window and text colours, and the rest derived as Qt derives them.
QPalette desktopPalette(const QColor &windowText, const QColor &window, const QColor &base) {
    // By position these are window text, button, light, dark, mid, text, bright text, base and
    // window; this constructor sets them alike for the active, inactive and disabled groups.
    QPalette palette(windowText, window, window.lighter(), window.darker(), window.darker(150),
                     windowText, windowText, base, window);
    // A link colour other than navy, so the row "white", which expects navy ink, fails if a
    // caption takes its colour from this role.
    palette.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    return palette;
}

// A label without any ink is reported with ink equal to background and a run of 0, which fails the
// contrast check, since equal colours have a ratio of 1.
struct DrawnLink {
    QColor background;
    QColor ink;          // the colour of the underline, the caption's own colour in full
    double underlineRun; // the longest unbroken run of ink in any one row, over the label's width
};

// Reads the link as the screen shows it: the window's pixels under the label, the background
// being the colour of most of them and the ink the most common colour of the row that holds
// the most non-background pixels, which is the underline.
DrawnLink drawnLink(const QWidget &label) {
    // The grab is taken from Form1 and not from the label, so the background is what the window
    // really shows there. geometry() is in the parent's coordinates, which fits only while the
    // label is a direct child of Form1. RGB32 makes every pixel opaque, so comparing QRgb values
    // compares colours alone.
    const QImage image =
        Form1->grab(label.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // The histogram must not be empty, because the iterator that max_element returns is
    // dereferenced unchecked. On a tie the lower QRgb value wins, as the map is sorted by it.
    const auto mostCommon = [](const std::map<QRgb, int> &histogram) {
        return std::max_element(histogram.begin(), histogram.end(),
                                [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first;
    };
    const QRgb background = mostCommon(counts);
    int underlineRow = 0;
    // Starting at -1 lets even a blank first row be chosen; after that only a strictly larger
    // count wins, so of equal rows the topmost stays.
    int mostInk = -1;
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) {
            ink += image.pixel(x, y) != background;
        }
        if (ink > mostInk) {
            mostInk = ink;
            underlineRow = y;
        }
    }
    std::map<QRgb, int> rowCounts;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, underlineRow) != background) {
            ++rowCounts[image.pixel(x, underlineRow)];
        }
    }
    // Happens when the whole label has one colour; mostCommon could not be called on the empty
    // histogram.
    if (rowCounts.empty()) {
        return {QColor(background), QColor(background), 0};
    }
    const QRgb ink = mostCommon(rowCounts);
    int longest = 0;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        // One pixel of another colour starts the count afresh, so a broken underline scores low:
        // in a label 100 pixels wide with a gap after 60, the result is 0.6, below the 0.9 asked
        // for.
        run = image.pixel(x, underlineRow) == ink ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return {QColor(background), QColor(ink), double(longest) / image.width()};
}

} // namespace

class LinkColourTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after every data row, failed ones too, so no row starts with the palette of
    // the one before.
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void linksReadOnEveryPalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("keepsNavy");
        const QPalette light = QApplication::style()->standardPalette();
        QTest::newRow("light") << light << true;
        QTest::newRow("white") << desktopPalette(Qt::black, Qt::white, Qt::white) << true;
        // Dark window colours as dark desktop themes have them.
        QTest::newRow("#242424") << desktopPalette(Qt::white, QColor(0x24, 0x24, 0x24),
                                                   QColor(0x1e, 0x1e, 0x1e))
                                 << false;
        QTest::newRow("#31363b") << desktopPalette(QColor(0xfc, 0xfc, 0xfc),
                                                   QColor(0x31, 0x36, 0x3b),
                                                   QColor(0x23, 0x26, 0x29))
                                 << false;
        QTest::newRow("#353535") << desktopPalette(Qt::white, QColor(0x35, 0x35, 0x35),
                                                   QColor(0x2a, 0x2a, 0x2a))
                                 << false;
        QTest::newRow("black") << desktopPalette(Qt::white, Qt::black, Qt::black) << false;
        // Grey where white falls just short of the contrast and black reaches it.
        QTest::newRow("#777777") << desktopPalette(Qt::black, QColor(0x77, 0x77, 0x77),
                                                   QColor(0x88, 0x88, 0x88))
                                 << false;
    }
    // The desktop's palette is in place before the window opens, or changes while it is open.
    void linksReadOnEveryPalette() {
        QFETCH(QPalette, palette);
        QFETCH(bool, keepsNavy);
        for (const bool beforeOpening : {true, false}) {
            if (beforeOpening) {
                QApplication::setPalette(palette);
                QVERIFY(showMainWindow());
            } else {
                // The second pass opens the window under the style's own palette, so that the next
                // setPalette reaches a window already shown. For the row "light" both palettes are
                // the same and nothing changes.
                QApplication::setPalette(QApplication::style()->standardPalette());
                QVERIFY(showMainWindow());
                QApplication::setPalette(palette);
            }
            // A change reaches the open window's controls through posted events.
            QTRY_COMPARE(Form1->Label3->palette().color(QPalette::Window),
                         palette.color(QPalette::Window));
            for (QWidget *label : std::initializer_list<QWidget *>{Form1->Label2, Form1->Label3}) {
                const DrawnLink link = drawnLink(*label);
                const QString where = label->objectName() +
                                      (beforeOpening ? QStringLiteral(" (palette before opening)")
                                                     : QStringLiteral(" (palette changed)"));
                // Comes before the contrast check, which means something only if the most common
                // pixel colour really is the window's.
                QCOMPARE(link.background, palette.color(QPalette::Active, QPalette::Window));
                QVERIFY2(contrastRatio(link.ink, link.background) >= 4.5,
                         qPrintable(where + QStringLiteral(": contrast %1 of %2 on %3")
                                                .arg(contrastRatio(link.ink, link.background))
                                                .arg(link.ink.name(), link.background.name())));
                // Still underlined: one unbroken line under nearly the whole caption.
                QVERIFY2(link.underlineRun > 0.9, qPrintable(where));
                if (keepsNavy) {
                    QCOMPARE(link.ink, navy);
                } else {
                    QVERIFY2(link.ink != navy, qPrintable(where));
                }
            }
        }
    }

    void readableColourIsTheClosestThatReads_data() {
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("readable");
        // Each the first mix, in steps of 1/255, whose contrast reaches 4.5 (4.55, 4.51, 4.55 and
        // 4.51): one step less falls short.
        QTest::newRow("navy on #353535")
            << navy << QColor(0x35, 0x35, 0x35) << QColor(0x99, 0x99, 0xcc);
        QTest::newRow("navy on #777777")
            << navy << QColor(0x77, 0x77, 0x77) << QColor(0x00, 0x00, 0x2f);
        QTest::newRow("yellow on white")
            << QColor(Qt::yellow) << QColor(Qt::white) << QColor(0x7a, 0x7a, 0x00);
        QTest::newRow("grey on #767676")
            << QColor(0x70, 0x70, 0x70) << QColor(0x76, 0x76, 0x76) << QColor(0x04, 0x04, 0x04);
    }
    // The preferred colour mixed towards white or black just far enough to read.
    void readableColourIsTheClosestThatReads() {
        QFETCH(QColor, preferred);
        QFETCH(QColor, background);
        QFETCH(QColor, readable);
        QCOMPARE(readableTextColor(preferred, background), readable);
        QVERIFY(contrastRatio(readable, background) >= 4.5);
    }

    void contrastRatioFollowsTheRelativeLuminance() {
        // The ratio is (lighter + 0.05) / (darker + 0.05), so black on white gives 1.05 / 0.05 =
        // 21. Ratios are compared as whole hundredths to leave room for floating-point error.
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(contrastRatio(navy, Qt::white) * 100), 1601);
        QCOMPARE(qRound(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448);
        QCOMPARE(contrastRatio(navy, navy), 1.0);
    }
};

PHONATLAS_TEST_MAIN(LinkColourTest)
#include "link_colour_test.moc"
