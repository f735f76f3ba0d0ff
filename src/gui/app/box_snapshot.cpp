/*
 * Captures what the checkable buttons, drop-downs and free-standing line edits of a window show,
 * and later writes it back. The constructor filters the window's descendants through isBox and
 * pairs each with a QVariant from stateOf. restore tests the widget types in the same order as
 * stateOf, so each value is read back as the kind it was stored as.
 */
#include "app/box_snapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace gui {

namespace {

// A drop-down's own line edit is restored through the drop-down.
bool isBox(QWidget* w) {
    if (qobject_cast<QComboBox*>(w)) return true;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isCheckable();
    return qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
}

QVariant stateOf(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable() ? QVariant(c->currentText()) : QVariant(c->currentIndex());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked();
    return qobject_cast<QLineEdit*>(w)->text();
}

}  // namespace

BoxSnapshot::BoxSnapshot(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && isBox(w)) boxes_.emplace_back(w, stateOf(w));
}

void BoxSnapshot::restore() const {
    for (const auto& [box, state] : boxes_) {
        // The QPointer is null once its widget has been deleted.
        if (!box) continue;
        if (auto* c = qobject_cast<QComboBox*>(box.data())) {
            if (c->isEditable())
                c->setEditText(state.toString());
            else
                c->setCurrentIndex(std::min(state.toInt(), c->count() - 1));
        } else if (auto* b = qobject_cast<QAbstractButton*>(box.data())) {
            // setChecked(false) cannot clear the checked button of an exclusive group; checking
            // the group's first choice clears it.
            b->setChecked(state.toBool());
        } else if (auto* e = qobject_cast<QLineEdit*>(box.data())) {
            e->setText(state.toString());
        }
    }
}

}  // namespace gui
