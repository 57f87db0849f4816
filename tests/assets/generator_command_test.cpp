// The generator's --only: an unknown name fails, says so and writes nothing;
// a window's name from the table of task windows draws that window alone.
#include "rules/picture_names.h"
#include "support/child_process.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zorna;

class GeneratorCommandTest : public QObject {
    Q_OBJECT
private slots:
    void onlyNamesOneGenerator_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("writtenFolder"); // every file written lies in it
        QTest::addColumn<QString>("writtenFile");

        const QString apple = QString::fromLatin1(rules::taskWindow(rules::WindowId::Kletka26).generator);
        QTest::newRow("unknown name")
            << QStringLiteral("kletka99") << 2 << QStringLiteral("no generator is named kletka99")
            << QString() << QString();
        QTest::newRow("name in another case")
            << apple.toUpper() << 2 << QStringLiteral("no generator is named KLETKA26") << QString()
            << QString();
        QTest::newRow("a window's generator")
            << apple << 0 << QString() << rules::taskFolder(rules::WindowId::Kletka26)
            << rules::taskFile(rules::WindowId::Kletka26, QStringLiteral("apple.jpg"));
    }
    void onlyNamesOneGenerator() {
        QFETCH(QString, name);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QString, writtenFolder);
        QFETCH(QString, writtenFile);
        ZORNA_NEEDS_CHILD_PROCESS();
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("app"));
        const QString list = base.filePath(QStringLiteral("written.files"));
        QProcess generator;
        generator.start(QStringLiteral(ZORNA_ASSETS_EXE),
                        {folder, QStringLiteral("--only"), name, QStringLiteral("--list"), list});
        QVERIFY(generator.waitForFinished(60'000));
        const QString errors = QString::fromUtf8(generator.readAllStandardError());
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() == exitCode, qPrintable(errors));
        if (exitCode != 0) {
            QVERIFY2(errors.contains(message), qPrintable(errors));
            QVERIFY2(errors.contains(QStringLiteral("kletka26")), "the known names are listed");
            QVERIFY(!QDir(folder).exists());
            QVERIFY(!QFile::exists(list));
            return;
        }
        QFile written(list);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QStringList files =
            QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(files.contains(writtenFile));
        for (const QString& file : files)
            QVERIFY2(file.startsWith(writtenFolder + QLatin1Char('/')), qPrintable(file));
    }
};

ZORNA_TEST_CLASS(GeneratorCommandTest)
#include "generator_command_test.moc"
