#include "safetysensor.h"
#include "testprogram.h"
#include "vethernetconnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace {

const QString Root = QDir::cleanPath(QStringLiteral(ZW_TEST_DATA "/../../.."));
const QString BuildDir = QStringLiteral(QT_TESTCASE_BUILDDIR);

bool isAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

quint16 freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

bool isListening(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(TestProgram::WaitBoundMs);
}

// Child processes of an instrumented build start slowly on a busy machine.
constexpr int ProcessBoundMs = 2 * TestProgram::WaitBoundMs;

bool waitFor(const std::function<bool()> &condition, int timeoutMs = ProcessBoundMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// One run of scripts/run.sh in a session of its own, so that a Ctrl-C can
// reach its whole process group as a terminal's would. With a stand-in
// application, the build tree is a temporary one: the real emulator, and
// an application that notes its process id and arguments and then waits
// to be ended.
class ScriptRun
{
public:
    explicit ScriptRun(quint16 port, bool standIn = true)
    {
        QString build = BuildDir;
        if (standIn) {
            build = m_tree.path();
            QDir(build).mkpath(QStringLiteral("src/app"));
            QDir(build).mkpath(QStringLiteral("tools/emulator"));
            QFile::link(BuildDir + QStringLiteral("/tools/emulator/zonewright-emulator"),
                        build + QStringLiteral("/tools/emulator/zonewright-emulator"));
            QFile app(build + QStringLiteral("/src/app/zonewright"));
            if (app.open(QIODevice::WriteOnly)) {
                app.write("#!/bin/sh\n"
                          "tree=$(cd \"$(dirname \"$0\")/../..\" && pwd)\n"
                          "printf '%s\\n' \"$@\" > \"$tree/args\"\n"
                          "echo $$ > \"$tree/pid.new\" && mv \"$tree/pid.new\" \"$tree/pid\"\n"
                          "exec sleep 600\n");
                app.close();
                app.setPermissions(app.permissions() | QFileDevice::ExeOwner);
            }
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZW_BUILD_DIR"), build);
        environment.insert(QStringLiteral("ZW_EMULATOR_PORT"), QString::number(port));
        // The start is recognised by the program's trace, off by default.
        environment.insert(QStringLiteral("ZW_VERBOSE"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
    }

    ~ScriptRun()
    {
        // Whatever a failed test left running, by its own process id.
        for (const qint64 pid : {appPid(), emulatorPid()}) {
            if (isAlive(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void start(const QStringList &arguments)
    {
        m_announces = !arguments.contains(QStringLiteral("--no-emulator"));
        process.start(QStringLiteral("setsid"),
                      QStringList{QStringLiteral("bash"), Root + QStringLiteral("/scripts/run.sh")}
                          + arguments);
    }

    bool finish() { return process.waitForFinished(ProcessBoundMs); }
    // Waits until the stand-in application runs; false when the script
    // ended first or the wait ran out.
    bool waitForApp()
    {
        waitFor([this] { return appPid() > 0 || process.state() == QProcess::NotRunning; });
        // The script speaks before it starts the application, but its lines
        // may still wait in the pipe when the application already runs.
        if (m_announces) {
            waitFor([this] {
                return output().contains(QStringLiteral("run.sh:"))
                       || errors().contains(QStringLiteral("run.sh:"));
            });
        }
        return appPid() > 0;
    }

    QString output()
    {
        m_output += QString::fromLocal8Bit(process.readAllStandardOutput());
        return m_output;
    }
    QString errors()
    {
        m_errors += QString::fromLocal8Bit(process.readAllStandardError());
        return m_errors;
    }

    // The stand-in application's process id once it runs, else 0.
    qint64 appPid() const { return readTree(QStringLiteral("pid")).trimmed().toLongLong(); }
    QStringList appArguments() const
    {
        return readTree(QStringLiteral("args")).split('\n', Qt::SkipEmptyParts);
    }
    // The emulator's process id as the script reported it, else 0.
    qint64 emulatorPid()
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("process (\\d+)")).match(output());
        return match.hasMatch() ? match.captured(1).toLongLong() : 0;
    }

    QProcess process;

private:
    QString readTree(const QString &name) const
    {
        QFile file(m_tree.path() + '/' + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QTemporaryDir m_tree;
    QString m_output;
    QString m_errors;
    bool m_announces = true;
};

} // namespace

// scripts/run.sh: the emulator beside the application, started before it
// and stopped after it, by its own process id.
class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void emulatorBesideTheApplication_data();
    void emulatorBesideTheApplication();
    void secondRunStartsTheApplicationAlone();
    void withoutEmulator();
    void printedAddressReachesTheEmulator();
    void realApplication();
};

void TestRunScript::emulatorBesideTheApplication_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("wholeGroup");
    QTest::newRow("application ended") << int(SIGTERM) << false;
    QTest::newRow("Ctrl-C") << int(SIGINT) << true;
}

void TestRunScript::emulatorBesideTheApplication()
{
    QFETCH(int, signal);
    QFETCH(bool, wholeGroup);
    const quint16 port = freePort();
    QVERIFY(port != 0);
    ScriptRun run(port);
    run.start({QStringLiteral("--verbose"), QStringLiteral("a file.kzp")});
    QVERIFY2(run.waitForApp(), qPrintable(run.errors()));

    // The emulator listened before the application started, and answers.
    const qint64 emulator = run.emulatorPid();
    QVERIFY2(emulator > 0, qPrintable(run.output()));
    QVERIFY(isAlive(emulator));
    QVERIFY2(run.output().contains(QStringLiteral("127.0.0.1:%1").arg(port)),
             qPrintable(run.output()));
    QVERIFY(isListening(port));
    QCOMPARE(run.appArguments(), QStringList({"--verbose", "a file.kzp"}));

    if (wholeGroup)
        QCOMPARE(::kill(-pid_t(run.process.processId()), signal), 0);
    else
        QCOMPARE(::kill(pid_t(run.appPid()), signal), 0);
    QVERIFY(run.finish());
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 128 + signal);
    QVERIFY(!isAlive(emulator));
    QVERIFY(!isListening(port));
}

void TestRunScript::secondRunStartsTheApplicationAlone()
{
    const quint16 port = freePort();
    QVERIFY(port != 0);
    ScriptRun first(port);
    first.start({});
    QVERIFY2(first.waitForApp(), qPrintable(first.errors()));
    const qint64 emulator = first.emulatorPid();
    QVERIFY(isAlive(emulator));

    ScriptRun second(port);
    second.start({QStringLiteral("second")});
    QVERIFY2(second.waitForApp(), qPrintable(second.errors()));
    // The script's two lines may reach the pipe one after the other.
    waitFor(
        [&] { return second.errors().contains(QStringLiteral("starting the application alone")); });
    QVERIFY2(second.errors().contains(QStringLiteral("port %1 is in use").arg(port)),
             qPrintable(second.errors()));
    QVERIFY(second.errors().contains(QStringLiteral("starting the application alone")));
    QCOMPARE(second.emulatorPid(), 0);
    QCOMPARE(second.appArguments(), QStringList{"second"});

    // Ending the second application leaves the first run's emulator alone.
    QCOMPARE(::kill(pid_t(second.appPid()), SIGTERM), 0);
    QVERIFY(second.finish());
    QVERIFY(isAlive(emulator));
    QVERIFY(isListening(port));

    QCOMPARE(::kill(pid_t(first.appPid()), SIGTERM), 0);
    QVERIFY(first.finish());
    QVERIFY(!isAlive(emulator));
}

void TestRunScript::withoutEmulator()
{
    const quint16 port = freePort();
    QVERIFY(port != 0);
    ScriptRun run(port);
    run.start({QStringLiteral("-d"), QStringLiteral("--no-emulator")});
    QVERIFY2(run.waitForApp(), qPrintable(run.errors()));
    QCOMPARE(run.appArguments(), QStringList{"-d"});
    QCOMPARE(run.emulatorPid(), 0);
    QVERIFY(!isListening(port));
    QCOMPARE(::kill(pid_t(run.appPid()), SIGTERM), 0);
    QVERIFY(run.finish());
}

// The address and port the script tells the user to type are those of the
// emulator it started on ZW_EMULATOR_PORT: a sensor object that opens them
// reads the emulated scanner's version.
void TestRunScript::printedAddressReachesTheEmulator()
{
    const quint16 port = freePort();
    QVERIFY(port != 0);
    ScriptRun run(port);
    run.start({});
    QVERIFY2(run.waitForApp(), qPrintable(run.errors()));
    const QRegularExpressionMatch typed
        = QRegularExpression(QStringLiteral("connect over Ethernet to (\\S+), port (\\d+)"))
              .match(run.output());
    QVERIFY2(typed.hasMatch(), qPrintable(run.output()));
    QCOMPARE(typed.captured(2).toInt(), int(port));

    VEthernetConnection link;
    QVERIFY(link.open(typed.captured(1), typed.captured(2).toLong()));
    SafetySensor sensor;
    sensor.setConnection(&link);
    QSignalSpy version(&sensor, &SafetySensor::versionReadDone);
    QVERIFY(sensor.readVersion());
    QVERIFY(version.wait(TestProgram::WaitBoundMs));
    QVERIFY(!version.at(0).at(0).value<QList<QByteArray>>().isEmpty());
    sensor.unsetConnection();
    link.close();

    QCOMPARE(::kill(pid_t(run.appPid()), SIGTERM), 0);
    QVERIFY(run.finish());
}

// The process id of the application of the build running in the given
// session, else 0.
static qint64 applicationInSession(qint64 session)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        if (comm.readAll().trimmed() != "zonewright")
            continue;
        // Fields after the command's closing parenthesis: state, parent,
        // group, session.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 3 && fields.at(3).toLongLong() == session)
            return pid;
    }
    return 0;
}

void TestRunScript::realApplication()
{
    // The application of the build shows its window until it is ended.
    const quint16 port = freePort();
    QVERIFY(port != 0);
    ScriptRun run(port, false);
    run.start({});
    QVERIFY(run.process.waitForStarted(ProcessBoundMs));
    const qint64 session = run.process.processId();
    qint64 app = 0;
    QVERIFY2(waitFor([&] {
                 app = applicationInSession(session);
                 return app > 0 || run.process.state() == QProcess::NotRunning;
             }),
             qPrintable(run.output() + run.errors()));
    QVERIFY2(app > 0, qPrintable(run.output() + run.errors()));
    // The script's line naming the emulator may still wait in the pipe.
    waitFor([&] { return run.emulatorPid() > 0; });
    const qint64 emulator = run.emulatorPid();
    QVERIFY2(emulator > 0, qPrintable(run.output() + run.errors()));
    QVERIFY(isAlive(emulator));
    // The window is built, and its start logged nothing as critical: that
    // level is kept for faults.
    QVERIFY2(waitFor([&] { return run.errors().contains(QStringLiteral("constructor finished")); }),
             qPrintable(run.errors()));

    QCOMPARE(::kill(pid_t(app), SIGTERM), 0);
    QVERIFY(run.finish());
    // The script passes on how the application ended.
    QCOMPARE(run.process.exitCode(), 128 + SIGTERM);
    const QStringList lines = run.errors().split('\n');
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QStringLiteral(" critical ")), qPrintable(line));
    QVERIFY(!isAlive(emulator));
    QVERIFY(!isListening(port));
}

ZW_TEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
