// SPDX-License-Identifier: MIT
#include "desktop/title_bar.h"
#include "entry_routine.h"
#include "exception_display.h"
#include "font_height.h"
#include "test_support.h"

#include "common/exceptions.h"
#include "common/layout.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

using Thrower = std::function<void()>;
Q_DECLARE_METATYPE(Thrower)

namespace {

// Throws from inside the event loop, the way a failing handler would.
class ThrowOnKeyRelease : public QObject {
public:
    explicit ThrowOnKeyRelease(Thrower thrower) : thrower_(std::move(thrower)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyRelease) {
            thrower_();
        }
        return false;
    }

private:
    Thrower thrower_;
};

// A window whose creation handler fails.
class FailingForm : public TForm {
public:
    FailingForm() {
        connect(this, &TForm::created, this, [] { throw Exception("The table is missing"); });
    }
};

// A window whose construction fails, so that the program cannot start.
class UnbuildableForm : public TForm {
public:
    UnbuildableForm() { throw Exception("The window cannot be built"); }
};

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    const QWidget *owner = nullptr;
};

std::vector<ShownBox> *recordedBoxes = nullptr;

void recordBox(QMessageBox &box) {
    recordedBoxes->push_back(
        {box.windowTitle(), box.text(), box.icon(), box.textFormat(), box.parentWidget()});
}

// Tells what each error box that the program showed while `action` ran said. Each is read when
// the program runs it, on this thread, and goes at once instead of waiting for the user.
std::vector<ShownBox> boxesShownDuring(const std::function<void()> &action) {
    std::vector<ShownBox> shown;
    recordedBoxes = &shown;
    const ErrorBoxRun programs = replaceErrorBoxRun(recordBox);
    action();
    replaceErrorBoxRun(programs);
    recordedBoxes = nullptr;
    return shown;
}

// Types one key into the emptied search box while its key release throws what `thrower` does,
// and tells which error boxes that showed.
std::vector<ShownBox> boxesShownWhenAKeyReleaseThrows(Thrower thrower) {
    searchBox().clear();
    searchBox().setFocus();
    ThrowOnKeyRelease throwing(std::move(thrower));
    searchBox().installEventFilter(&throwing);
    auto boxes = boxesShownDuring([] { typeText(QStringLiteral("Z")); });
    searchBox().removeEventFilter(&throwing);
    return boxes;
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    static QImage asset(int size) {
        const QImage image(QStringLiteral(PHONATLAS_ASSETS_DIR "/magnifier-%1.png").arg(size));
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    void mainWindowHasItsFixedLayout() {
        QVERIFY(showMainWindow());
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Phonatlas"));
        // The window is made from the same description and layout as the Windows window.
        using namespace phonatlas::layout;
        const auto rect = [](Rect r) {
            return QRect(r.left, r.top, r.width, r.height);
        };
        QCOMPARE(Form1->size(), QSize(clientWidth, clientHeight));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(Form1->font().pixelSize(), windowFontHeight);
        QCOMPARE(list().geometry(), rect(valueListEditor1));
        QCOMPARE(searchBox().pos(), rect(edit1).topLeft());
        QCOMPARE(searchBox().width(), edit1.width);
        QCOMPARE(searchBox().height(), searchBox().fontMetrics().height() + 8);
        QCOMPARE(Form1->Image1->geometry(), rect(image1));
        QCOMPARE(Form1->Image1->pictureSize(), QSize(32, 32));
        QCOMPARE(Form1->Label2->pos(), rect(label2).topLeft());
        QCOMPARE(Form1->Label3->pos(), rect(label3).topLeft());
    }

    // Where the window system leaves the frame to the window (Wayland), the window's own title
    // bar stands above the client area, which keeps its layout, and its two buttons minimise and
    // close the window.
    void ownTitleBarStandsAboveTheClientArea() {
        static_cast<TApplication *>(qApp)->CreateForm(Form1);
        std::vector<std::pair<QWidget *, QRect>> designed;
        for (QWidget *control : Form1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            designed.emplace_back(control, control->geometry());
        }
        addTitleBar(*Form1);
        auto *bar = Form1->findChild<TitleBar *>();
        QVERIFY(bar);
        QVERIFY(bar->height() > 0);
        QCOMPARE(bar->geometry(), QRect(0, 0, 261, bar->height()));
        QCOMPARE(Form1->size(), QSize(261, 260 + bar->height()));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        for (const auto &[control, geometry] : designed) {
            QCOMPARE(control->geometry(), geometry.translated(0, bar->height()));
        }

        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QMap<QString, QAbstractButton *> buttons;
        for (QAbstractButton *button : bar->findChildren<QAbstractButton *>()) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(bar->rect().contains(button->geometry()));
            buttons.insert(button->accessibleName(), button);
        }
        QCOMPARE(buttons.keys(),
                 (QStringList{QStringLiteral("Close"), QStringLiteral("Minimise")}));
        QTest::mouseClick(buttons.value(QStringLiteral("Minimise")), Qt::LeftButton);
        QVERIFY(Form1->isMinimized());
        Form1->showNormal();
        QTest::mouseClick(buttons.value(QStringLiteral("Close")), Qt::LeftButton);
        QVERIFY(!Form1->isVisible());
    }

    // The magnifier's pixels are built into the program: they must be the drawing's images.
    void iconsShowTheMagnifierImagesAtEachSize() {
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        for (const int size : {16, 32, 48}) {
            QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage(), asset(size));
        }
    }

    // The picture is drawn from the image with as many pixels as the screen gives it, or else
    // from the largest one enlarged smoothly: with two device pixels per pixel that is the
    // 48-pixel image, not the 32-pixel one blown up. CTest runs these tests at both ratios.
    void pictureUsesTheImageForTheScreen() {
        QVERIFY(showMainWindow());
        const qreal ratio = Form1->Image1->devicePixelRatio();
        QVERIFY(ratio == 1 || ratio == 2);
        const QSize size = Form1->Image1->pictureSize();
        const auto drawn = [&](const std::function<void(QPainter &)> &draw) {
            QImage canvas(size * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            draw(painter);
            return canvas;
        };
        const auto fromImage = [&](int pixels) {
            return drawn([&](QPainter &painter) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(QRect(QPoint(), size), asset(pixels));
            });
        };
        const QImage shown = drawn([&](QPainter &painter) {
            Form1->Image1->render(&painter, {}, QRegion(QRect(QPoint(), size)), {});
        });
        QCOMPARE(shown, fromImage(ratio == 1 ? 32 : 48));
        QVERIFY(shown != fromImage(ratio == 1 ? 48 : 32));
    }

    void failureInAHandlerIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QStringList>("shown"); // the text of each error box, in order
        QTest::newRow("message without a full stop")
            << Thrower([] { throw Exception("The handler failed"); })
            << QStringList{QStringLiteral("The handler failed.")};
        QTest::newRow("message with a full stop")
            << Thrower([] { throw Exception("The handler failed."); })
            << QStringList{QStringLiteral("The handler failed.")};
        QTest::newRow("markup is shown as written")
            << Thrower([] { throw Exception("<b>Bold</b> markup"); })
            << QStringList{QStringLiteral("<b>Bold</b> markup.")};
        QTest::newRow("standard library failure")
            << Thrower([] { throw std::out_of_range("Row 300 is out of range"); })
            << QStringList{QStringLiteral("Row 300 is out of range.")};
        QTest::newRow("abort is dropped silently")
            << Thrower([] { throw EAbort(); }) << QStringList{};
        QTest::newRow("no exception, an empty box")
            << Thrower([] { throw 42; }) << QStringList{QString()};
    }
    void failureInAHandlerIsShownAndTheProgramGoesOn() {
        QFETCH(Thrower, thrower);
        QFETCH(QStringList, shown);
        QVERIFY(showMainWindow());
        const auto boxes = boxesShownWhenAKeyReleaseThrows(thrower);

        QStringList texts;
        for (const ShownBox &box : boxes) {
            texts << box.text;
            // The title is the test program's file name, cut before its first dot.
            QCOMPARE(box.title, QStringLiteral("shell_test"));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.format, Qt::PlainText);
            QVERIFY(box.owner == Form1); // the shown window's box
        }
        QCOMPARE(texts, shown);

        // The window still works: the next key release searches.
        typeText(QStringLiteral("i"));
        QCOMPARE(searchBox().text(), QStringLiteral("Zi"));
        QCOMPARE(list().Row(), 255);
    }

    void failureWhileCreatingTheWindowIsShownAndTheWindowStays() {
        FailingForm *form = nullptr;
        const auto boxes =
            boxesShownDuring([&] { static_cast<TApplication *>(qApp)->CreateForm(form); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QStringLiteral("The table is missing."));
        QCOMPARE(boxes[0].owner, nullptr); // no window shown yet to belong to
        QVERIFY(form != nullptr);
        QVERIFY(!form->isVisible()); // shown later, by the event loop
    }

    void failureBeforeTheEventLoopEndsWithStatusOne() {
        UnbuildableForm *form = nullptr;
        int status = 0;
        const auto boxes = boxesShownDuring(
            [&] { status = runMainWindow(*static_cast<TApplication *>(qApp), form); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QStringLiteral("The window cannot be built."));
        QCOMPARE(form, nullptr);
        QCOMPARE(status, 1);
    }

    void runThatReachedTheEventLoopEndsWithStatusZero_data() {
        QTest::addColumn<bool>("handlerFails");
        QTest::newRow("window closed") << false;
        QTest::newRow("window closed after a failing handler") << true;
    }
    void runThatReachedTheEventLoopEndsWithStatusZero() {
        QFETCH(bool, handlerFails);
        // Runs inside the event loop, once the window is shown.
        QTimer::singleShot(0, qApp, [handlerFails] {
            Form1->close();
            if (handlerFails) {
                throw Exception("The handler failed");
            }
        });
        int status = -1;
        const auto boxes = boxesShownDuring(
            [&] { status = runMainWindow(*static_cast<TApplication *>(qApp), Form1); });
        QCOMPARE(boxes.size(), handlerFails ? 1u : 0u);
        QCOMPARE(status, 0);
    }

    void scalingRuleScalesEveryControlWhenTheTextHeightDiffers() {
        TForm form;
        setFontHeight(form, 22);
        form.resize(261, 260);
        auto *control = new QWidget(&form);
        control->setGeometry(8, 57, 241, 160);
        auto *ownFont = new QWidget(&form);
        QFont font = ownFont->font();
        font.setPixelSize(19);
        ownFont->setFont(font);
        form.loaded();

        const int measured = QFontMetrics(form.font()).height();
        QVERIFY(measured != phonatlas::layout::designTextHeight);
        const auto scale = [&](int v) {
            return phonatlas::layout::scaled(v, measured, phonatlas::layout::designTextHeight);
        };
        QCOMPARE(control->geometry(), QRect(scale(8), scale(57), scale(241), scale(160)));
        QCOMPARE(ownFont->font().pixelSize(), scale(19));
        QCOMPARE(form.size(), QSize(scale(261), scale(260)));
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }
};

PHONATLAS_TEST_MAIN(ShellTest)
#include "shell_test.moc"
