#include "rules/chip_pictures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace zorna::rules;

class ChipPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void restingPoses_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<int>("pose"); // 0: none
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("11") << 11 << 1;
        QTest::newRow("12") << 12 << 3;
        QTest::newRow("22") << 22 << 3;
        QTest::newRow("23") << 23 << 1;
        QTest::newRow("33") << 33 << 1;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("34") << 34 << 0;
    }
    void restingPoses() {
        QFETCH(int, square);
        QFETCH(int, pose);
        QCOMPARE(restingChipPose(square).value_or(0), pose);
    }

    // One step along the path: the direction the chip walks in and the pose it
    // shows; no direction off the axes.
    void walks() {
        struct Walk {
            const char* name;
            QPoint from;
            QPoint to;
            std::optional<ChipDirection> direction;
            int pose;
        };
        const Walk walks[] = {
            {"right", {27, 21}, {99, 21}, ChipDirection::Right, 1},
            {"left", {99, 93}, {27, 93}, ChipDirection::Left, 3},
            {"up", {675, 93}, {675, 21}, ChipDirection::Up, 4},
            {"down", {675, 21}, {675, 93}, ChipDirection::Down, 2},
            {"diagonal", {1, 1}, {2, 2}, std::nullopt, 0},
            {"standing", {1, 1}, {1, 1}, std::nullopt, 0},
        };
        for (const Walk& walk : walks) {
            QVERIFY2(chipDirection(walk.from, walk.to) == walk.direction, walk.name);
            if (walk.direction)
                QCOMPARE(walkingChipPose(*walk.direction), walk.pose);
        }
    }
};

ZORNA_TEST_CLASS(ChipPicturesTest)
#include "chip_pictures_test.moc"
