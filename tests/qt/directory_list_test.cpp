#include "directory/dialing_codes.h"
#include "directory/windows1252.h"
#include "test_support.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QString cell(int row, int column) {
    return list().model()->index(row - 1, column).data().toString();
}

// Rows that fit wholly between the title row and the bottom of the client area.
bool isFullyVisible(int row) {
    const QRect r = list().visualRect(list().model()->index(row - 1, 0));
    return r.top() >= 0 && r.bottom() < list().viewport()->height();
}

int lastFullyVisibleRow() {
    int row = list().topRow();
    while (row + 1 < list().rowCount() && isFullyVisible(row + 1)) {
        ++row;
    }
    return row;
}

void turnWheel(int angleDelta) {
    QWidget *viewport = list().viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

int clientWidth() {
    return list().viewport()->width();
}

} // namespace

class DirectoryListTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(showMainWindow()); }

    void holdsTheWholeTableInOrder() {
        QCOMPARE(list().rowCount(), 256);
        for (int i = 0; i < phonatlas::entryCount; ++i) {
            QCOMPARE(list().entry(i), phonatlas::entryText(i));
        }
        QCOMPARE(list().model()->headerData(0, Qt::Horizontal).toString(), "Country Name");
        QCOMPARE(list().model()->headerData(1, Qt::Horizontal).toString(), "Dialing Code");
    }

    void cellsShowNameAndValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("first") << 1 << "Afghanistan"
                               << "+93";
        QTest::newRow("no '='") << 205 << ""
                                << "Senegal +221";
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
    void cellsShowNameAndValue() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(cell(row, 0), name);
        QCOMPARE(cell(row, 1), value);
        QCOMPARE(QString::fromStdString(phonatlas::windows1252ToUtf8(list().value(row - 1))),
                 value);
    }

    void startsOnRowOneWithTheFocus() {
        QCOMPARE(list().currentRow(), 1);
        QCOMPARE(list().topRow(), 1);
        QCOMPARE(QApplication::focusWidget(), &list());
        QVERIFY(list().selectionModel()->isRowSelected(0, {}));
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(searchBox().text(), QStringLiteral("Search..."));
        QVERIFY(!searchBox().hasSelectedText());
    }

    void selectingScrollsByTheLeastAmount() {
        list().selectRow(100); // below the view: becomes the last fully visible row
        QCOMPARE(list().currentRow(), 100);
        QCOMPARE(lastFullyVisibleRow(), 100);
        const int top = list().topRow();

        list().selectRow(top + 2); // already in view: no scrolling
        QCOMPARE(list().topRow(), top);

        list().selectRow(40); // above the view: becomes the first row in view
        QCOMPARE(list().topRow(), 40);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
    }

    void selectingTheCurrentRowDoesNotScroll() {
        list().selectRow(30);
        list().verticalScrollBar()->setValue(150); // the user scrolls it out of sight
        QVERIFY(!isFullyVisible(30));
        list().selectRow(30);
        QCOMPARE(list().verticalScrollBar()->value(), 150);
        QCOMPARE(list().currentRow(), 30);
    }

    void scrollBarMovesTheViewOnlyAndTakesTheFocus() {
        searchBox().setFocus();
        QScrollBar *bar = list().verticalScrollBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 25));
        QCOMPARE(list().currentRow(), 1);
        QVERIFY(list().topRow() > 1);
        QCOMPARE(QApplication::focusWidget(), &list());
    }

    void selectedRowKeepsTheHighlightWithoutTheFocus() {
        QPalette palette = list().palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
        list().setPalette(palette);
        list().selectRow(3);
        searchBox().setFocus();
        QWidget otherWindow; // even while another window is active
        otherWindow.show();
        otherWindow.activateWindow();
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
        QTest::newRow("up at the top") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("down at the end") << 255 << int(Qt::Key_Down) << 255;
        QTest::newRow("end") << 1 << int(Qt::Key_End) << 255;
        QTest::newRow("home") << 200 << int(Qt::Key_Home) << 1;
        QTest::newRow("left") << 10 << int(Qt::Key_Left) << 10;
        QTest::newRow("right") << 10 << int(Qt::Key_Right) << 10;
    }
    void keysMoveTheCurrentRow() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, row);
        list().selectRow(start);
        pressKey(Qt::Key(key));
        QCOMPARE(list().currentRow(), row);
        QVERIFY(isFullyVisible(row));
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QVERIFY(list().selectionModel()->isRowSelected(row - 1, {}));
    }

    void pageKeysMoveByAPage() {
        pressKey(Qt::Key_PageDown);
        const int afterPageDown = list().currentRow();
        QVERIFY(afterPageDown > 5);
        QVERIFY(isFullyVisible(afterPageDown));
        pressKey(Qt::Key_PageUp);
        QVERIFY(list().currentRow() < afterPageDown);
    }

    void keysThatWouldEditOrSearchChangeNothing() {
        list().selectRow(20);
        typeText(QStringLiteral("zim"));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2, Qt::Key_Insert, Qt::Key_Escape,
                                  Qt::Key_Delete, Qt::Key_Space}) {
            pressKey(key);
        }
        pressKey(Qt::Key_Delete, Qt::ControlModifier);
        pressKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
        QCOMPARE(list().currentRow(), 20);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list().rowCount(), 256);
        QCOMPARE(cell(20, 0), QStringLiteral("Barbados"));
        QVERIFY(!list().isPersistentEditorOpen(list().currentIndex()));
        QCOMPARE(QApplication::focusWidget(), &list());
    }

    void wheelMovesTheCurrentRow() {
        turnWheel(-2 * QWheelEvent::DefaultDeltasPerStep); // two notches down
        QCOMPARE(list().currentRow(), 3);
        turnWheel(QWheelEvent::DefaultDeltasPerStep);
        QCOMPARE(list().currentRow(), 2);
        turnWheel(60); // half a notch waits for the other half
        QCOMPARE(list().currentRow(), 2);
        turnWheel(60);
        QCOMPARE(list().currentRow(), 1);
        turnWheel(QWheelEvent::DefaultDeltasPerStep); // nothing above row 1
        QCOMPARE(list().currentRow(), 1);
        list().selectRow(254);
        turnWheel(-5 * QWheelEvent::DefaultDeltasPerStep);
        QCOMPARE(list().currentRow(), 255);
        QVERIFY(isFullyVisible(255));
    }

    void clickOnADataRowMakesItCurrent() {
        searchBox().setFocus();
        const QRect row3 = list().visualRect(list().model()->index(2, 1));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, row3.center());
        QCOMPARE(list().currentRow(), 3);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(QApplication::focusWidget(), &list());
        // Ctrl+click on the current row keeps it selected.
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, row3.center());
        QVERIFY(list().selectionModel()->isRowSelected(2, {}));
    }

    void rowsAndColumnsHaveTheirSizes() {
        QCOMPARE(list().rowHeight(0), TValueListEditor::defaultRowHeight + 1);
        QCOMPARE(list().horizontalHeader()->height(), TValueListEditor::defaultRowHeight + 1);
        QCOMPARE(list().colWidth(0), 170);
        // The value column fills the rest of the client width, less a grid line per column.
        QCOMPARE(list().colWidth(1), clientWidth() - 172);
        QVERIFY(list().verticalScrollBar()->isVisible());
        QVERIFY(!list().horizontalScrollBar()->isVisible());
        QCOMPARE(clientWidth(), 241 - 2 - list().verticalScrollBar()->width());
    }

    void valueColumnFollowsADraggedNameColumn() {
        QHeaderView *title = list().horizontalHeader();
        const int y = title->height() / 2;
        const int boundary = title->sectionSize(0) - 1;
        QTest::mousePress(title->viewport(), Qt::LeftButton, {}, QPoint(boundary, y));
        QTest::mouseMove(title->viewport(), QPoint(boundary - 40, y));
        QTest::mouseRelease(title->viewport(), Qt::LeftButton, {}, QPoint(boundary - 40, y));
        QCOMPARE(list().colWidth(0), 130);
        QCOMPARE(list().colWidth(0) + list().colWidth(1) + 2, clientWidth());
        QVERIFY(!list().horizontalScrollBar()->isVisible());

        // The value column's own edge does not stay where it is dragged.
        const int end = title->sectionViewportPosition(1) + title->sectionSize(1) - 1;
        QTest::mousePress(title->viewport(), Qt::LeftButton, {}, QPoint(end, y));
        QTest::mouseMove(title->viewport(), QPoint(end - 30, y));
        QTest::mouseRelease(title->viewport(), Qt::LeftButton, {}, QPoint(end - 30, y));
        QCOMPARE(list().colWidth(0) + list().colWidth(1) + 2, clientWidth());
    }

    void clickOnTheTitleRowSelectsNothing() {
        list().selectRow(7);
        QHeaderView *title = list().horizontalHeader();
        QTest::mouseClick(title->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
        QTest::mouseDClick(title->viewport(), Qt::LeftButton, {},
                           QPoint(title->sectionSize(0) - 1, 5));
        QCOMPARE(list().currentRow(), 7);
        QCOMPARE(list().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list().colWidth(0), 170);
    }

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
