#pragma once

#include <QPushButton>
#include <QWidget>

namespace zorna {

// Enter on the main keyboard or the keypad.
inline bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter presses a focused push button as Space does (outside dialogs Qt's
// buttons take Space alone); without a focused button, `fallback` when given.
// True when a button, in sight and enabled, was pressed.
inline bool pressButtonOnEnter(QWidget* focused, QPushButton* fallback = nullptr) {
    auto* button = qobject_cast<QPushButton*>(focused);
    if (!button)
        button = fallback;
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace zorna
