#include "support/keys.h"

#include "tasks/common/point_keys.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zorna::test {

namespace {

// The highlight and the key pointer share this object name.
const QString kHighlight = QStringLiteral("keyHighlight");

QWidget* visibleHighlight(const QWidget* window) {
    for (QWidget* frame : window->findChildren<QWidget*>(kHighlight))
        if (frame->isVisible())
            return frame;
    return nullptr;
}

} // namespace

QWidget* keyTarget() {
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = keyTarget())
        QTest::keyClick(target, key, modifiers);
    else
        qWarning("no window has the keyboard focus");
}

void typeKeys(const QString& text) {
    // QTest::keyClicks knows Latin-1 letters only.
    for (QChar c : text)
        if (QWidget* target = keyTarget())
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QWidget* highlightedIn(const QWidget* window) {
    QWidget* frame = visibleHighlight(window);
    return frame ? frame->parentWidget() : nullptr;
}

bool highlightByKeys(QWidget* candidate) {
    QWidget* window = candidate->window();
    for (int step = 0; step < 160 && highlightedIn(window) != candidate; ++step)
        pressKey(Qt::Key_Right);
    return highlightedIn(window) == candidate;
}

bool focusByTab(QWidget* control) {
    for (int step = 0; step < 32 && QApplication::focusWidget() != control; ++step)
        pressKey(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

std::optional<QPoint> keyPointerIn(const QWidget* window) {
    const QWidget* marker = visibleHighlight(window);
    if (!marker)
        return std::nullopt;
    return marker->geometry().center();
}

QPoint pointByKeys(QWidget* surface, QPoint target) {
    const QWidget* window = surface->window();
    if (!keyPointerIn(window))
        pressKey(Qt::Key_Right); // shows the pointer where it starts
    const int near = PointKeys::kStep / 2;
    for (int step = 0; step < 400; ++step) {
        const std::optional<QPoint> at = keyPointerIn(window);
        if (!at)
            break;
        const QPoint off = target - *at;
        if (off.x() > near)
            pressKey(Qt::Key_Right);
        else if (off.x() < -near)
            pressKey(Qt::Key_Left);
        else if (off.y() > near)
            pressKey(Qt::Key_Down);
        else if (off.y() < -near)
            pressKey(Qt::Key_Up);
        else
            return *at;
    }
    return keyPointerIn(window).value_or(QPoint(-1, -1));
}

} // namespace zorna::test
