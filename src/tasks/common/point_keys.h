#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class QKeyEvent;

namespace zorna {

// Keyboard play where a pupil points at a place in a picture and no answer
// regions can be offered (that would give the answer away): a key pointer, a
// ring with a cross in the focus ring's colour, stands in for the mouse
// pointer. The first arrow key shows it in the middle of the area; each arrow
// key then moves it one step, within the area; Enter or Space presses where
// it points, as a mouse press there does. The mouse is untouched.
class PointKeys {
public:
    // Pointer steps in pixels: small enough that the smallest place a pupil
    // looks for holds a pointer position, however it was reached.
    static constexpr int kStep = 8;

    // The pointer moves over `area` of `surface` (the surface's whole rectangle when empty).
    explicit PointKeys(QWidget* surface, QRect area = {});
    PointKeys(const PointKeys&) = delete;
    PointKeys& operator=(const PointKeys&) = delete;
    ~PointKeys();

    // Handles a key of the window: the arrows move the pointer, Enter or Space
    // calls `press` with the point in the surface's coordinates. False when the
    // key is none of these keys.
    template <typename Press> bool handle(const QKeyEvent& event, Press&& press) {
        bool handled = false;
        if (const std::optional<QPoint> at = pressed(event, handled))
            press(*at);
        return handled;
    }

    // Where the pointer points, in the surface's coordinates; none before the first arrow key.
    std::optional<QPoint> point() const { return point_; }
    // No pointer (a new picture).
    void clear();

private:
    std::optional<QPoint> pressed(const QKeyEvent& event, bool& handled);
    void moveTo(QPoint point);
    // The surface's size is known once its window is laid out.
    QRect area() const { return area_.isEmpty() && surface_ ? surface_->rect() : area_; }

    QPointer<QWidget> surface_;
    QRect area_; // empty: the surface's whole rectangle
    std::optional<QPoint> point_;
    // The pointer's picture: a child of the surface, above its pictures, deaf to the mouse.
    QPointer<QWidget> marker_;
};

} // namespace zorna
