// SPDX-License-Identifier: MIT
#include "test_support.h"

#include <QClipboard>

namespace {

// Both cells of every row, as the list shows them.
QStringList shownCells() {
    QStringList cells;
    const QAbstractItemModel &model = *list().model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
    }
    return cells;
}

void selectAllInSearchBox() {
    pressKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
}

void pasteIntoSearchBox(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    pressKey(Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
}

enum class Input { Pasted, Typed };

// Texts no entry begins with, built from characters that are not text: controls, a NUL, marks
// that only steer the direction or shape of their neighbours, and halves of surrogate pairs.
const QString nul(QChar(u'\0'));
const QString loneHighSurrogate(QChar(0xD800));
const QString loneLowSurrogate(QChar(0xDC00));

} // namespace

Q_DECLARE_METATYPE(Input)

// Whatever reaches the search box, the program neither crashes nor hangs, every key release
// still searches the text the box then holds, and the list's content stays as it was.
class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(showMainWindow()); }

    void textReachesTheSearchAndLeavesTheListAlone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("held"); // what the search box then holds
        QTest::addColumn<int>("row");      // after the last key release; "Zam" leaves 253

        const QString megabyte = QStringLiteral("Zimbabwe=+263").repeated((1 << 20) / 13);
        // The box keeps what fits in it; no entry is nearly that long.
        QTest::newRow("1 MB pasted")
            << megabyte << Input::Pasted << megabyte.left(TEdit::maxTextLength) << 253;

        const QString tabbed = QStringLiteral("Wake Island\t");
        QTest::newRow("TAB pasted") << tabbed << Input::Pasted << tabbed << 249;
        const QString controls = QStringLiteral("Cuba\x01\x1b\x7f");
        QTest::newRow("controls pasted") << controls << Input::Pasted << controls << 253;
        QTest::newRow("controls typed") << controls << Input::Typed << "Cuba" << 57;
        const QString lines = QStringLiteral("Cuba\r\nCanada");
        QTest::newRow("line breaks pasted") << lines << Input::Pasted << lines << 253;

        QTest::newRow("NUL pasted") << "Cuba" + nul << Input::Pasted << "Cuba" + nul << 253;
        QTest::newRow("NUL typed") << nul + "Cuba" << Input::Typed << "Cuba" << 57;

        const QString rightToLeft = QStringLiteral("\u200FCuba");
        QTest::newRow("right-to-left mark pasted")
            << rightToLeft << Input::Pasted << rightToLeft << 253;
        const QString override = QStringLiteral("\u202EZimbabwe");
        QTest::newRow("right-to-left override typed")
            << override << Input::Typed << override << 253;

        const QString decomposed = QStringLiteral("Curac\u0327ao");
        QTest::newRow("combining cedilla pasted")
            << decomposed << Input::Pasted << decomposed << 253;
        QTest::newRow("combining cedilla typed") << decomposed << Input::Typed << decomposed << 59;

        const QString emoji = QStringLiteral("Cuba \U0001F1E8\U0001F1FA");
        QTest::newRow("emoji pasted") << emoji << Input::Pasted << emoji << 253;
        QTest::newRow("emoji typed") << emoji << Input::Typed << emoji << 58;

        QTest::newRow("lone high surrogate pasted")
            << "Cuba" + loneHighSurrogate << Input::Pasted << "Cuba" + loneHighSurrogate << 253;
        QTest::newRow("lone low surrogate pasted")
            << loneLowSurrogate + "Cuba" << Input::Pasted << loneLowSurrogate + "Cuba" << 253;
        QTest::newRow("lone surrogate typed")
            << "Cuba" + loneHighSurrogate << Input::Typed << "Cuba" << 57;

        // One letter away from an entry, outside Windows-1252: nothing beyond the prefix.
        const QString macron = QStringLiteral("Zimbabw\u0113");
        QTest::newRow("macron pasted") << macron << Input::Pasted << macron << 253;
        QTest::newRow("macron typed") << macron << Input::Typed << macron << 255;
        const QString cyrillic = QStringLiteral("Gu\u0456nea=");
        QTest::newRow("Cyrillic letter pasted") << cyrillic << Input::Pasted << cyrillic << 253;
        QTest::newRow("Cyrillic letter typed") << cyrillic << Input::Typed << cyrillic << 96;
    }
    void textReachesTheSearchAndLeavesTheListAlone() {
        QFETCH(QString, text);
        QFETCH(Input, input);
        QFETCH(QString, held);
        QFETCH(int, row);
        const QStringList shownAtStart = shownCells();
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &searchBox());
        typeText(QStringLiteral("Zam"));
        QCOMPARE(list().Row(), 253);

        selectAllInSearchBox();
        if (input == Input::Pasted) {
            pasteIntoSearchBox(text);
        } else {
            typeText(text);
        }
        QCOMPARE(searchBox().text(), held);
        QCOMPARE(list().Row(), row);

        // The next key releases search again.
        selectAllInSearchBox();
        typeText(QStringLiteral("Nor"));
        QCOMPARE(list().Row(), 177);
        QCOMPARE(shownCells(), shownAtStart);
    }
};

PHONATLAS_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
