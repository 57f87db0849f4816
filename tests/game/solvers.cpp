#include "game/solvers.h"

#include "support/keys.h"

#include <QApplication>
#include <QLineEdit>

namespace zorna::test {

SolverRegistry& solverRegistry() {
    static SolverRegistry registry;
    return registry;
}

void SolverRegistration::add(int windowNumber, Solver solver) {
    SolverRegistry& registry = solverRegistry();
    if (registry.solvers.contains(windowNumber))
        registry.repeated.append(windowNumber);
    registry.solvers.insert(windowNumber, std::move(solver));
}

bool Pupil::reachable(const QWidget* control) const {
    if (QApplication::activeWindow() == control->window())
        return true;
    qWarning("the keys do not reach %s: the active window is %s", qPrintable(control->window()->objectName()),
             QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none");
    return false;
}

void Pupil::click(QWidget* control) {
    QVERIFY(control);
    if (!byKeys()) {
        clickOn(control);
        return;
    }
    QVERIFY(reachable(control));
    if (QApplication::focusWidget() != control) {
        const bool reached =
            control->focusPolicy() & Qt::TabFocus ? focusByTab(control) : highlightByKeys(control);
        QVERIFY2(reached, qPrintable(QStringLiteral("no key reaches %1").arg(control->objectName())));
    }
    pressKey(Qt::Key_Return);
}

void Pupil::drag(QWidget* source, QWidget* place, std::optional<QPoint> mouseAt) {
    QVERIFY(source && place);
    QWidget* window = source->window();
    if (!byKeys()) {
        dragTo(source, window, mouseAt.value_or(place->mapTo(window, place->rect().center())));
        return;
    }
    QVERIFY(reachable(source));
    QVERIFY2(highlightByKeys(source), qPrintable(source->objectName()));
    pressKey(Qt::Key_Return);
    QVERIFY2(highlightByKeys(place), qPrintable(place->objectName()));
    pressKey(Qt::Key_Return);
}

QPoint Pupil::pointAt(QWidget* surface, QPoint at) {
    if (!byKeys()) {
        clickAt(surface, at);
        return at;
    }
    if (!reachable(surface))
        return QPoint(-1, -1);
    const QPoint reached = pointByKeys(surface, at);
    pressKey(Qt::Key_Return);
    return reached;
}

void Pupil::type(QLineEdit* box, const QString& text) {
    QVERIFY(box);
    if (!byKeys()) {
        box->setFocus();
        QTest::keyClicks(box, text);
        return;
    }
    QVERIFY(reachable(box));
    QVERIFY2(QApplication::focusWidget() == box,
             qPrintable(QStringLiteral("the focus is not in %1").arg(box->objectName())));
    typeKeys(text);
    pressKey(Qt::Key_Return);
}

void Pupil::key(QWidget* window, Qt::Key key) {
    if (!byKeys()) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
        return;
    }
    QVERIFY(reachable(window));
    pressKey(key);
}

} // namespace zorna::test
