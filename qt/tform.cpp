// SPDX-License-Identifier: MIT
#include "tform.h"

#include "desktop/screen_scaling.h"
#include "desktop/title_bar.h"
#include "desktop/window_manager_hints.h"
#include "font_height.h"
#include "scalable_control.h"
#include "tedit.h"
#include "text_contrast.h"
#include "timage.h"
#include "tlabel.h"
#include "value_list_editor.h"

#include "common/geometry.h"
#include "qt_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

using phonatlas::layout::designPixelsPerInch;

TForm::TForm(QWidget *parent) : QWidget(parent) {
    // A fixed-size window: a system menu with Close and a minimise button, nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

TForm::ApplicationFontScope::ApplicationFontScope(const QFont &font)
    : previous_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

TForm::ApplicationFontScope::~ApplicationFontScope() {
    QGuiApplication::setFont(previous_);
}

namespace {

// The font's face, height and style alone; what it leaves open (how text is shaped) comes from
// the window's font.
QFont qtFont(const QString &face, const phonatlas::form::Font &font) {
    QFont made(face);
    made.setPixelSize(font.height);
    if (font.bold) {
        made.setBold(true);
    }
    if (font.underline) {
        made.setUnderline(true);
    }
    return made;
}

} // namespace

void TForm::create(const phonatlas::form::Window &window) {
    setObjectName(qtText(window.className));
    setWindowTitle(qtText(window.caption));
    resize(window.clientWidth, window.clientHeight);
    fontFace_ = qtText(window.fontFace);
    QFont font = qtFont(fontFace_, window.font);
    // Qt would otherwise look every text up in the font's shaping tables, which none of the
    // program's texts needs.
    font.setStyleStrategy(QFont::PreferNoShaping);
    setFont(font);
}

QFont TForm::fontFor(const phonatlas::form::Control &control) const {
    return control.font ? qtFont(fontFace_, *control.font).resolve(font()) : font();
}

void TForm::setUp(QWidget &widget, const phonatlas::form::Control &control) {
    widget.setObjectName(qtText(control.name));
    const phonatlas::layout::Rect &bounds = control.bounds;
    widget.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    if (control.font) {
        widget.setFont(qtFont(fontFace_, *control.font));
    }
    if (control.pointingHand) {
        widget.setCursor(Qt::PointingHandCursor);
    }
    if (auto *edit = qobject_cast<TEdit *>(&widget)) {
        edit->setText(qtText(control.text));
    } else if (auto *label = qobject_cast<TLabel *>(&widget)) {
        label->setCaption(qtText(control.text));
        if (control.font && control.font->colour) {
            label->setDesignedColour(toQColor(phonatlas::rgb(*control.font->colour)));
        }
    }
    if (!control.accessibleName.empty()) {
        widget.setAccessibleName(qtText(control.accessibleName));
    }
    if (!control.accessibleDescription.empty()) {
        widget.setAccessibleDescription(qtText(control.accessibleDescription));
    }
    if (control.tabStop) {
        if (lastTabStop_) {
            setTabOrder(lastTabStop_, &widget);
        }
        lastTabStop_ = &widget;
    } else {
        widget.setFocusPolicy(Qt::NoFocus);
    }
}

bool TForm::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    // Also sent, with no id, while the native window goes (closed, or at the end): asking for
    // the id then would make the window again, and send its caption and icon once more.
    if (event->type() == QEvent::WinIdChange && internalWinId()) {
        offerOnlyMoveMinimiseAndClose(*this);
    }
    return handled;
}

// A window manager may still maximise the window or make it fill the screen when asked to (some
// offer that for every window); the window has one size, so it goes back to it.
void TForm::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & sized)) {
        setWindowState(windowState() & ~sized);
    }
}

void TForm::loaded() {
    applyScalingRule();
    // Labels made in one font keep sharing it: one shrunk to fit takes the others along.
    std::vector<std::pair<TLabel *, QFont>> labels;
    QHash<QFont, int> fitting; // each font as designed, and the height at which all its fit
    for (TLabel *label : findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
        labels.emplace_back(label, label->font());
        label->shrinkToFit(width());
        const int height = label->font().pixelSize();
        fitting[labels.back().second] =
            std::min(fitting.value(labels.back().second, height), height);
    }
    for (const auto &[label, designed] : labels) {
        if (label->font().pixelSize() > fitting.value(designed)) {
            setFontHeight(*label, fitting.value(designed));
        }
    }
    if (windowSystemLeavesTitleBarToWindow()) {
        addTitleBar(*this);
    }
    setFixedSize(size());
}

void TForm::applyScalingRule() {
    const int dpi = phonatlas::layout::scalingResolution(
        userScaleSettings(screen()), {.devicePixelRatio = devicePixelRatioF(),
                                      .textResolution = static_cast<double>(logicalDpiY())});
    if (dpi != designPixelsPerInch && font().pixelSize() > 0) {
        setFontHeight(*this, phonatlas::layout::fontHeightAt(dpi, font().pixelSize()));
    }
    const phonatlas::layout::Scale scale =
        phonatlas::layout::layoutScale(QFontMetrics(font()).height());
    const bool scaling = scale != phonatlas::layout::Scale{};
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (scaling) {
            const QRect r = control->geometry();
            control->setGeometry(scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height()));
            if (control->testAttribute(Qt::WA_SetFont) && control->font().pixelSize() > 0) {
                setFontHeight(*control, scale(control->font().pixelSize()));
            }
        }
        // Also where the text is as high as designed: the picture's size goes by the resolution.
        if (auto *scalable = dynamic_cast<ScalableControl *>(control)) {
            scalable->changeScale(scale, dpi);
        }
    }
    if (scaling) {
        resize(scale(width()), scale(height()));
    }
}
