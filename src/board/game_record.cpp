#include "board/game_record.h"

#include "platform/records.h"
#include "rules/chip_path.h"

namespace zorna {

QPoint chipPosition(int player, int square) {
    const rules::ChipSpot spot = rules::chipSpot(player, square);
    return QPoint(spot.left, spot.top);
}

void fillChipPositions(PlayerRecords& records) {
    for (int p = 1; p <= 3; ++p) {
        for (int s = 1; s <= kCoordinateSquares; ++s) {
            const QPoint pos = chipPosition(p, s);
            records[p - 1].values[2 * (s - 1)] = qint16(pos.x());
            records[p - 1].values[2 * (s - 1) + 1] = qint16(pos.y());
        }
    }
}

QByteArray GameRecord::toBytes() const {
    RecordWriter w;
    w.int16(qint16(playerCount));
    for (int i = 0; i < 3; ++i)
        w.text(i < playerCount ? names[i].trimmed() : QString(), kNameWidth);
    for (int i = 0; i < 3; ++i) {
        if (i < playerCount) {
            for (qint16 v : players[i].values)
                w.int16(v);
        } else {
            w.zeros(2 * PlayerRecord::kSize);
        }
    }
    w.int16(qint16(currentPlayer));
    return w.data();
}

std::optional<GameRecord> GameRecord::fromBytes(const QByteArray& bytes) {
    if (bytes.size() < kDataSize)
        return std::nullopt;
    RecordReader r(bytes.left(kDataSize));
    GameRecord g;
    g.playerCount = r.int16();
    for (QString& name : g.names) {
        name = r.text(kNameWidth);
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
    }
    for (PlayerRecord& p : g.players)
        for (qint16& v : p.values)
            v = r.int16();
    g.currentPlayer = r.int16();
    if (!r.ok() || (g.playerCount != 2 && g.playerCount != 3))
        return std::nullopt;
    if (g.currentPlayer < 1 || g.currentPlayer > g.playerCount)
        return std::nullopt;
    for (int i = 0; i < g.playerCount; ++i)
        if (g.players[i].square() < 1 || g.players[i].square() > rules::kFinishSquare)
            return std::nullopt;
    return g;
}

} // namespace zorna
