#pragma once

// How the game goes on after a task: where the chip goes, and whose turn
// comes next. Pure rules: the game applies them, the tests call them directly.

#include "rules/chip_path.h"

#include <array>
#include <optional>

namespace zorna::rules {

// Where a task sends a chip: the square it goes to (nothing: it stays) and the
// player's slide-back flag afterwards.
struct ChipMove {
    std::optional<int> newSquare;
    bool slideBack;
};

// The chip's move after a task on `square`, solved or not, with the player's
// slide-back flag. A shortcut square sends a solved task down the ladder or
// the plank and a failed one a square on; a slide square sends a failed task
// back once (the flag then holds it there) and clears the flag when solved.
constexpr ChipMove chipMoveAfterTask(int square, bool solved, bool slideBack) {
    const bool shortcut = isShortcutSquare(square);
    const bool slideSquare = isSlideSquare(square);
    if (solved) {
        if (shortcut)
            return {square + kShortcutLength, slideBack};
        return {square + 1, slideSquare ? false : slideBack};
    }
    if (shortcut)
        return {square + 1, slideBack};
    if (slideSquare) {
        if (slideBack)
            return {std::nullopt, true};
        return {square - kSlideBackLength, true};
    }
    return {std::nullopt, slideBack};
}

// The next player after `current` who has not finished; `finished` is indexed
// by player - 1 (non-zero: at the finish). When everybody has finished the
// turn stays with `current`.
constexpr int nextPlayer(int current, int playerCount, const std::array<int, 3>& finished) {
    int next = current;
    for (int i = 0; i < playerCount; ++i) {
        next = next >= playerCount ? 1 : next + 1;
        if (finished[next - 1] == 0)
            return next;
    }
    return current;
}

} // namespace zorna::rules
