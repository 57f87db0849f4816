#pragma once

// Which picture a chip shows: its pose number in rules::chipPicture's file
// names, at rest on a square and while it walks to the next one.

#include <QPoint>

#include <optional>

namespace zorna::rules {

// The direction of a chip's one-step walk.
enum class ChipDirection { Right, Left, Up, Down };

// Pose of a chip at rest on a square: 1 on the top and bottom lanes of the
// path, 3 on the middle lane, nothing for a square off the path.
constexpr std::optional<int> restingChipPose(int square) {
    if ((square >= 1 && square <= 11) || (square >= 23 && square <= 33))
        return 1;
    if (square >= 12 && square <= 22)
        return 3;
    return std::nullopt;
}

// Direction of a walk from one spot to another; nothing when the walk is not
// along one axis.
constexpr std::optional<ChipDirection> chipDirection(QPoint from, QPoint to) {
    if (from.y() == to.y() && from.x() != to.x())
        return from.x() < to.x() ? ChipDirection::Right : ChipDirection::Left;
    if (from.x() == to.x() && from.y() != to.y())
        return to.y() < from.y() ? ChipDirection::Up : ChipDirection::Down;
    return std::nullopt;
}

// Pose of a walking chip: right 1, down 2, left 3, up 4.
constexpr int walkingChipPose(ChipDirection direction) {
    switch (direction) {
    case ChipDirection::Right:
        return 1;
    case ChipDirection::Left:
        return 3;
    case ChipDirection::Up:
        return 4;
    case ChipDirection::Down:
        return 2;
    }
    return 1;
}

} // namespace zorna::rules
