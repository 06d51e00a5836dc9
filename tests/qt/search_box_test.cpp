// SPDX-License-Identifier: MIT
#include "allocated_bytes.h"
#include "common/key_release_search.h"
#include "common/texts.h"
#include "common/web_pages.h"
#include "desktop/qt_translations.h"
#include "qt_text.h"
#include "test_support.h"
#include "web_links.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>

namespace {

// Brings the focus into the search box with the keyboard, as a user does.
void tabIntoSearchBox() {
    // The press moves the focus, so this key's release already lands in the box and searches for
    // the text it holds.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &searchBox());
}

// Needs the focus in the box. The release of Backspace searches for the empty text, which makes
// row 1 current.
void clearSearchBox() {
    pressKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    pressKey(Qt::Key_Backspace);
}

} // namespace

class SearchBoxTest : public QObject {
    Q_OBJECT
    QFont qtFont_; // the application's, before any window was made

private slots:
    void initTestCase() { qtFont_ = QGuiApplication::font(); }
    void init() { QVERIFY(showMainWindow()); }

    // The box is made while its own font is the application's: afterwards the windows that Qt
    // makes itself (the error box, the box's menu) show Qt's font as before.
    void boxLeavesTheApplicationsFontAsItWas() {
        QCOMPARE(QGuiApplication::font(), qtFont_);
        QCOMPARE(QGuiApplication::font().resolveMask(), qtFont_.resolveMask());
    }

    // The search's own cases are the code search's table tests; these follow a typed text
    // through the window: letters beyond ASCII, a value, the last row scrolled into view, a miss.
    void typedTextSelectsItsRow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("one letter") << "c" << 37;
        QTest::newRow("accented capital") << "CÔ" << 55;
        QTest::newRow("cedilla") << "CURAÇ" << 59;
        QTest::newRow("code by value") << "+44" << 239;
        QTest::newRow("last row") << "zimbabwe" << 255;
        QTest::newRow("miss keeps the row") << "Zx" << 253;
    }
    void typedTextSelectsItsRow() {
        QFETCH(QString, typed);
        QFETCH(int, row);
        tabIntoSearchBox(); // selects the placeholder, which the first character replaces
        typeText(typed);
        QCOMPARE(searchBox().text(), typed);
        QCOMPARE(list().Row(), row);
        QCOMPARE(QApplication::focusWidget(), &searchBox());
        const QRect shown = list().visualRect(list().currentIndex());
        QVERIFY(shown.top() >= 0 && shown.bottom() < list().viewport()->height());
    }

    void editingKeysSearchTheTextThatRemains() {
        tabIntoSearchBox();
        // Rows 100 and 101 both match "Guinea", and the search takes the earlier one; the equals
        // sign rules out row 100. Backspace therefore goes back from 101 to 100.
        typeText(QStringLiteral("Guinea="));
        QCOMPARE(list().Row(), 101);
        pressKey(Qt::Key_Backspace);
        QCOMPARE(list().Row(), 100);
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Delete);
        // "uinea" occurs inside names but starts none of them, and the search does not look inside
        // a name.
        QCOMPARE(searchBox().text(), QStringLiteral("uinea"));
        QCOMPARE(list().Row(), 100); // matches nothing: the row stays
        clearSearchBox();
        QCOMPARE(list().Row(), 1); // the empty text selects row 1
        typeText(QStringLiteral("Zam"));
        pressKey(Qt::Key_Left); // keys that change no text search too
        // Moves the row away from 253, so that the check below passes only if the release of Shift
        // searches again.
        list().SelectRow(5);
        pressKey(Qt::Key_Shift);
        QCOMPARE(list().Row(), 253);
    }

    void longTextIsCutAtTheBoundAndMatchesNothing() {
        const QString longText(TEdit::maxTextLength + 1000, u'a');
        searchBox().setText(longText);
        searchBox().setFocus();
        // Row 12 is neither the starting row nor the one the empty text selects, so any search
        // that moves the row shows up.
        list().SelectRow(12);
        pressKey(Qt::Key_End);
        typeText(QStringLiteral("b")); // nothing goes past the bound
        QCOMPARE(searchBox().text(), longText.left(TEdit::maxTextLength));
        QCOMPARE(list().Row(), 12);
    }

    // A key release's cost: in a full box it allocates less than a copy of the text would, since
    // it reads only the start that a search reads, and a change of row is one change of the
    // list's selection, the new row for the old one. Counted up to the paint that the release
    // asks for, which is Qt's to do: a line edit lays its whole text out again.
    void keyReleaseReadsOnlyTheSearchedStartAndChangesTwoRows() {
        searchBox().setFocus();
        const auto releaseIn = [](const QString &text) {
            searchBox().setText(text);
            QCoreApplication::processEvents();
            return bytesAllocatedDuring([] { QTest::keyRelease(&searchBox(), Qt::Key_Shift); });
        };
        const auto searched = static_cast<qsizetype>(phonatlas::searchedLength(list().Entries()));
        releaseIn(QString()); // the first release sets up what later ones reuse
        const std::size_t asLongAsSearched = releaseIn(QString(searched, u'z'));
        const std::size_t full = releaseIn(QString(TEdit::maxTextLength, u'z'));
        // The search's own copy of the start, at least, is counted.
        QVERIFY(asLongAsSearched >= static_cast<std::size_t>(searched));
        // A copy of the whole text would cost at least a byte per character.
        QVERIFY2(full < asLongAsSearched + TEdit::maxTextLength,
                 qPrintable(QStringLiteral("%1 bytes allocated in a full box, %2 in one of %3 "
                                           "characters")
                                .arg(full)
                                .arg(asLongAsSearched)
                                .arg(searched)));

        const auto rows = [](const QItemSelection &selection) {
            QSet<int> rows;
            for (const QModelIndex &index : selection.indexes()) {
                rows.insert(index.row() + 1);
            }
            return rows;
        };
        list().SelectRow(1);
        QSignalSpy selections(list().selectionModel(), &QItemSelectionModel::selectionChanged);
        releaseIn(QStringLiteral("Zim"));
        QCOMPARE(list().Row(), 255);
        QCOMPARE(selections.count(), 1);
        QCOMPARE(rows(selections[0][0].value<QItemSelection>()), QSet<int>{255});
        QCOMPARE(rows(selections[0][1].value<QItemSelection>()), QSet<int>{1});
    }

    void burstIntoALongTextIsInsertedInOneStep() {
        // Longer than every entry, so that no search matches it, but far from the limit.
        const QString longText(200, u'z');
        searchBox().setFocus();
        searchBox().setText(longText);
        list().SelectRow(12);
        // Created after setText(), so that it counts only the changes the burst makes.
        QSignalSpy changes(&searchBox(), &QLineEdit::textChanged);
        // A burst waits in the queue as a whole, as keys from another program do.
        constexpr int keys = 1000;
        for (int i = 0; i < keys; ++i) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                // The event queue takes ownership of a posted event and deletes it, so each one
                // must come from new.
                QCoreApplication::postEvent(
                    &searchBox(),
                    new QKeyEvent(type, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
            }
        }
        QCoreApplication::processEvents();
        QCOMPARE(searchBox().text(), longText + QString(keys, u'b'));
        // One signal for 1000 keys shows that they were gathered into a single insertion, not
        // applied one by one to a long text.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(list().Row(), 12);
        // Undone as typing is, in one step.
        searchBox().undo();
        QCOMPARE(searchBox().text(), longText);
        // Short texts still get each key at once.
        clearSearchBox();
        typeText(QStringLiteral("Zam"));
        QCOMPARE(list().Row(), 253);
    }

    void pasteIsAnUndoStepOfItsOwn_data() {
        QTest::addColumn<bool>("overSelection");
        QTest::newRow("at the cursor") << false;
        QTest::newRow("over a selection") << true;
    }
    // With the selection, "Cuba" becomes "CubZambia" and then "CubZambiax". The first undo takes
    // back only the x, the second the whole paste, which also selects the replaced "a" again.
    void pasteIsAnUndoStepOfItsOwn() {
        QFETCH(bool, overSelection);
        tabIntoSearchBox();
        typeText(QStringLiteral("Cuba"));
        if (overSelection) {
            pressKey(Qt::Key_Left, Qt::ShiftModifier);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("Zambia"));
        pressKey(Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
        QCOMPARE(searchBox().text(), overSelection ? "CubZambia" : "CubaZambia");
        typeText(QStringLiteral("x"));
        searchBox().undo();
        QCOMPARE(searchBox().text(), overSelection ? "CubZambia" : "CubaZambia");
        searchBox().undo();
        QCOMPARE(searchBox().text(), QStringLiteral("Cuba"));
        QCOMPARE(searchBox().selectedText(), overSelection ? "a" : "");
    }

    // In English and in a language of Qt's own translations, whose menu names Paste otherwise.
    void contextMenuPasteKeepsWhatFits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
    }

    void contextMenuPasteKeepsWhatFits() {
        QFETCH(QString, language);
        std::unique_ptr<QTranslator> translated;
        if (!language.isEmpty()) {
            translated = qtTranslations(QLocale(language));
            QVERIFY2(translated, "Qt's translations are missing (qt6-translations-l10n)");
            QCoreApplication::installTranslator(translated.get());
            QVERIFY(QLineEdit::tr("&Paste") != QStringLiteral("&Paste"));
        }
        searchBox().setFocus();
        searchBox().setText(QStringLiteral("Cuba"));
        const QString pasted(TEdit::maxTextLength, u'x');
        QGuiApplication::clipboard()->setText(pasted);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4),
                                  searchBox().mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&searchBox(), &request);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu != nullptr);
        const auto actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
        QCOMPARE(searchBox().text(),
                 QStringLiteral("Cuba") + pasted.left(TEdit::maxTextLength - 4));
        searchBox().undo(); // the paste alone
        QCOMPARE(searchBox().text(), QStringLiteral("Cuba"));
    }

    void heldKeySearchesOnceAtItsLastRelease() {
        searchBox().setFocus();
        searchBox().setText(QStringLiteral("Zambia"));
        // Sent straight to the box because pressKey() cannot set the auto-repeat flag, which marks
        // the releases that come while a key is still held.
        auto release = [](bool autoRepeat) {
            QKeyEvent event(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier, QString(), autoRepeat);
            QApplication::sendEvent(&searchBox(), &event);
        };
        release(true);
        QCOMPARE(list().Row(), 1);
        release(false);
        QCOMPARE(list().Row(), 253);
    }

    void tabIntoTheBoxSelectsAllAndItsReleaseSearches() {
        searchBox().setText(QStringLiteral("Zimbabwe"));
        QCOMPARE(list().Row(), 1);
        tabIntoSearchBox();
        QCOMPARE(searchBox().selectedText(), QStringLiteral("Zimbabwe"));
        QCOMPARE(list().Row(), 255);
        // Row() counts from 1 and the model from 0, so row 255 is model row 254.
        QVERIFY(list().selectionModel()->isRowSelected(254, {}));
    }

    // The placeholder is ordinary text in the box, not QLineEdit's own placeholder, so clearing it
    // depends on comparing the text.
    void clickClearsThePlaceholderOnly() {
        QTest::mouseClick(&searchBox(), Qt::LeftButton);
        QCOMPARE(searchBox().text(), QString());
        QCOMPARE(list().Row(), 1); // no search runs
        QVERIFY(!searchBox().hasSelectedText());

        typeText(QStringLiteral("Search..."));
        list().SelectRow(9);
        QTest::mouseClick(&searchBox(), Qt::LeftButton);
        QCOMPARE(searchBox().text(), QString()); // typed back exactly: cleared again
        QCOMPARE(list().Row(), 9);
        QTest::mouseClick(&searchBox(), Qt::LeftButton); // further clicks do nothing
        QCOMPARE(searchBox().text(), QString());
    }

    void clearedPlaceholderCannotBeUndone() {
        QTest::mouseClick(&searchBox(), Qt::LeftButton);
        QCOMPARE(searchBox().text(), QString());
        QVERIFY(!searchBox().isUndoAvailable()); // the context menu's Undo is off
        pressKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
        QCOMPARE(searchBox().text(), QString());
        // Gives the history something to undo again; the second Ctrl+Z then tries to go back
        // beyond it to the placeholder.
        typeText(QStringLiteral("Cu"));
        pressKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
        pressKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
        QVERIFY(searchBox().text() != QStringLiteral("Search..."));
    }

    void undoHistoryIsBounded() {
        tabIntoSearchBox();
        pressKey(Qt::Key_Backspace);
        // Each round makes two edits, an insertion and a deletion, so four times the bound is
        // typed in all.
        for (int i = 0; i < 2 * TEdit::undoHistoryEdits; ++i) {
            typeText(QStringLiteral("a"));
            pressKey(Qt::Key_Backspace);
        }
        int steps = 0;
        // The cap on steps ends the loop even if undo never runs out, and lies well above the
        // bound so that the check below can still fail.
        while (searchBox().isUndoAvailable() && steps <= 10 * TEdit::undoHistoryEdits) {
            searchBox().undo();
            ++steps;
        }
        QVERIFY2(steps <= TEdit::undoHistoryEdits, qPrintable(QString::number(steps)));
        // Undo still works for what was typed since.
        typeText(QStringLiteral("Cuba"));
        QVERIFY(searchBox().isUndoAvailable());
        searchBox().undo();
        QVERIFY(searchBox().text() != QStringLiteral("Cuba"));
    }

    void menuKeyReleaseSearches() {
        searchBox().setFocus();
        searchBox().setText(QStringLiteral("Zimbabwe"));
        // The Menu key's press opens the context menu, which on X the platform asks for.
        QTest::sendKeyEvent(QTest::Press, static_cast<QWindow *>(nullptr), Qt::Key_Menu, QString(),
                            Qt::NoModifier);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                  searchBox().mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&searchBox(), &request);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu != nullptr);
        // Sent while the menu is still open: the release must lead to a search in the box even
        // though a popup is showing.
        QTest::sendKeyEvent(QTest::Release, static_cast<QWindow *>(nullptr), Qt::Key_Menu,
                            QString(), Qt::NoModifier);
        QCOMPARE(list().Row(), 255);
        menu->close();
    }

    // Each text differs from the placeholder, two of them only by case or by a blank, so the
    // comparison has to be exact.
    void clickLeavesOtherTextsAlone_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("other case") << "search...";
        QTest::newRow("trailing blank") << "Search... ";
        QTest::newRow("a word") << "Cuba";
    }
    void clickLeavesOtherTextsAlone() {
        QFETCH(QString, text);
        searchBox().setText(text);
        QTest::mouseClick(&searchBox(), Qt::LeftButton);
        QCOMPARE(searchBox().text(), text);
    }

    void pressInsideReleasedOutsideIsNoClick() {
        QTest::mousePress(&searchBox(), Qt::LeftButton, {}, QPoint(10, 10));
        // The release is 20 pixels above the box's top edge, so press and release do not make a
        // click.
        QTest::mouseRelease(&searchBox(), Qt::LeftButton, {}, QPoint(10, -20));
        QCOMPARE(searchBox().text(), QStringLiteral("Search..."));
        QTest::mouseClick(&searchBox(), Qt::RightButton);
        QCOMPARE(searchBox().text(), QStringLiteral("Search..."));
    }

    void emptiedBoxStaysEmptyWhenTheFocusLeaves() {
        QTest::mouseClick(&searchBox(), Qt::LeftButton);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &list());
        QCOMPARE(searchBox().text(), QString());
    }

    void linksOpenTheMakersPagesWithoutTakingTheFocus() {
        // Must exist before the first click, since it catches http addresses only during its
        // lifetime.
        PageRecorder recorder;
        tabIntoSearchBox();
        typeText(QStringLiteral("Cuba"));

        QTest::mouseClick(Form1->Label2, Qt::LeftButton);
        QTest::mouseClick(Form1->Label3, Qt::LeftButton);
        QTest::mouseClick(Form1->Label3, Qt::LeftButton);
        QTest::mousePress(Form1->Label2, Qt::LeftButton);
        QTest::mouseRelease(Form1->Label2, Qt::LeftButton, {}, QPoint(-5, -5)); // no click

        const QUrl about(qtText(phonatlas::aboutPageAddress().value()));
        const QUrl contact(qtText(phonatlas::contactPageAddress().value()));
        // The addresses come in click order; the second click on Label3 opens its page again, and
        // the press released outside Label2 adds nothing.
        QCOMPARE(recorder.opened, (QList<QUrl>{about, contact, contact}));
        QCOMPARE(QApplication::focusWidget(), &searchBox());
        QCOMPARE(list().Row(), 57);
        QCOMPARE(Form1->Label2->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Form1->Label2->text(), qtText(phonatlas::texts::creditCaption()));
        QCOMPARE(Form1->Label3->text(), qtText(phonatlas::texts::contactCaption()));
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a source file, not
// in a header.
PHONATLAS_TEST_MAIN(SearchBoxTest)
#include "search_box_test.moc"
