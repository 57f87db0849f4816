#pragma once

// Where a chip stands on the board map: the game places the chips there, the
// generator draws the squares of the map under them, and the tests write saved
// games with these positions.

namespace zorna::rules {

// Squares 1..88 lie in rows of eleven, 72 pixels apart, that run right and
// left in turn; the three players' chips stand 13 pixels apart on each square.
struct ChipSpot {
    int left;
    int top;
};

inline constexpr int kSquaresPerRow = 11;
inline constexpr int kSquarePitch = 72;
inline constexpr int kLanePitch = 13;
// Player 2's chip on square 1; the rows' first squares lie at its left, so a
// row that runs left starts kSquaresPerRow - 1 squares further right.
inline constexpr ChipSpot kFirstSpot{27, 21};
inline constexpr int kRowEndLeft = kFirstSpot.left + kSquarePitch * (kSquaresPerRow - 1);

// A chip walks from a square to the next in kChipSteps steps of
// kChipStepPixels, one timer tick each.
inline constexpr int kChipStepPixels = 3;
inline constexpr int kChipSteps = kSquarePitch / kChipStepPixels;
static_assert(kChipSteps * kChipStepPixels == kSquarePitch, "a chip's walk ends on the next square");

// The path's special squares. A task solved on a shortcut square (the ladder
// on 10, the plank on 21) moves the chip kShortcutLength squares on, down the
// ladder or the plank to a slide square; a task failed on a slide square (13,
// 24) moves it kSlideBackLength squares back, once.
inline constexpr int kLadderSquare = 10;
inline constexpr int kPlankSquare = 21;
inline constexpr int kShortcutLength = 3;
inline constexpr int kSlideBackLength = 3;
inline constexpr int kFinishSquare = 33;
constexpr bool isShortcutSquare(int square) {
    return square == kLadderSquare || square == kPlankSquare;
}
constexpr bool isSlideSquare(int square) {
    return square == kLadderSquare + kShortcutLength || square == kPlankSquare + kShortcutLength;
}

// Top-left of the chip of player 1..3 on square 1..88.
constexpr ChipSpot chipSpot(int player, int square) {
    const int row = (square - 1) / kSquaresPerRow;
    const int place = (square - 1) % kSquaresPerRow;
    const int left =
        row % 2 == 0 ? kFirstSpot.left + kSquarePitch * place : kRowEndLeft - kSquarePitch * place;
    const int top = kFirstSpot.top + kSquarePitch * row + kLanePitch * (player - 2);
    return {left, top};
}

} // namespace zorna::rules
