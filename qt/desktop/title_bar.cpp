// SPDX-License-Identifier: MIT
#include "title_bar.h"

#include "window_frames.h"

#include "common/geometry.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>
#include <QWindow>

#include <utility>

namespace {

// Takes the clicks and tells screen readers what it is; the title bar draws it, as the style
// draws a title bar's button.
class TitleBarButton : public QAbstractButton {
public:
    TitleBarButton(TitleBar &bar, const QString &name) : QAbstractButton(&bar) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(name);
        setToolTip(name);
        installEventFilter(&bar);
        connect(this, &QAbstractButton::pressed, &bar, qOverload<>(&QWidget::update));
        connect(this, &QAbstractButton::released, &bar, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

TitleBar::TitleBar(QWidget &window, Buttons buttons)
    : QWidget(&window), closeButton_(new TitleBarButton(*this, QStringLiteral("Close"))) {
    setAccessibleName(QStringLiteral("Title bar"));
    if (buttons == Buttons::minimiseAndClose) {
        minimiseButton_ = new TitleBarButton(*this, QStringLiteral("Minimise"));
        connect(minimiseButton_, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
    }
    connect(closeButton_, &QAbstractButton::clicked, &window, &QWidget::close);
    window.installEventFilter(this);
}

// The style's title bar, scaled as the window's scaling rule scales every control: by the
// window's text height over the height the layout was designed for.
QSize TitleBar::sizeHint() const {
    const QStyleOptionTitleBar option = titleBarOption();
    return {window()->width(),
            phonatlas::layout::scaled(
                style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this),
                QFontMetrics(window()->font()).height(), phonatlas::layout::designTextHeight)};
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == window()) {
            setGeometry(0, 0, window()->width(), sizeHint().height());
        }
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_TitleBar, titleBarOption());
}

void TitleBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle()) {
        window()->windowHandle()->startSystemMove();
    }
}

void TitleBar::resizeEvent(QResizeEvent *) {
    const QStyleOptionTitleBar option = titleBarOption();
    if (minimiseButton_) {
        minimiseButton_->setGeometry(style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                             QStyle::SC_TitleBarMinButton, this));
    }
    closeButton_->setGeometry(style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                      QStyle::SC_TitleBarCloseButton, this));
}

// The style draws the whole bar, buttons included, in the colours it gives an active or inactive
// title bar; the buttons are widgets of their own only to take the clicks and be named.
QStyleOptionTitleBar TitleBar::titleBarOption() const {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = rect();
    option.text = window()->windowTitle();
    option.icon = window()->windowIcon();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls =
        QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu | QStyle::SC_TitleBarCloseButton;
    if (minimiseButton_) {
        option.titleBarFlags |= Qt::WindowMinimizeButtonHint;
        option.subControls |= QStyle::SC_TitleBarMinButton;
    }
    for (const auto &[button, control] :
         {std::pair{minimiseButton_, QStyle::SC_TitleBarMinButton},
          std::pair{closeButton_, QStyle::SC_TitleBarCloseButton}}) {
        if (!button) {
            continue;
        }
        if (button->isDown()) {
            option.activeSubControls = control;
            option.state |= QStyle::State_Sunken;
        } else if (button->underMouse()) {
            option.activeSubControls = control;
            option.state |= QStyle::State_MouseOver;
        }
    }
    option.titleBarState = window()->windowState();
    if (window()->isActiveWindow()) {
        option.state |= QStyle::State_Active;
        option.titleBarState |= QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option.state &= ~QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Inactive);
    }
    return option;
}

bool windowSystemLeavesTitleBarToWindow() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) &&
           !userTurnedWindowFramesOff();
}

void addTitleBar(QWidget &window) {
    const Qt::WindowFlags flags = window.windowFlags();
    auto *bar = new TitleBar(window, flags.testFlag(Qt::WindowMinimizeButtonHint)
                                         ? TitleBar::Buttons::minimiseAndClose
                                         : TitleBar::Buttons::close);
    const int height = bar->sizeHint().height();
    if (QLayout *layout = window.layout()) {
        // The layout places the controls and sizes the window (a dialog sizes itself to its
        // text when it is shown).
        QMargins margins = layout->contentsMargins();
        margins.setTop(margins.top() + height);
        layout->setContentsMargins(margins);
    } else {
        for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control != bar) {
                control->move(control->x(), control->y() + height);
            }
        }
        window.setFixedSize(window.width(), window.height() + height);
    }
    bar->setGeometry(0, 0, window.width(), height);
    // First among the window's children, so that a screen reader meets it first too.
    bar->lower();
    // Only the window's type: Qt gives a window with any button hint a frame.
    window.setWindowFlags((flags & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
}
