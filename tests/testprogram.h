#pragma once

#include <QtTest>

// The suite runs with several tests per core on a busy two-core machine:
// a wait for a condition ends when it holds, so its bound only has to be
// far beyond what a loaded machine takes, not close to an idle one's.
namespace TestProgram {
constexpr int WaitBoundMs = 30000;
// The bound of a wait on a whole exchange with the scanner: a read or a
// transmission of the settings, a procedure that holds one, or an event
// recording's run of scans.
constexpr int ExchangeBoundMs = 2 * WaitBoundMs;
// The bound of one showing of a dialog the test answers, or leaves open for
// something else to close: what may run under it first (a box over it for a
// whole exchange), then its answer or its closing.
constexpr int ShowingBoundMs = ExchangeBoundMs + WaitBoundMs;
} // namespace TestProgram
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TestProgram::WaitBoundMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TestProgram::WaitBoundMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) \
    QTRY_COMPARE_WITH_TIMEOUT((expr), (expected), TestProgram::WaitBoundMs)

namespace TestProgram {
// Processes events until a call queued now has run, so whatever was queued
// before it (a queued connection, a deferred report) has been dealt with;
// false when that took longer than WaitBoundMs. Ends at once, false, on a
// dialog failure (failDialog).
bool processQueuedCalls();

// A dialog of the application showed beyond what the running test scripted,
// or what its script typed did not reach the dialog: the test fails now with
// why, where the support code noticed it. The caller closes the dialog, so
// that its modal loop returns. The waits of the test support (SensorRig's,
// processQueuedCalls) end at once, false, on a failure counted while they
// run, rather than run to their bound.
void failDialog(const QString &why, const char *file, int line);
// The dialog failures of the program so far.
int dialogFailures();

// While it lives, a dialog failure is recorded in `failures` and fails no
// test: for the tests of the support code itself.
class DialogFailureCatcher
{
public:
    DialogFailureCatcher();
    ~DialogFailureCatcher();
    DialogFailureCatcher(const DialogFailureCatcher &) = delete;
    DialogFailureCatcher &operator=(const DialogFailureCatcher &) = delete;

    QStringList failures;

private:
    DialogFailureCatcher *m_previous;
};
} // namespace TestProgram

// The test classes of a folder share one program. Each registers under its
// source file's base name ("tst_areas"); the program runs the class its first
// argument names, with the rest of the arguments as that class's own, in a
// process of its own as a program of its own would.
namespace TestProgram {

using Entry = int (*)(int argc, char *argv[]);

// Registers a test class's entry; file is the registering source's path.
bool add(const char *file, Entry entry);

// The arguments that start the running class again, in a new process of
// QCoreApplication::applicationFilePath().
QStringList restartArguments();

} // namespace TestProgram

// The program's registration of a test class, with the application object
// Qt Test's own main macros give it: a QApplication (ZW_TEST_MAIN), a
// QCoreApplication (ZW_TEST_GUILESS_MAIN) or none (ZW_TEST_APPLESS_MAIN).
#define ZW_TEST_REGISTER(TestObject, ...) \
    static const bool zwTestRegistered##TestObject \
        = TestProgram::add(__FILE__, [](int argc, char *argv[]) -> int { __VA_ARGS__ });

#define ZW_TEST_MAIN(TestObject) ZW_TEST_REGISTER(TestObject, QTEST_MAIN_IMPL(TestObject))

#define ZW_TEST_GUILESS_MAIN(TestObject) \
    ZW_TEST_REGISTER(TestObject, QTest::Internal::callInitMain<TestObject>(); \
                     QCoreApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true); \
                     TestObject tc; \
                     QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#define ZW_TEST_APPLESS_MAIN(TestObject) \
    ZW_TEST_REGISTER(TestObject, TestObject tc; \
                     QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)
