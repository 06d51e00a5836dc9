// SPDX-License-Identifier: MIT
#include "typing_burst.h"

#include "bounded_insertion.h"
#include "desktop/free_memory.h"

#include <utility>

TypingBurst::TypingBurst(QLineEdit &box) : box_(box), longestSearchedLength_(box.maxLength()) {
    // A burst that outran the box leaves the memory of its queued events free but still the
    // program's; once the keys have paused, it goes back to the system.
    burstEnd_.setSingleShot(true);
    burstEnd_.setInterval(250);
    connect(&burstEnd_, &QTimer::timeout, this, &returnFreedMemory);
}

bool TypingBurst::gathers(const QKeyEvent &press) const {
    const Qt::KeyboardModifiers modifiers =
        press.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const QString typed = press.text();
    return modifiers == Qt::NoModifier && !typed.isEmpty() && typed.front().isPrint() &&
           !box_.isReadOnly() && !box_.hasSelectedText() &&
           box_.text().size() > longestSearchedLength_;
}

void TypingBurst::add(const QKeyEvent &press) {
    if (gathered_.isEmpty()) {
        QMetaObject::invokeMethod(this, &TypingBurst::insert, Qt::QueuedConnection);
    }
    gathered_ += press.text();
}

void TypingBurst::insert() {
    if (!gathered_.isEmpty()) {
        insertWithinLimit(box_, std::exchange(gathered_, QString()));
        burstEnd_.start();
    }
}
