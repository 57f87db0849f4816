#include "board/stat_table.h"

#include "platform/records.h"

#include <algorithm>

namespace zorna {

QByteArray StatTable::toBytes() const {
    RecordWriter w;
    for (qint16 v : values_)
        w.int16(v);
    return w.data();
}

std::optional<StatTable> StatTable::fromBytes(const QByteArray& bytes) {
    if (bytes.size() < 2 * kSize)
        return std::nullopt;
    RecordReader r(bytes);
    StatTable t;
    for (qint16& v : t.values_)
        v = std::max<qint16>(0, r.int16());
    return t;
}

} // namespace zorna
