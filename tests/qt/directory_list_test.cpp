// SPDX-License-Identifier: MIT
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"
#include "test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Rows are counted as the list counts them, with the title row as 0, while the model holds data
// rows only and starts at 0. So cell(1, 0) reads model row 0, the name in the first entry.
QString cell(int row, int column) {
    return list().model()->index(row - 1, column).data().toString();
}

// The first data row in view (row 0 is the title row).
int topRow() {
    // rowAt takes a height in the viewport and answers with a model row, hence the 1 added. Where
    // no row lies it answers -1, which comes out here as 0, the title row's number.
    return list().rowAt(0) + 1;
}

// Rows that fit wholly between the title row and the bottom of the client area.
bool isFullyVisible(int row) {
    // visualRect is in viewport coordinates, and the title row is a header outside the viewport,
    // so the top edge to compare with is 0.
    const QRect r = list().visualRect(list().model()->index(row - 1, 0));
    // QRect::bottom() is the last pixel inside the rectangle, so the comparison is strict: in a
    // viewport 100 pixels high, a row whose bottom is 99 still fits and one at 100 does not.
    return r.top() >= 0 && r.bottom() < list().viewport()->height();
}

// Walks down from the top row while the next one still fits. RowCount includes the title row, so
// with 256 rows the walk ends at row 255 at the latest.
int lastFullyVisibleRow() {
    int row = topRow();
    while (row + 1 < list().RowCount() && isFullyVisible(row + 1)) {
        ++row;
    }
    return row;
}

// Turns the wheel over the middle of `over` (the rows unless told otherwise).
void turnWheel(int angleDelta, QWidget *over = nullptr) {
    QWidget *target = over ? over : list().viewport();
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // The turn is passed as an angle delta with an empty pixel delta, as a plain mouse wheel
    // reports it. A negative angle turns the wheel towards the user, which moves down the list.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so callers can check the current row straight away.
    QApplication::sendEvent(target, &wheel);
}

// Drags the right edge of a column in the title row sideways by `by` pixels.
void dragColumnEdge(int column, int by) {
    QWidget *title = list().horizontalHeader()->viewport();
    const int y = list().horizontalHeader()->height() / 2;
    // The last pixel that belongs to the column, which lies within the header's grip for resizing.
    // It is worked out afresh on each call, so a second drag finds the edge where the first one
    // left it.
    const int edge = list().horizontalHeader()->sectionViewportPosition(column) +
                     list().horizontalHeader()->sectionSize(column) - 1;
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(edge, y));
    for (int step = 1; step <= 4; ++step) { // a drag moves the pointer more than once
        // Integer division rounds towards zero, but the fourth step is exact: for -30 the offsets
        // are -7, -15, -22 and -30. The release then happens where the last move ended.
        QTest::mouseMove(title, QPoint(edge + by * step / 4, y));
    }
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(edge + by, y));
}

int clientWidth() {
    return list().viewport()->width();
}

} // namespace

// Drives the list through real mouse, wheel and key events and compares what it shows with the
// dialing-code table. The cases count on init giving them row 1 current and the focus in the list,
// which startsOnRowOneWithTheFocus checks by itself. Row numbers here are the list's own, from 1
// to 255 below title row 0; calls that go to the model or to the table take one less.
class DirectoryListTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(showMainWindow()); }

    void holdsTheWholeTableInOrder() {
        // The count includes the title row, so 256 means 255 entries.
        QCOMPARE(list().RowCount(), 256);
        for (int i = 0; i < phonatlas::entryCount; ++i) {
            QCOMPARE(list().entries().entry(static_cast<std::size_t>(i)), phonatlas::entryText(i));
        }
        QCOMPARE(list().model()->headerData(0, Qt::Horizontal).toString(), "Country Name");
        QCOMPARE(list().model()->headerData(1, Qt::Horizontal).toString(), "Dialing Code");
    }

    // An entry is split at its first '=' and at no other. Each row below is an entry whose text
    // puts that rule, or the decoding to Unicode, to the test.
    void cellsShowNameAndValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("first") << 1 << "Afghanistan"
                               << "+93";
        // Without a '=' there is no name, and the whole text lands in the value column.
        QTest::newRow("no '='") << 205 << ""
                                << "Senegal +221";
        // Only the first '=' separates; the second stays in the value, after the comma.
        QTest::newRow("second '='") << 72 << "Ellipso (Mobile Satellite service)"
                                    << "+8812,=+8813";
        QTest::newRow("TAB kept") << 249 << "Wake Island\t"
                                  << "+808";
        QTest::newRow("second name inside") << 8 << "Antarctica"
                                            << "+672 Antigua=+1-268*";
        QTest::newRow("non-ASCII") << 203 << "São Tomé and Principe"
                                   << "+239";
        QTest::newRow("closing quotes") << 91 << "Global Mobile Satellite System (GMSS)"
                                        << "+881”,”ICO Global=8810,8811”,”Ellipso=8812, 8813”,”"
                                           "Iridium=8816, 8817”,”Globalstar=8818, 8819";
    }
    // Checks the value by two routes: the model's cell text, already decoded, and the stored
    // Windows-1252 bytes, decoded here. Both must give the same expected string.
    void cellsShowNameAndValue() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(cell(row, 0), name);
        QCOMPARE(cell(row, 1), value);
        QCOMPARE(QString::fromStdString(phonatlas::windows1252ToUtf8(
                     list().entries().value(static_cast<std::size_t>(row - 1)))),
                 value);
    }

    void startsOnRowOneWithTheFocus() {
        QCOMPARE(list().Row(), 1);
        QCOMPARE(topRow(), 1);
        QCOMPARE(QApplication::focusWidget(), &list());
        // The selection model counts from 0, so its row 0 is the list's row 1.
        QVERIFY(list().selectionModel()->isRowSelected(0, {}));
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        // The prompt is the box's actual text, not a placeholder, so text() returns it.
        QCOMPARE(searchBox().text(), QStringLiteral("Search..."));
        QVERIFY(!searchBox().hasSelectedText());
    }

    void selectingScrollsByTheLeastAmount() {
        list().SelectRow(100); // below the view: becomes the last fully visible row
        QCOMPARE(list().Row(), 100);
        QCOMPARE(lastFullyVisibleRow(), 100);
        const int top = topRow();

        // Two below the top row is in view as long as at least three rows fit, so the view has no
        // cause to move.
        list().SelectRow(top + 2); // already in view: no scrolling
        QCOMPARE(topRow(), top);

        list().SelectRow(40); // above the view: becomes the first row in view
        QCOMPARE(topRow(), 40);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
    }

    void selectingTheCurrentRowDoesNotScroll() {
        list().SelectRow(30);
        list().verticalScrollBar()->setValue(150); // the user scrolls it out of sight
        // Without this check the case could pass for the wrong reason: if row 30 were still in
        // view, selecting it would not scroll anyway.
        QVERIFY(!isFullyVisible(30));
        list().SelectRow(30);
        QCOMPARE(list().verticalScrollBar()->value(), 150);
        QCOMPARE(list().Row(), 30);
    }

    void scrollBarMovesTheViewOnlyAndTakesTheFocus() {
        searchBox().setFocus();
        QScrollBar *bar = list().verticalScrollBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 25));
        // The view has moved while the current row has not, so the two are separate states: row 1
        // can be current and out of sight.
        QCOMPARE(list().Row(), 1);
        QVERIFY(topRow() > 1);
        QCOMPARE(QApplication::focusWidget(), &list());
    }

    void selectedRowKeepsTheHighlightWithoutTheFocus() {
        QPalette palette = list().palette();
        // Gives the inactive highlight a colour of its own. If both groups had the same one, a
        // list that wrongly drew with the inactive group would go unnoticed.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
        list().setPalette(palette);
        list().SelectRow(3);
        searchBox().setFocus();
        QWidget otherWindow; // even while another window is active
        otherWindow.show();
        otherWindow.activateWindow();
        // Activation arrives later from the window system. A picture taken before it would show
        // the list in a window that is still active and prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        const QImage shown = list().viewport()->grab().toImage();
        for (const int column : {0, 1}) {
            // A point in the cell's top margin, where no text is drawn.
            const QRect selected = list().visualRect(list().model()->index(2, column));
            QCOMPARE(shown.pixelColor(selected.topRight() + QPoint(-1, 1)),
                     palette.color(QPalette::Active, QPalette::Highlight));
            const QRect other = list().visualRect(list().model()->index(3, column));
            QCOMPARE(shown.pixelColor(other.topRight() + QPoint(-1, 1)),
                     palette.color(QPalette::Active, QPalette::Base));
        }
    }

    void keysMoveTheCurrentRow_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("up") << 10 << int(Qt::Key_Up) << 9;
        // At either end the key has no further row to go to: the current row stays, without
        // wrapping round to the other end.
        QTest::newRow("up at the top") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("down at the end") << 255 << int(Qt::Key_Down) << 255;
        QTest::newRow("end") << 1 << int(Qt::Key_End) << 255;
        QTest::newRow("home") << 200 << int(Qt::Key_Home) << 1;
        // Whole rows are selected, so moving sideways must leave the row as it is.
        QTest::newRow("left") << 10 << int(Qt::Key_Left) << 10;
        QTest::newRow("right") << 10 << int(Qt::Key_Right) << 10;
    }
    void keysMoveTheCurrentRow() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, row);
        list().SelectRow(start);
        pressKey(Qt::Key(key));
        QCOMPARE(list().Row(), row);
        QVERIFY(isFullyVisible(row));
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QVERIFY(list().selectionModel()->isRowSelected(row - 1, {}));
    }

    // How far a page goes depends on how many rows fit, so the case sets bounds instead of naming
    // a row: more than a few rows down, then some way back up.
    void pageKeysMoveByAPage() {
        pressKey(Qt::Key_PageDown);
        const int afterPageDown = list().Row();
        QVERIFY(afterPageDown > 5);
        QVERIFY(isFullyVisible(afterPageDown));
        pressKey(Qt::Key_PageUp);
        QVERIFY(list().Row() < afterPageDown);
    }

    // Copy in the list puts the current row's dialing code on the clipboard, not the name the
    // current cell shows; the search box keeps its own copy of its selected text.
    void copyPutsTheCurrentRowsCodeOnTheClipboard() {
        QClipboard &clipboard = *QGuiApplication::clipboard();
        // A known text goes in first, so that a copy that does nothing leaves "before" and fails
        // the next comparison.
        clipboard.setText(QStringLiteral("before"));
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("+93"));
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("+355"));
        // Row 91 is table index 90, an entry whose code holds curly quotes. The expected text is
        // decoded from Windows-1252, so the clipboard must hold Unicode text and not the raw
        // bytes.
        list().SelectRow(91);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.text(), QString::fromStdString(phonatlas::windows1252ToUtf8(
                                       phonatlas::entryValue(phonatlas::entryText(90)))));

        pressKey(Qt::Key_Tab); // into the search box, its whole text selected
        QVERIFY(searchBox().hasFocus());
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("Search..."));
    }

    void keysThatWouldEditOrSearchChangeNothing() {
        list().SelectRow(20);
        // Item views by default jump to the row whose text begins with the typed letters. Staying
        // on row 20 shows that this search does not happen here.
        typeText(QStringLiteral("zim"));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2, Qt::Key_Insert, Qt::Key_Escape,
                                  Qt::Key_Delete, Qt::Key_Space}) {
            pressKey(key);
        }
        pressKey(Qt::Key_Delete, Qt::ControlModifier);
        // Select-all would leave more than one row selected, which the count of selected rows
        // below would show.
        pressKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
        QCOMPARE(list().Row(), 20);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list().RowCount(), 256);
        QCOMPARE(cell(20, 0), QStringLiteral("Barbados"));
        QVERIFY(!list().isPersistentEditorOpen(list().currentIndex()));
        QCOMPARE(QApplication::focusWidget(), &list());
    }

    void wheelMovesTheCurrentRow_data() {
        QTest::addColumn<QString>("over");
        QTest::newRow("over the rows") << "rows";
        QTest::newRow("over the vertical scroll bar") << "scroll bar";
        QTest::newRow("over the title row") << "title row";
    }
    void wheelMovesTheCurrentRow() {
        QFETCH(QString, over);
        // The title row is the target unless one of the two names below replaces it. All three
        // must behave alike, though each is a separate widget that receives the wheel event
        // itself.
        QWidget *target = list().horizontalHeader()->viewport();
        if (over == QStringLiteral("rows")) {
            target = list().viewport();
        } else if (over == QStringLiteral("scroll bar")) {
            target = list().verticalScrollBar();
        }
        // One notch is 120 units, so this sends -240 and moves from row 1 to row 3.
        turnWheel(-2 * QWheelEvent::DefaultDeltasPerStep, target); // two notches down
        QCOMPARE(list().Row(), 3);
        turnWheel(QWheelEvent::DefaultDeltasPerStep, target);
        QCOMPARE(list().Row(), 2);
        // The remainder has to be kept between events: the first 60 units move nothing, and the
        // second 60 complete a notch and move one row up.
        turnWheel(60, target); // half a notch waits for the other half
        QCOMPARE(list().Row(), 2);
        turnWheel(60, target);
        QCOMPARE(list().Row(), 1);
        turnWheel(QWheelEvent::DefaultDeltasPerStep, target); // nothing above row 1
        QCOMPARE(list().Row(), 1);
        QCOMPARE(topRow(), 1);
        list().SelectRow(254);
        // Five notches from row 254 would pass the end, so the move is cut short at row 255.
        turnWheel(-5 * QWheelEvent::DefaultDeltasPerStep, target);
        QCOMPARE(list().Row(), 255);
        QVERIFY(isFullyVisible(255));
        list().SelectRow(100);
        turnWheel(-QWheelEvent::DefaultDeltasPerStep, target);
        QCOMPARE(list().Row(), 101);
        QVERIFY(isFullyVisible(101)); // the wheel never leaves the current row out of sight
    }

    void clickOnADataRowMakesItCurrent() {
        searchBox().setFocus();
        const QRect row3 = list().visualRect(list().model()->index(2, 1));
        // The click falls in the value column, yet the whole row must become current. With Ctrl
        // held, a view that allows several selected rows would add this one to row 1; here it
        // replaces it.
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, row3.center());
        QCOMPARE(list().Row(), 3);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(QApplication::focusWidget(), &list());
        // Ctrl+click on the current row keeps it selected.
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, row3.center());
        QVERIFY(list().selectionModel()->isRowSelected(2, {}));
    }

    void rowsAndColumnsHaveTheirSizes() {
        // Both the rows and the title row are one pixel higher than the default row height.
        QCOMPARE(list().rowHeight(0), TValueListEditor::defaultRowHeight + 1);
        QCOMPARE(list().horizontalHeader()->height(), TValueListEditor::defaultRowHeight + 1);
        QCOMPARE(list().colWidth(0), 170);
        // The value column fills the rest of the client width, less a grid line per column.
        QCOMPARE(list().colWidth(1), clientWidth() - 172);
        QVERIFY(list().verticalScrollBar()->isVisible());
        QVERIFY(!list().horizontalScrollBar()->isVisible());
        QCOMPARE(clientWidth(), 241 - 2 - list().verticalScrollBar()->width());
    }

    // The name column takes the drag and the value column makes up the difference: 170 - 40 gives
    // 130, and 170 + 12 gives 182. Dragging the value column's own edge has no lasting effect, so
    // the name column stays at 170.
    void columnWidthRuleHoldsAfterADrag_data() {
        QTest::addColumn<int>("column"); // whose right edge is dragged
        QTest::addColumn<int>("by");
        QTest::addColumn<int>("nameWidth"); // afterwards
        QTest::newRow("name column inwards") << 0 << -40 << 130;
        QTest::newRow("name column outwards") << 0 << 12 << 182;
        QTest::newRow("value column inwards") << 1 << -30 << 170;
        QTest::newRow("value column outwards") << 1 << 12 << 170;
        QTest::newRow("value column far outwards") << 1 << 60 << 170;
    }
    void columnWidthRuleHoldsAfterADrag() {
        QFETCH(int, column);
        QFETCH(int, by);
        QFETCH(int, nameWidth);
        const int clientHeight = list().viewport()->height();
        dragColumnEdge(column, by);
        QCOMPARE(list().colWidth(0), nameWidth);
        // The two columns and their two grid lines fill the client width exactly. With a name
        // width of 130, the value column must therefore be the client width less 132.
        QCOMPARE(list().colWidth(0) + list().colWidth(1) + 2, clientWidth());
        QVERIFY(!list().horizontalScrollBar()->isVisible());
        // A horizontal scroll bar would take its height from the viewport, so an unchanged height
        // shows that none has claimed room.
        QCOMPARE(list().viewport()->height(), clientHeight); // as many rows show as before

        // The rule goes on holding: another drag of each edge, both ways.
        for (const int edge : {0, 1}) {
            // The two steps cancel out, 9 pixels out and 9 back, so after both edges the name
            // column must be back at nameWidth, as checked after the loops.
            for (const int step : {9, -9}) {
                dragColumnEdge(edge, step);
                QCOMPARE(list().colWidth(0) + list().colWidth(1) + 2, clientWidth());
                QVERIFY(!list().horizontalScrollBar()->isVisible());
            }
        }
        QCOMPARE(list().colWidth(0), nameWidth);
    }

    void clickOnTheTitleRowSelectsNothing() {
        list().SelectRow(7);
        QHeaderView *title = list().horizontalHeader();
        QTest::mouseClick(title->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
        // A double click on a column's edge makes a table view fit the column to its contents by
        // default. The width of 170 checked below shows that this does not happen here.
        QTest::mouseDClick(title->viewport(), Qt::LeftButton, {},
                           QPoint(title->sectionSize(0) - 1, 5));
        QCOMPARE(list().Row(), 7);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list().colWidth(0), 170);
    }

    // Two Tabs lead back to the list, so there are only two stops and the links are not among
    // them. With two stops, going backwards from the list also ends in the search box.
    void tabMovesTheFocusBetweenListAndSearchBoxOnly() {
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &searchBox());
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &list());
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &searchBox());
    }
};

PHONATLAS_TEST_MAIN(DirectoryListTest)
#include "directory_list_test.moc"
