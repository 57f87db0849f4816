// Keyboard play in the task windows answered by clicks and drags: the arrow
// keys reach every candidate a pupil clicks or drags, Enter or Space there does
// what the click or the drag does. Each row plays one course twice, on two
// windows opened alike: by the mouse, and by the keys alone (sent to the
// focused widget); the answers handed back and the windows' pictures must be
// the same.
#include "board/board_window.h"
#include "registration/registration_window.h"
#include "support/keys.h"
#include "support/mouse.h"
#include "support/test_context.h"
#include "support/test_registry.h"
#include "tasks/choice/choice_data.h"
#include "tasks/choice/question_file_window.h"
#include "tasks/common/click_label.h"
#include "tasks/common/task_catalog.h"
#include "tasks/common/task_window.h"
#include "tasks/memory/changed_detail_window.h"
#include "tasks/memory/memory_tables.h"
#include "tasks/reaction/hit_apple_window.h"
#include "tasks/reaction/reaction_rules.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace zorna;
using namespace zorna::test;

namespace {

// A task window of a square, shown and active, on a context seeded alike every time.
struct KeyPlayWindow {
    explicit KeyPlayWindow(int square) : tc(buildTaskCatalog()) {
        tc.rnd.useSeededFallback(7);
        window = tc.catalog.open(square, tc.ctx, host);
        window->show();
        QApplication::setActiveWindow(window);
    }
    // An answered window closes and deletes itself.
    ~KeyPlayWindow() {
        delete window.data();
        settle();
    }

    // A control by object name; "apple" names the cell the apple is in now,
    // "notApple" the cell after it.
    QWidget* control(const QString& name) const {
        if (auto* apple = qobject_cast<HitAppleWindow*>(window)) {
            if (name == QLatin1String("apple"))
                return apple->cell(apple->appleCell());
            if (name == QLatin1String("notApple"))
                return apple->cell(apple->appleCell() % reaction::kAppleCells + 1);
        }
        if (name == window->objectName())
            return window;
        auto* found = window->findChild<QWidget*>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    // The candidate the key highlight frames, empty when none.
    QString highlighted() const {
        for (QWidget* frame : window->findChildren<QWidget*>(QStringLiteral("keyHighlight")))
            if (frame->isVisible())
                return frame->parentWidget()->objectName();
        return {};
    }
    void key(Qt::Key k) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.data(), k);
    }
    // Right until the highlight frames the control; false when it never does.
    bool highlight(const QString& name) { return highlightByKeys(control(name)); }
    // The place a pupil points at in the window's picture: "answer" is the
    // middle of the place that answers right, "X,Y" a point of the picture.
    QPoint pointIn(const QString& what) const {
        if (what != QLatin1String("answer"))
            return QPoint(what.section(QLatin1Char(','), 0, 0).toInt(),
                          what.section(QLatin1Char(','), 1).toInt());
        if (auto* question = qobject_cast<QuestionFileWindow*>(window)) {
            const choice::HitRect r = choice::kQuestionRects[question->current() - 1];
            return QPoint((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        }
        if (auto* detail = qobject_cast<ChangedDetailWindow*>(window)) {
            const ChangedRegion r = kChangedRegions[detail->currentPicture() - 1];
            return QPoint((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        }
        qWarning("no answer to point at in %s", qPrintable(window->objectName()));
        return {};
    }
    // The window as a pupil sees it, without the key highlight.
    QImage picture() const {
        for (QWidget* frame : window->findChildren<QWidget*>(QStringLiteral("keyHighlight")))
            frame->hide();
        return window->grab().toImage();
    }

    TestContext tc;
    FakeHost host;
    QPointer<TaskWindow> window;
};

QPoint centreIn(QWidget* window, QWidget* control) {
    return control->mapTo(window, control->rect().center());
}

} // namespace

class KeyPlayTest : public QObject {
    Q_OBJECT
private slots:
    // A course: "click:NAME" (a click in the control's middle), "drag:SOURCE>PLACE"
    // (a drag from the source's middle to the place's middle), "point:SURFACE@WHERE"
    // (the key pointer moved as near WHERE as its steps go, and the mouse
    // clicking where it points; see pointIn), "wait:MS" (the clock).
    void keysDoWhatTheMouseDoes_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<QStringList>("course");
        QTest::addColumn<bool>("answered");
        const auto row = [](const char* name, int square, const QString& course, bool answered) {
            QTest::newRow(name) << square << course.split(QLatin1Char(' ')) << answered;
        };
        row("anagrams 9: a pair", 9, QStringLiteral("click:Fokus1 click:Fokus4"), true);
        row("twins 25: the first pick framed", 25, QStringLiteral("click:Fokus3"), false);
        row("twins 25: one region twice", 25, QStringLiteral("click:Fokus2 click:Fokus2"), true);
        row("odd one out 16", 16, QStringLiteral("click:NumVidp3"), true);
        row("missing detail 5", 5, QStringLiteral("click:Fokus2 wait:2000"), true);
        row("pyramid 6: lift", 6, QStringLiteral("click:zona1"), false);
        row("pyramid 6: a move", 6, QStringLiteral("click:zona1 click:zona2"), false);
        row("pyramid 26: a move and back", 26,
            QStringLiteral("click:zona1 click:zona3 click:zona3 click:zona1"), false);
        row("sliding numbers 7: cells", 7, QStringLiteral("click:winMal12 click:winMal15 click:winMal8"),
            false);
        row("sliding numbers 7: done", 7, QStringLiteral("click:Image2"), true);
        row("balls 14: select and move", 14,
            QStringLiteral("click:hole3 click:hole4 click:hole5 click:hole3"), false);
        row("balls 14: done", 14, QStringLiteral("click:Image2"), true);
        row("film 12: frames dropped and done", 12,
            QStringLiteral(
                "drag:kadr1>okno2 drag:kadr2>okno1 drag:kadr3>okno3 drag:kadr4>okno4 click:Image2"),
            true);
        row("film 20: a frame on a taken window", 20, QStringLiteral("drag:kadr1>okno1 drag:kadr2>okno1"),
            false);
        row("assembly 21: pieces", 21,
            QStringLiteral("wait:6000 drag:image3_1>winMal1 drag:image3_2>winMal2 drag:image3_7>winMal6"),
            false);
        row("memory grid 28: a cell not shown before", 28, QStringLiteral("wait:30000 click:Picture1_1"),
            true);
        row("apple 13: the apple hit", 13, QStringLiteral("wait:1700 click:apple wait:7000"), true);
        row("apple 13: another cell", 13, QStringLiteral("wait:1700 click:notApple"), true);
        row("apple 13: the hit shown", 13, QStringLiteral("wait:1700 click:apple wait:1200"), false);
        row("question 15: the place asked for", 15, QStringLiteral("point:kletka16@answer"), true);
        row("question 15: a place beside it", 15, QStringLiteral("point:kletka16@12,12"), true);
        row("changed detail 23: the changed part", 23, QStringLiteral("wait:40000 point:Picture1@answer"),
            true);
        row("changed detail 23: a miss, its blot shown", 23,
            QStringLiteral("wait:40000 point:Picture1@12,200"), false);
        row("places 32: cover, a place and done", 32,
            QStringLiteral("click:Picture3 wait:20000 drag:Picture2_1>Picture1_1 drag:Picture2_4>Picture1_6 "
                           "click:Image2"),
            true);
    }
    void keysDoWhatTheMouseDoes() {
        QFETCH(int, square);
        QFETCH(QStringList, course);
        QFETCH(bool, answered);

        KeyPlayWindow byMouse(square);
        KeyPlayWindow byKeys(square);
        for (const QString& step : course) {
            const QString what = step.section(QLatin1Char(':'), 0, 0);
            const QString arg = step.section(QLatin1Char(':'), 1);
            if (what == QLatin1String("wait")) {
                byMouse.tc.clock.advance(arg.toInt());
                byKeys.tc.clock.advance(arg.toInt());
            } else if (what == QLatin1String("point")) {
                QWidget* surface = byKeys.control(arg.section(QLatin1Char('@'), 0, 0));
                QVERIFY(surface);
                const QPoint target = byKeys.pointIn(arg.section(QLatin1Char('@'), 1));
                const QPoint at = pointByKeys(surface, target);
                QVERIFY2((at - target).manhattanLength() <= PointKeys::kStep, qPrintable(step));
                byKeys.key(Qt::Key_Return);
                QWidget* w = byMouse.window.data();
                clickAt(w, byMouse.control(surface->objectName())->mapTo(w, at));
            } else if (what == QLatin1String("click")) {
                QWidget* w = byMouse.window.data();
                clickAt(w, centreIn(w, byMouse.control(arg)));
                QVERIFY2(byKeys.highlight(arg), qPrintable(arg));
                byKeys.key(Qt::Key_Return);
            } else {
                const QString source = arg.section(QLatin1Char('>'), 0, 0);
                const QString place = arg.section(QLatin1Char('>'), 1);
                QWidget* w = byMouse.window.data();
                dragTo(byMouse.control(source), w, centreIn(w, byMouse.control(place)));
                QVERIFY2(byKeys.highlight(source), qPrintable(source));
                byKeys.key(Qt::Key_Space);
                // The picked control is marked by the drag's outline over it.
                auto* outline = byKeys.control(QStringLiteral("dragOutline"));
                QVERIFY(outline->isVisible());
                QCOMPARE(outline->geometry().center(),
                         centreIn(byKeys.window.data(), byKeys.control(source)));
                QVERIFY2(byKeys.highlight(place), qPrintable(place));
                byKeys.key(Qt::Key_Return);
                QVERIFY(!outline->isVisible());
            }
        }
        QCOMPARE(byMouse.host.answerCount, answered ? 1 : 0);
        QCOMPARE(byKeys.host.calls, byMouse.host.calls);
        QCOMPARE(byKeys.window.isNull(), byMouse.window.isNull());
        if (!answered)
            QCOMPARE(byKeys.picture(), byMouse.picture());
    }

    // Escape puts a picked control back: nothing is dropped, the next pick starts afresh.
    void escapePutsThePickBack() {
        KeyPlayWindow shown(12);
        QVERIFY(shown.highlight(QStringLiteral("kadr1")));
        shown.key(Qt::Key_Return);
        shown.key(Qt::Key_Escape);
        QVERIFY(!shown.control(QStringLiteral("dragOutline"))->isVisible());
        QVERIFY(shown.highlight(QStringLiteral("okno1")));
        shown.key(Qt::Key_Return); // nothing picked: a strip window alone does nothing
        QCOMPARE(shown.host.answerCount, 0);
        KeyPlayWindow untouched(12);
        QCOMPARE(shown.picture(), untouched.picture());
    }

    // The highlight skips what cannot be chosen: the other layout's regions,
    // chosen memory cells, the tray under the cover.
    void highlightSkipsWhatCannotBeChosen() {
        KeyPlayWindow grid(28);
        grid.tc.clock.advance(30000);
        QVERIFY(grid.highlight(QStringLiteral("Picture1_1")));
        grid.key(Qt::Key_Return);
        for (int step = 0; step < 12; ++step) {
            grid.key(Qt::Key_Right);
            QVERIFY(grid.highlighted() != QLatin1String("Picture1_1"));
        }
        KeyPlayWindow places(32);
        for (int step = 0; step < 16; ++step) {
            places.key(Qt::Key_Right);
            QVERIFY(!places.highlighted().startsWith(QLatin1String("Picture2_")));
        }
    }

    // In the grid windows Up and Down go to the next row, straight above or
    // below (or to the done button above the grid), and stay put at the edge.
    void upAndDownGoByRows_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const auto row = [](const char* name, int square, int waitMs, const char* from, Qt::Key key,
                            const char* to) {
            QTest::newRow(name) << square << waitMs << QString::fromLatin1(from) << int(key)
                                << QString::fromLatin1(to);
        };
        row("sliding numbers 7: down", 7, 0, "winMal2", Qt::Key_Down, "winMal6");
        row("sliding numbers 7: up", 7, 0, "winMal7", Qt::Key_Up, "winMal3");
        row("sliding numbers 7: up to the done button", 7, 0, "winMal4", Qt::Key_Up, "Image2");
        row("sliding numbers 7: down in the bottom row", 7, 0, "winMal15", Qt::Key_Down, "winMal15");
        row("apple 13: down", 13, 0, "image3_10", Qt::Key_Down, "image3_18");
        row("apple 13: up", 13, 0, "image3_60", Qt::Key_Up, "image3_52");
        row("apple 13: down in the bottom row", 13, 0, "image3_63", Qt::Key_Down, "image3_63");
        row("memory grid 28: down", 28, 30000, "Picture1_2", Qt::Key_Down, "Picture1_5");
        row("memory grid 28: up", 28, 30000, "Picture1_9", Qt::Key_Up, "Picture1_6");
    }
    void upAndDownGoByRows() {
        QFETCH(int, square);
        QFETCH(int, waitMs);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        KeyPlayWindow shown(square);
        shown.tc.clock.advance(waitMs);
        QVERIFY(shown.highlight(from));
        shown.key(Qt::Key(key));
        QCOMPARE(shown.highlighted(), to);
    }

    // The key pointer shows in the middle of the picture at the first arrow
    // key and never leaves the picture: not onto the question under it, not
    // off the window. Enter before it shows answers nothing.
    void keyPointerStaysInThePicture() {
        KeyPlayWindow shown(15);
        auto* question = qobject_cast<QuestionFileWindow*>(shown.window.data());
        QVERIFY(question);
        shown.key(Qt::Key_Return);
        QCOMPARE(shown.host.answerCount, 0);
        QVERIFY(!question->keyPointer());
        shown.key(Qt::Key_Down);
        const QPoint middle =
            QRect(0, 0, choice::kQuestionPictureWidth, choice::kQuestionPictureHeight).center();
        QCOMPARE(question->keyPointer(), std::optional<QPoint>(middle));
        QCOMPARE(keyPointerIn(question), std::optional<QPoint>(middle));
        for (int step = 0; step < 60; ++step) {
            shown.key(Qt::Key_Down);
            shown.key(Qt::Key_Left);
        }
        QCOMPARE(question->keyPointer(),
                 std::optional<QPoint>(QPoint(0, choice::kQuestionPictureHeight - 1)));
        QVERIFY(!question->questionLabel()->geometry().contains(*question->keyPointer()));
        shown.key(Qt::Key_Space);
        QCOMPARE(shown.host.answerCount, 1);
    }

    // With ZORNA_KEY_SHOTS=FOLDER, on a real display (xvfb-run with
    // QT_QPA_PLATFORM=xcb): screenshots of the screen with the focus ring in the
    // registration window and on the board, the highlight in a picture window,
    // a picked film frame, the key pointer on a picture and the highlight on
    // the apple board, taken with ImageMagick's import.
    void screenshots() {
        const QString folder = qEnvironmentVariable("ZORNA_KEY_SHOTS");
        if (folder.isEmpty())
            QSKIP("ZORNA_KEY_SHOTS names no folder");
        QDir().mkpath(folder);
        const auto shoot = [&folder](QWidget* window, const QString& name) {
            window->move(40, 40);
            window->show();
            window->raise();
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(400);
            QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                       {QStringLiteral("-window"), QStringLiteral("root"),
                                        folder + QLatin1Char('/') + name + QStringLiteral(".png")}),
                     0);
        };
        {
            TestContext tc(buildTaskCatalog());
            RegistrationWindow registration(tc.ctx, tc.catalog);
            registration.show();
            QVERIFY(QTest::qWaitForWindowExposed(&registration));
            QApplication::setActiveWindow(&registration);
            shoot(&registration, QStringLiteral("registration-focus-ring"));
        }
        {
            TestContext tc(buildTaskCatalog());
            BoardWindow board(
                tc.ctx, tc.catalog,
                SessionStart{Players{2, {QStringLiteral("Оля"), QStringLiteral("Петро")}}, std::nullopt},
                [] {});
            board.show();
            QVERIFY(QTest::qWaitForWindowExposed(&board));
            QApplication::setActiveWindow(&board);
            // Enter on «Старт»: the first turn, the focus on «Далі».
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &board,
                            Qt::Key_Return);
            shoot(&board, QStringLiteral("board-focus-ring"));
        }
        {
            KeyPlayWindow pair(9);
            QVERIFY(QTest::qWaitForWindowExposed(pair.window));
            QVERIFY(pair.highlight(QStringLiteral("Fokus2")));
            pair.key(Qt::Key_Return);
            QVERIFY(pair.highlight(QStringLiteral("Fokus5")));
            shoot(pair.window, QStringLiteral("task9-first-pick-and-highlight"));
        }
        {
            KeyPlayWindow film(12);
            QVERIFY(QTest::qWaitForWindowExposed(film.window));
            QVERIFY(film.highlight(QStringLiteral("kadr1")));
            film.key(Qt::Key_Return);
            QVERIFY(film.highlight(QStringLiteral("okno2")));
            shoot(film.window, QStringLiteral("task12-frame-picked-slot-highlighted"));
        }
        {
            KeyPlayWindow film(12);
            QVERIFY(QTest::qWaitForWindowExposed(film.window));
            QVERIFY(film.highlight(QStringLiteral("kadr3")));
            shoot(film.window, QStringLiteral("task12-frame-highlighted"));
        }
        {
            KeyPlayWindow detail(23);
            detail.tc.clock.advance(40000);
            QVERIFY(QTest::qWaitForWindowExposed(detail.window));
            pointByKeys(detail.control(QStringLiteral("Picture1")), detail.pointIn(QStringLiteral("answer")));
            shoot(detail.window, QStringLiteral("task23-key-pointer"));
        }
        {
            KeyPlayWindow apple(13);
            apple.tc.clock.advance(1700);
            QVERIFY(QTest::qWaitForWindowExposed(apple.window));
            QVERIFY(apple.highlight(QStringLiteral("image3_20")));
            apple.key(Qt::Key_Down);
            shoot(apple.window, QStringLiteral("task13-cell-highlighted"));
        }
    }
};

ZORNA_TEST_CLASS(KeyPlayTest)

#include "key_play_test.moc"
