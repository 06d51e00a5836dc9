#include "tform.h"

#include "desktop/font_settings.h"
#include "desktop/screen_scaling.h"
#include "desktop/title_bar.h"
#include "desktop/window_manager_hints.h"
#include "scalable_control.h"
#include "tlabel.h"

#include "common/layout.h"
#include "common/scaling_rule.h"

#include <QEvent>
#include <QFontMetrics>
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

bool TForm::event(QEvent *event) {
    applyFontSetting(*this, *event);
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange) {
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
    if (const int dpi = qRound(logicalDpiY() * remainingScale(screen()));
        dpi != designPixelsPerInch && font().pixelSize() > 0) {
        setFontHeight(*this, phonatlas::layout::fontHeightAt(dpi, font().pixelSize()));
    }
    const phonatlas::layout::Scale scale =
        phonatlas::layout::layoutScale(QFontMetrics(font()).height());
    if (scale == phonatlas::layout::Scale{}) {
        return;
    }
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = control->geometry();
        control->setGeometry(scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height()));
        if (control->testAttribute(Qt::WA_SetFont) && control->font().pixelSize() > 0) {
            setFontHeight(*control, scale(control->font().pixelSize()));
        }
        if (auto *scalable = dynamic_cast<ScalableControl *>(control)) {
            scalable->changeScale(scale.multiplier, scale.divider);
        }
    }
    resize(scale(width()), scale(height()));
}
