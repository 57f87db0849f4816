#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace zorna {

// Squares whose chip positions a player's record holds: the path's 33 and
// the rows below it.
inline constexpr int kCoordinateSquares = 88;

// One player's record as the game keeps and stores it: 88 coordinate pairs
// (Left, Top of the chip in pixels), 88 reserved zeros, the current square.
struct PlayerRecord {
    static constexpr int kSize = 265;
    static constexpr int kSquareIndex = 264;
    std::array<qint16, kSize> values{};

    int square() const { return values[kSquareIndex]; }
    void setSquare(int s) { values[kSquareIndex] = qint16(s); }
    // Chip position on square s (1..88).
    QPoint chipAt(int s) const { return QPoint(values[2 * (s - 1)], values[2 * (s - 1) + 1]); }
};

using PlayerRecords = std::array<PlayerRecord, 3>;

// Fills the coordinate pairs of all three records; current squares stay.
void fillChipPositions(PlayerRecords& records);
// Chip position of player p (1..3) on square s (1..88), as fillChipPositions
// stores it.
QPoint chipPosition(int player, int square);

// The game record of date.dat.
struct GameRecord {
    static constexpr int kDataSize = 1744;
    static constexpr int kNameWidth = 50;

    int playerCount = 2;
    std::array<QString, 3> names; // as stored, without the padding
    PlayerRecords players;
    // The player whose turn it is (1..playerCount).
    int currentPlayer = 1;

    // The record's bytes, names trimmed and cut to 50 bytes of Windows-1251.
    QByteArray toBytes() const;
    // Nothing when the bytes are too few or hold a game that cannot be played
    // (count not 2 or 3, a square outside 1..33, a turn outside 1..count).
    static std::optional<GameRecord> fromBytes(const QByteArray& bytes);
};

} // namespace zorna
