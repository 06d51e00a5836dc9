// SPDX-License-Identifier: MIT
#include "desktop/screen_scaling.h"
#include "test_support.h"

#include <limits>

using Factors = QList<ScreenScaleFactor>;
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(Factors)

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The null name marks an entry without "=", which differs from an empty name given as "=2.5".
ScreenScaleFactor byPosition(double factor) {
    return {QString(), factor};
}

ScreenScaleFactor byName(const QString &name, double factor) {
    return {name, factor};
}

} // namespace

// QT_SCREEN_SCALE_FACTORS read entry by entry as Qt 6.4 reads it (qhighdpiscaling.cpp): what it
// keeps, in order, decides which screen each entry without a name applies to.
class ScreenScalingTest : public QObject {
    Q_OBJECT
private slots:
    void factorsAreReadAsQtReadsThem_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Factors>("kept");
        QTest::newRow("one factor") << "1.5" << Factors{byPosition(1.5)};
        QTest::newRow("per screen") << "1;2.5" << Factors{byPosition(1), byPosition(2.5)};
        QTest::newRow("invalid entry first: not counted") << "x;1.5" << Factors{byPosition(1.5)};
        QTest::newRow("empty entry first: not counted") << ";1.5" << Factors{byPosition(1.5)};
        QTest::newRow("named") << "DP-1=2;1.25" << Factors{byName("DP-1", 2), byPosition(1.25)};
        QTest::newRow("empty name is a name") << "=2.5" << Factors{byName("", 2.5)};
        // Only the last "=" separates, so the name is "a=b" and the factor 2.
        QTest::newRow("split at the last =") << "a=b=2" << Factors{byName("a=b", 2)};
        QTest::newRow("blanks around a number") << " 1.5 " << Factors{byPosition(1.5)};
        QTest::newRow("infinite, kept as Qt keeps it") << "inf" << Factors{byPosition(infinity)};
        // Of the five entries only "=inf" is kept: "=", the empty one and "x=" hold no number, and
        // 1e400 overflows a double, which counts as invalid although a written "inf" does not.
        QTest::newRow("hostile list") << "=;;x=;=inf;a=1e400" << Factors{byName("", infinity)};
        QTest::newRow("zero") << "0" << Factors{};
        QTest::newRow("negative") << "-1" << Factors{};
        QTest::newRow("not a number") << "nan" << Factors{};
        QTest::newRow("comma") << "1,5" << Factors{};
        QTest::newRow("too small to be a number") << "1e-400" << Factors{};
        QTest::newRow("empty") << "" << Factors{};
    }
    void factorsAreReadAsQtReadsThem() {
        QFETCH(QString, setting);
        QFETCH(Factors, kept);
        const Factors read = parseScreenScaleFactors(setting);
        // Comes first because a failed QCOMPARE leaves the function, so the loop never indexes
        // past the end of kept.
        QCOMPARE(read.size(), kept.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            QCOMPARE(read[i].name, kept[i].name);
            // QString's == takes null and empty as equal, so only this line tells "2.5" from
            // "=2.5".
            QCOMPARE(read[i].name.isNull(), kept[i].name.isNull());
            // For doubles QCOMPARE allows for rounding and takes infinities of the same sign as
            // equal.
            QCOMPARE(read[i].factor, kept[i].factor);
        }
    }
};

PHONATLAS_TEST_MAIN(ScreenScalingTest)
#include "screen_scaling_test.moc"
