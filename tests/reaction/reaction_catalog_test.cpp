// The reaction windows are found by the squares that open them.
#include "support/catalog_window.h"
#include "support/test_context.h"
#include "support/test_registry.h"
#include "tasks/common/task_catalog.h"
#include "tasks/reaction/cart_and_balls_window.h"
#include "tasks/reaction/catch_balls_window.h"
#include "tasks/reaction/hit_apple_window.h"

#include <QPointer>
#include <QTest>

using namespace zorna;
using namespace zorna::test;

class ReactionCatalogTest : public QObject {
    Q_OBJECT
private slots:
    // The reaction squares of the table open their windows through the
    // catalog, named and captioned as the table says.
    void squaresOpenTheirWindows_data() {
        QTest::addColumn<WindowId>("window");
        for (const rules::TaskWindowRow& row : rules::kTaskWindows)
            if (row.family == TaskFamily::Reaction)
                QTest::newRow(qPrintable(rules::windowName(row.window))) << row.window;
    }
    void squaresOpenTheirWindows() {
        QFETCH(WindowId, window);
        const rules::TaskWindowRow& row = rules::taskWindow(window);
        const CatalogWindow opened(TaskFamily::Reaction, row.square);
        QVERIFY(opened.tc.catalog.has(row.square));
        QVERIFY(opened.window);
        QCOMPARE(opened.window->objectName(), rules::windowName(window));
        QCOMPARE(opened.window->windowTitle(), QString::fromUtf8(row.caption));
        QVERIFY(opened.window->busy());
        // Loaded: its timers run.
        QVERIFY(opened.tc.clock.enabledTimerCount() > 0);
    }
};

ZORNA_TEST_CLASS(ReactionCatalogTest)
#include "reaction_catalog_test.moc"
