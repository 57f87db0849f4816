#include "board/stat_table.h"
#include "support/test_registry.h"

#include <QTest>

using namespace zorna;

class StatTableTest : public QObject {
    Q_OBJECT
private slots:
    void statTableOrder() {
        StatTable t;
        t.add(2, 3, 1);
        t.add(3, 7, 2);
        t.add(3, 7, 2);
        const QByteArray b = t.toBytes();
        QCOMPARE(b.size(), 84);
        // (P-1) + 3(C-1) + 21(K-1), two bytes each, little-endian.
        QCOMPARE(b.mid(2 * 7, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(b.mid(2 * 41, 2), QByteArray("\x02\x00", 2));
        QCOMPARE(b.count('\0'), 84 - 2);
        QCOMPARE(StatTable::fromBytes(b + "x"), std::optional<StatTable>(t));
        QVERIFY(!StatTable::fromBytes(b.left(83)));
    }
};

ZORNA_TEST_CLASS(StatTableTest)
#include "stat_table_test.moc"
