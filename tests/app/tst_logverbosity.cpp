/*
 * Checks how the command line and an environment value turn into the verbose choice, how the
 * switch is taken out of the arguments, and which message levels get through under each choice.
 * The level rows run linesWritten, which applies the choice, gathers the messages in received
 * through a handler of its own and then puts the logging state back. The handler and the filter
 * rules belong to the whole process, so that last part keeps one row from changing the next.
 */
#include "logverbosity.h"
#include "testprogram.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QtTest>

namespace {

QStringList received;

// Qt judges the filter rules before it calls a handler, so a level that is switched off never
// arrives here.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    received << message;
}

// The lines each level writes while the rules of the choice hold.
QStringList linesWritten(bool verbose)
{
    // The list outlives a call: without this, the second row would begin with the lines of the
    // first.
    received.clear();
    LogVerbosity::apply(verbose);
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    qDebug("debug line");
    qInfo("info line");
    qWarning("warning line");
    qCritical("critical line");
    // Qt Test has a handler of its own during a run, and it must get later messages again.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    return received;
}

} // namespace

// Which log lines reach the terminal: the program's trace only on request.
class LogVerbosityTest : public QObject
{
    Q_OBJECT

private slots:
    void requested_data();
    void requested();
    void switchIsNoFile();
    void levelsWritten_data();
    void levelsWritten();
};

void LogVerbosityTest::requested_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("verbose");

    QTest::newRow("nothing") << QStringList{"zonewright"} << QByteArray() << false;
    QTest::newRow("switch") << QStringList{"zonewright", "--verbose"} << QByteArray() << true;
    QTest::newRow("switch after a file")
        << QStringList{"zonewright", "a.kzp", "--verbose"} << QByteArray() << true;
    // The first argument is the program itself, so a match there does not count as the switch.
    QTest::newRow("program named like the switch")
        << QStringList{"--verbose"} << QByteArray() << false;
    QTest::newRow("other switch") << QStringList{"zonewright", "-d"} << QByteArray() << false;
    QTest::newRow("variable 1") << QStringList{"zonewright"} << QByteArray("1") << true;
    QTest::newRow("variable yes") << QStringList{"zonewright"} << QByteArray("yes") << true;
    // The value decides, not whether the variable is set: 1 and yes ask for the trace, 0 does not.
    QTest::newRow("variable 0") << QStringList{"zonewright"} << QByteArray("0") << false;
}

void LogVerbosityTest::requested()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(bool, verbose);
    QCOMPARE(LogVerbosity::requested(arguments, environment), verbose);
}

void LogVerbosityTest::switchIsNoFile()
{
    // With the switch gone, a file given beside it is the only argument and
    // is opened as it would be without the switch.
    QCOMPARE(LogVerbosity::withoutSwitch({"zonewright", "--verbose", "/tmp/a.kzp"}),
             (QStringList{"zonewright", "/tmp/a.kzp"}));
    // Another switch stays where it is.
    QCOMPARE(LogVerbosity::withoutSwitch({"zonewright", "-d", "/tmp/a.kzp"}),
             (QStringList{"zonewright", "-d", "/tmp/a.kzp"}));
}

void LogVerbosityTest::levelsWritten_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("default") << false << QStringList{"warning line", "critical line"};
    QTest::newRow("verbose") << true
                             << QStringList{"debug line", "info line", "warning line",
                                            "critical line"};
}

void LogVerbosityTest::levelsWritten()
{
    QFETCH(bool, verbose);
    QFETCH(QStringList, lines);
    QCOMPARE(linesWritten(verbose), lines);
}

ZW_TEST_GUILESS_MAIN(LogVerbosityTest)
#include "tst_logverbosity.moc"
