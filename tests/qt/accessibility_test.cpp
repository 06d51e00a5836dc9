// SPDX-License-Identifier: MIT
#include "common/texts.h"
#include "qt_text.h"
#include "test_support.h"

#include <QAccessible>
#include <QUrl>

namespace {

QAccessibleInterface *accessible(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

// Qt Test runs init before every data row, so a window that fails to show ends the case before its
// body runs. Each case then finds a control under Form1 by its object name and reads the
// accessible interface a screen reader would get, rather than the widget's own properties.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(showMainWindow()); }

    void controlsCarryRolesNamesAndDescriptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("list") << "ValueListEditor1" << int(QAccessible::Table) << "Dialing codes"
                              << "";
        QTest::newRow("search box") << "Edit1" << int(QAccessible::EditableText) << "Search"
                                    << "";
        QTest::newRow("picture") << "Image1" << int(QAccessible::Graphic) << "Magnifier"
                                 << "";
        QTest::newRow("credit link")
            << "Label2" << int(QAccessible::Link) << qtText(phonatlas::texts::creditCaption())
            << "Opens the maker's about page in the web browser";
        QTest::newRow("contact link")
            << "Label3" << int(QAccessible::Link) << qtText(phonatlas::texts::contactCaption())
            << "Opens the maker's contact page in the web browser";
    }
    // Roles travel as int because the data column is declared as int. A name that matches no child
    // gives a null widget and so a null interface, which the QVERIFY catches before the role and
    // texts are read.
    void controlsCarryRolesNamesAndDescriptions() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface *interface = accessible(Form1->findChild<QWidget *>(control));
        QVERIFY(interface);
        QCOMPARE(int(interface->role()), role);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // Screen readers follow a link through its press action, since the labels take no focus.
    void pressActionOpensTheLinksPage_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        QTest::newRow("credit link")
            << "Label2" << qtText(phonatlas::texts::aboutPageAddress().value());
        QTest::newRow("contact link")
            << "Label3" << qtText(phonatlas::texts::contactPageAddress().value());
    }
    void pressActionOpensTheLinksPage() {
        QFETCH(QString, control);
        QFETCH(QString, page);
        // The recorder has to exist before the action runs, since its list of opened pages is what
        // the case checks.
        PageRecorder recorder;
        QAccessibleActionInterface *actions =
            accessible(Form1->findChild<QWidget *>(control))->actionInterface();
        QVERIFY(actions);
        // The whole list is compared, so a further action beside press, such as one that sets the
        // focus, fails the case.
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Comparing with a one-element list checks the address and also that one press opens one
        // page, not two.
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(page)});
        // The list had the focus from the start, so following a link must leave it there.
        QCOMPARE(QApplication::focusWidget(), &list());
    }
};

PHONATLAS_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
