#pragma once

// Key input as a pupil without a mouse gives it: every key goes where the
// keyboard focus is (the focused control, or the active window when no control
// has the focus), and what a key did is read off the screen: the orange frame
// over the highlighted candidate, the key pointer's cross.

#include <QPoint>
#include <QString>
#include <Qt>

#include <optional>

class QWidget;

namespace zorna::test {

// Where a key goes now: the focused control, or else the active window.
QWidget* keyTarget();
// A key pressed and released where the focus is.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A text typed where the focus is, character by character (any letters).
void typeKeys(const QString& text);

// The candidate the key highlight frames in a window, null when none.
QWidget* highlightedIn(const QWidget* window);
// Right until the highlight frames `candidate`; false when it never does.
bool highlightByKeys(QWidget* candidate);
// Tab until `control` has the focus; false when it never gets it.
bool focusByTab(QWidget* control);

// Where the key pointer of a window points, in the coordinates of the surface
// it moves over; none while it is not shown.
std::optional<QPoint> keyPointerIn(const QWidget* window);
// The arrow keys until the key pointer is as near `target` (in `surface`'s
// coordinates) as its steps allow; the point reached.
QPoint pointByKeys(QWidget* surface, QPoint target);

} // namespace zorna::test
