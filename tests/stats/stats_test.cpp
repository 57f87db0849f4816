#include "board/board_support.h"
#include "stats/finish_window.h"
#include "stats/statistics_window.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QTest>

using namespace zorna;
using namespace zorna::test;

class StatsTest : public QObject {
    Q_OBJECT
private slots:
    void statisticsShowTheBoardTable() {
        TestContext tc(fakeCatalog());
        FakeRegistration reg =
            restoredGame(tc, 2, {5, 5}, 1, statBytes({{2, 4, 1, 1}, {2, 7, 2, 2}, {1, 1, 1, 12}}));
        reg.names = {QStringLiteral(" Оля "), QStringLiteral("Петро"), QStringLiteral("не грає")};
        BoardUnderTest board(tc, reg);
        board->showStatistics();
        StatisticsWindow* st = board->statisticsWindow();
        QVERIFY(st);
        QVERIFY(st->isVisible());
        QCOMPARE(st->windowTitle(), QStringLiteral("Статистика успішності"));
        QCOMPARE(st->size(), QSize(391, 429));
        QCOMPARE(st->countLabel(2, 4, 1)->text(), QStringLiteral("1"));
        QCOMPARE(st->countLabel(2, 7, 2)->text(), QStringLiteral("2"));
        QCOMPARE(st->countLabel(1, 1, 1)->text(), QStringLiteral("12"));
        for (int c = 1; c <= rules::kCategoryCount; ++c) {
            for (int k = 1; k <= 2; ++k) {
                const bool set = (c == 4 && k == 1) || (c == 7 && k == 2);
                if (!set)
                    QCOMPARE(st->countLabel(2, c, k)->text(), QStringLiteral("0"));
                // The third column of a two-player game shows zeros.
                QCOMPARE(st->countLabel(3, c, k)->text(), QStringLiteral("0"));
            }
        }
        QCOMPARE(st->countLabel(1, 1, 1)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(st->countLabel(1, 1, 2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(st->nameLabel(1)->text(), QStringLiteral(" Оля "));
        QCOMPARE(st->nameLabel(2)->text(), QStringLiteral("Петро"));
        QCOMPARE(st->nameLabel(3)->text(), QString());
        for (int c = 1; c <= rules::kCategoryCount; ++c)
            QCOMPARE(st->categoryLabel(c)->text(), rules::categoryTitle(c));

        // The board takes no clicks while the statistics are open.
        QVERIFY(!board->isEnabled());
        QTest::mouseClick(board->nextButton(), Qt::LeftButton);
        QVERIFY(!board->taskWindow());
        st->close();
        settle();
        QVERIFY(!board->statisticsWindow());
        QVERIFY(board->isEnabled());
    }

    // The window's labels keep the system's control names as object names
    // (other windows and the tests of the system's layout know them by these).
    void labelsKeepTheSystemNames_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("objectName");
        const auto add = [](const QString& role, const QString& name) {
            QTest::newRow(qPrintable(role)) << role << name;
        };
        add(QStringLiteral("count right, player 2, inferences"), QStringLiteral("t24"));
        add(QStringLiteral("count wrong, player 2, visual memory"), QStringLiteral("f27"));
        add(QStringLiteral("count right, player 3, attention"), QStringLiteral("t31"));
        add(QStringLiteral("title attention"), QStringLiteral("Label1"));
        add(QStringLiteral("title visual memory"), QStringLiteral("Label7"));
        add(QStringLiteral("column heading I"), QStringLiteral("Label8"));
        add(QStringLiteral("column heading III"), QStringLiteral("Label10"));
        add(QStringLiteral("name heading I"), QStringLiteral("Label11"));
        add(QStringLiteral("name heading III"), QStringLiteral("Label13"));
        add(QStringLiteral("name of player 2"), QStringLiteral("winNameGr2"));
    }
    void labelsKeepTheSystemNames() {
        QFETCH(QString, role);
        QFETCH(QString, objectName);
        StatisticsWindow st(nullptr);
        using rules::Category;
        const auto category = [](Category c) { return rules::categoryNumber(c); };
        const QHash<QString, QLabel*> byRole{
            {QStringLiteral("count right, player 2, inferences"),
             st.countLabel(2, category(Category::Inference), 1)},
            {QStringLiteral("count wrong, player 2, visual memory"),
             st.countLabel(2, category(Category::VisualMemory), 2)},
            {QStringLiteral("count right, player 3, attention"),
             st.countLabel(3, category(Category::Attention), 1)},
            {QStringLiteral("title attention"), st.categoryLabel(category(Category::Attention))},
            {QStringLiteral("title visual memory"), st.categoryLabel(category(Category::VisualMemory))},
            {QStringLiteral("column heading I"), st.columnHeading(1)},
            {QStringLiteral("column heading III"), st.columnHeading(3)},
            {QStringLiteral("name heading I"), st.nameHeading(1)},
            {QStringLiteral("name heading III"), st.nameHeading(3)},
            {QStringLiteral("name of player 2"), st.nameLabel(2)},
        };
        QVERIFY(byRole.value(role));
        QCOMPARE(byRole.value(role)->objectName(), objectName);
    }

    void categoryTitles() {
        const auto& t = StatisticsWindow::categoryTitles();
        QCOMPARE(t[0], QStringLiteral("На стійкість уваги та спостережливість"));
        QCOMPARE(t[1], QStringLiteral("На аналітичне сприйняття"));
        QCOMPARE(t[2], QStringLiteral("На просторову уяву і просторове мислення"));
        QCOMPARE(t[3], QStringLiteral("На умовиводи при співставленні предметів та подій"));
        QCOMPARE(t[4], QStringLiteral("На логічне мислення"));
        QCOMPARE(t[5], QStringLiteral("На розвиток реакції"));
        QCOMPARE(t[6], QStringLiteral("На зорову пам'ять"));
    }

    void finishPlacesOfThreePlayers() {
        TestContext tc(fakeCatalog());
        FakeRegistration reg = restoredGame(tc, 3, {32, 32, 32}, 1);
        BoardUnderTest board(tc, reg);
        const QStringList names{QStringLiteral("Оля"), QStringLiteral("Петро"), QStringLiteral("Іра")};
        for (int place = 1; place <= 3; ++place) {
            play(tc, *board.board, true);
            FinishWindow* finish = board->finishWindow();
            QVERIFY(finish);
            QVERIFY(finish->isVisible());
            QCOMPARE(finish->windowTitle(), QStringLiteral("Фініш"));
            QCOMPARE(finish->nameLabel()->text(), names[place - 1]);
            QCOMPARE(finish->banner()->isVisible(), place == 1);
            for (int m = 1; m <= 3; ++m)
                QCOMPARE(finish->placePicture(m)->isVisible(), m == place);
            QVERIFY(!board->isEnabled());
            QCOMPARE(board->chip(place)->pos(), chipPosition(place, 33));
            finish->close();
            settle();
            QVERIFY(board->isEnabled());
        }
        QCOMPARE(board->session().game().finishedCount(), 3);
        // The game is over: "Далі" stays disabled, saving and leaving still work.
        QVERIFY(!board->nextButton()->isEnabled());
        QVERIFY(board->saveButton()->isEnabled());
    }

    // The finish and statistics windows only show something: Escape, Enter
    // or Space close them (a pupil without a mouse), other keys do not.
    void showingWindowsCloseByKeys_data() {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        for (const bool finish : {true, false}) {
            const char* window = finish ? "finish" : "statistics";
            QTest::addRow("%s: Escape", window) << finish << int(Qt::Key_Escape) << true;
            QTest::addRow("%s: Enter", window) << finish << int(Qt::Key_Return) << true;
            QTest::addRow("%s: keypad Enter", window) << finish << int(Qt::Key_Enter) << true;
            QTest::addRow("%s: Space", window) << finish << int(Qt::Key_Space) << true;
            QTest::addRow("%s: a letter", window) << finish << int(Qt::Key_A) << false;
            QTest::addRow("%s: Tab", window) << finish << int(Qt::Key_Tab) << false;
        }
    }
    void showingWindowsCloseByKeys() {
        QFETCH(bool, finish);
        QFETCH(int, key);
        QFETCH(bool, closes);
        TestContext tc;
        int closed = 0;
        QPointer<QWidget> window;
        if (finish)
            window = new FinishWindow(tc.ctx.folder, [&closed] { ++closed; });
        else
            window = new StatisticsWindow([&closed] { ++closed; });
        window->show();
        QTest::keyClick(window, Qt::Key(key));
        settle();
        QCOMPARE(closed, closes ? 1 : 0);
        QCOMPARE(window.isNull(), closes);
        delete window.data();
    }

    void finishWindowLayoutAndPictures() {
        TestContext tc;
        FinishWindow finish(tc.ctx.folder, nullptr);
        QCOMPARE(finish.size(), QSize(548, 409));
        QCOMPARE(finish.nameLabel()->geometry(), QRect(8, 32, 529, 81));
        QCOMPARE(finish.nameLabel()->palette().color(QPalette::WindowText), QColor(192, 0, 192));
        QCOMPARE(finish.banner()->geometry(), QRect(88, 120, 377, 58));
        QCOMPARE(finish.placePicture(1)->geometry(), QRect(208, 208, 113, 141));
        QCOMPARE(finish.placePicture(2)->geometry(), QRect(168, 128, 181, 226));
        // Each picture is its drawing of the program folder, at the control's size.
        QCOMPARE(finish.banner()->pixmap().deviceIndependentSize().toSize(), finish.banner()->size());
        for (int m = 1; m <= 3; ++m)
            QCOMPARE(finish.placePicture(m)->pixmap().deviceIndependentSize().toSize(),
                     finish.placePicture(m)->size());
        QVERIFY(finish.banner()->isHidden());
        finish.showPlace(QStringLiteral("Іра"), 2);
        QVERIFY(finish.banner()->isHidden());
        QVERIFY(!finish.placePicture(2)->isHidden());
        QVERIFY(finish.placePicture(1)->isHidden());
        // The background: fireworks, dark night sky at the top.
        const QImage shot = finish.grab().toImage();
        const QColor sky = shot.pixelColor(5, 395);
        QVERIFY(sky.lightness() < 120);
    }
};

ZORNA_TEST_CLASS(StatsTest)
#include "stats_test.moc"
