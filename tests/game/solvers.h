#pragma once

// Solvers that answer a task window as a pupil would: through a Pupil, who
// clicks, drags, points and types on the window's own controls with the mouse
// or with the keys alone, and the virtual clock for its timed phases. Each
// solver reads the window's answer tables to know the right answer and gives
// it, or gives a wrong one on purpose. A solver returns once the window has
// been answered (its busy flag is off) or when it fails.

#include "support/mouse.h"
#include "support/test_context.h"
#include "tasks/common/task_window.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QTest>

#include <functional>
#include <optional>
#include <ranges>

class QLineEdit;

namespace zorna::test {

enum class Input { Mouse, Keys };

// A pupil's hand: each act is done with the mouse, or with the keys alone sent
// where the keyboard focus is (support/keys.h): the highlight or Tab taken to
// a control, the key pointer to a point. A failed act fails the test.
class Pupil {
public:
    explicit Pupil(Input input) : input_(input) {}
    bool byKeys() const { return input_ == Input::Keys; }

    // A click in a control's middle; by keys, Enter on it once it has the
    // focus or the highlight.
    void click(QWidget* control);
    // A drag of `source` onto `place`; the mouse lets go at `mouseAt` in the
    // window's coordinates when given, else in the place's middle. By keys the
    // source is picked with Enter and dropped with Enter on the place.
    void drag(QWidget* source, QWidget* place, std::optional<QPoint> mouseAt = {});
    // A press at a point of a picture; by keys, where the key pointer gets
    // nearest. Returns the point pressed, in `surface`'s coordinates.
    QPoint pointAt(QWidget* surface, QPoint at);
    // A text typed into an answer box. By keys the window must have put the
    // focus there itself; Enter then goes on.
    void type(QLineEdit* box, const QString& text);
    // A key to a window's focused control (the window itself when none has the
    // focus); by keys, where the keyboard focus is, which must be in the window.
    void key(QWidget* window, Qt::Key key);

private:
    // By keys: the control's window must be the one the keys reach.
    bool reachable(const QWidget* control) const;

    Input input_;
};

using Solver = std::function<void(TaskWindow& w, TestContext& t, Pupil& pupil, bool right)>;

// The solvers registered with ZORNA_SOLVER, keyed by window number, and the
// window numbers given a solver more than once.
struct SolverRegistry {
    QHash<int, Solver> solvers;
    QList<int> repeated;
};
// A function-local static: filled by the registrations as the test executable
// starts, whatever the order of its files.
SolverRegistry& solverRegistry();

// Registers a solver for one window number, or for every row of a window table
// (rows that carry a TaskSquare `task`).
struct SolverRegistration {
    SolverRegistration(int windowNumber, Solver solver) { add(windowNumber, std::move(solver)); }
    template <std::ranges::range Rows> SolverRegistration(const Rows& rows, Solver solver) {
        for (const auto& row : rows)
            add(row.task.windowNumber, solver);
    }

private:
    static void add(int windowNumber, Solver solver);
};

// Advances the virtual clock in steps until the window has been answered;
// false when it is still busy after `limitMs`.
inline bool advanceUntilAnswered(TestContext& t, const TaskWindow& w, int stepMs, int limitMs) {
    for (int elapsed = 0; w.busy() && elapsed < limitMs; elapsed += stepMs)
        t.clock.advance(stepMs);
    return !w.busy();
}

template <typename W> W* as(TaskWindow& w) {
    W* window = dynamic_cast<W*>(&w);
    if (!window)
        qWarning("window %s is not of the expected class", qPrintable(w.task().windowName()));
    return window;
}

} // namespace zorna::test

// Registers `solver` for the task window(s) `windows`: a window number or a
// table of window rows. One line beside each solver in tests/game/solve_<family>.cpp.
#define ZORNA_SOLVER(windows, solver)                                                                        \
    const ::zorna::test::SolverRegistration solver##Registration {                                           \
        windows, &solver                                                                                     \
    }
