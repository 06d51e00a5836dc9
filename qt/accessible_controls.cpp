// SPDX-License-Identifier: MIT
#include "accessible_controls.h"

#include "desktop/title_bar.h"
#include "row_announcer.h"
#include "timage.h"
#include "tlabel.h"

#include <QAccessibleWidget>

namespace {

// The labels take no keyboard focus, so the press action is how someone who cannot use the
// mouse opens the page; the name is the caption the label shows.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(TLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override {
        if (action == pressAction()) {
            label()->click();
        }
    }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
};

// Qt asks by the name of the object's class, which each class's own meta-object gives, so that a
// renamed class still finds its interface.
template <class Control> bool isClass(const QString &className) {
    return className == QLatin1String(Control::staticMetaObject.className());
}

QAccessibleInterface *accessibleControl(const QString &className, QObject *object) {
    if (isClass<TLabel>(className)) {
        return new AccessibleLink(static_cast<TLabel *>(object));
    }
    if (isClass<RowAnnouncer>(className)) {
        return new QAccessibleWidget(static_cast<RowAnnouncer *>(object),
                                     QAccessible::Notification);
    }
    // A group of two buttons, not a text: Qt's title bar role reaches screen readers as a text.
    if (isClass<TitleBar>(className)) {
        return new QAccessibleWidget(static_cast<TitleBar *>(object), QAccessible::Grouping);
    }
    if (isClass<TImage>(className)) {
        return new QAccessibleWidget(static_cast<TImage *>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}
