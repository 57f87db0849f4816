#pragma once

#include "rules/task_windows.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace zorna {

// Answers counted per player (1..3), category (1..7) and kind (1 correct,
// 2 incorrect), in the order statist.dat stores them. A count stays within
// 0..32767: it stops at the top instead of wrapping.
class StatTable {
public:
    static constexpr int kPlayers = 3;
    static constexpr int kKinds = 2;
    static constexpr int kSize = kPlayers * rules::kCategoryCount * kKinds;
    static_assert(kSize == 42, "statist.dat holds 42 counts");
    static constexpr qint16 kMaxCount = 32767;
    static int index(int player, int category, int kind) {
        return (player - 1) + kPlayers * (category - 1) + kPlayers * rules::kCategoryCount * (kind - 1);
    }
    qint16 at(int player, int category, int kind) const { return values_[index(player, category, kind)]; }
    void add(int player, int category, int kind) {
        qint16& count = values_[index(player, category, kind)];
        if (count < kMaxCount)
            ++count;
    }
    void clear() { values_.fill(0); }
    // Calls f(player, category, kind, count) for every cell: players 1..3,
    // categories 1..7, kinds 1 (right) and 2 (wrong).
    template <class F> void forEach(F&& f) const {
        for (int player = 1; player <= kPlayers; ++player)
            for (int category = 1; category <= rules::kCategoryCount; ++category)
                for (int kind = 1; kind <= kKinds; ++kind)
                    f(player, category, kind, int(at(player, category, kind)));
    }

    QByteArray toBytes() const;
    // The first 84 bytes; nothing when there are fewer. A negative count (a
    // damaged file) reads as 0.
    static std::optional<StatTable> fromBytes(const QByteArray& bytes);

    bool operator==(const StatTable&) const = default;

private:
    std::array<qint16, kSize> values_{};
};

} // namespace zorna
