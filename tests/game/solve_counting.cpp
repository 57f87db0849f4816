// Counting and film windows: typed numbers, and frames dragged onto the strip.
#include "game/solvers.h"

#include "tasks/common/done_button.h"
#include "tasks/counting/cube_counting_window.h"
#include "tasks/counting/film_frames_window.h"

#include <QLabel>
#include <QLineEdit>

namespace zorna::test {
namespace {

// The strip window k (1..4) of a film window, where the keys drop a frame.
QWidget* slotArea(const FilmFramesWindow& w, int k) {
    return w.findChild<QWidget*>(QStringLiteral("okno%1").arg(k));
}

void solveMissingCubes(TaskWindow& window, TestContext&, Pupil& pupil, bool right) {
    auto* w = as<MissingCubesWindow>(window);
    QVERIFY(w);
    const auto& answers = kMissingCubes[w->currentPicture() - 1];
    for (int k = 0; k < 5; ++k)
        // A wrong answer miscounts the fourth figure by one.
        pupil.type(w->answerBox(k + 1), QString::number(answers[k] + (!right && k == 3 ? 1 : 0)));
    pupil.click(w->doneButton());
}
ZORNA_SOLVER(22, solveMissingCubes);

void solveCubeCount(TaskWindow& window, TestContext&, Pupil& pupil, bool right) {
    auto* w = as<CountCubesWindow>(window);
    QVERIFY(w);
    const int count = kCubeCounts[w->currentPicture() - 1];
    pupil.type(w->answerBox(), QString::number(right ? count : count - 1));
    pupil.click(w->doneButton());
}
ZORNA_SOLVER(23, solveCubeCount);

void solveFilm(TaskWindow& window, TestContext&, Pupil& pupil, bool right) {
    auto* w = as<FilmFramesWindow>(window);
    QVERIFY(w);
    if (right) {
        // Every frame onto the slot of its place in the story.
        for (int j = 1; j <= 4; ++j) {
            const int slot = w->frameOrder(j);
            pupil.drag(w->frame(j), slotArea(*w, slot), QPoint(kFilmSlots[slot - 1].xFrom + 80, 180));
        }
        for (int k = 1; k <= 4; ++k)
            QVERIFY2(w->slotFilled(k), "a frame did not land on its slot");
    } else {
        // Only the last frame of the story, on the first slot.
        for (int j = 1; j <= 4; ++j)
            if (w->frameOrder(j) == 4)
                pupil.drag(w->frame(j), slotArea(*w, 1), QPoint(kFilmSlots[0].xFrom + 80, 180));
    }
    pupil.click(w->doneButton());
}
ZORNA_SOLVER(kFilmRows, solveFilm);

} // namespace

} // namespace zorna::test
