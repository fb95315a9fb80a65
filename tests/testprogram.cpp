/*
 * Runs one of several test classes linked into a single program. Classes enter a shared table
 * during static initialisation, and main() looks up its first argument there and hands over the
 * rest. The same file keeps the count of dialog failures, which waits compare with its value at
 * their start in order to stop early.
 */
#include "testprogram.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// A static inside the function is built on first use, so registrations from other source files
// work in whatever order their initialisers run.
std::map<std::string, TestProgram::Entry> &entries()
{
    static std::map<std::string, TestProgram::Entry> registered;
    return registered;
}

// The folder is cut before the last dot is sought, so a dot in a folder name does no harm:
// "tests/tst_areas.cpp" gives "tst_areas".
std::string baseName(const char *file)
{
    std::string name(file);
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string &runningClass()
{
    static std::string name;
    return name;
}

int &dialogFailureCount()
{
    static int count = 0;
    return count;
}

TestProgram::DialogFailureCatcher *&dialogFailureCatcher()
{
    static TestProgram::DialogFailureCatcher *catcher = nullptr;
    return catcher;
}

int usage(const char *program)
{
    std::fprintf(stderr, "usage: %s <test class> [Qt Test arguments]\ntest classes:\n", program);
    for (const auto &entry : entries())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

} // namespace

bool TestProgram::add(const char *file, Entry entry)
{
    // emplace() does not replace: a second class with the same base name gets false and the first
    // stays registered.
    return entries().emplace(baseName(file), entry).second;
}

bool TestProgram::processQueuedCalls()
{
    bool ran = false;
    // If the wait ends early, destroying context discards the pending call, which would otherwise
    // write to a dead local.
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&ran] { ran = true; }, Qt::QueuedConnection);
    const int failures = dialogFailures();
    return QTest::qWaitFor([&ran, failures] { return ran || dialogFailures() != failures; },
                           WaitBoundMs)
           && ran;
}

void TestProgram::failDialog(const QString &why, const char *file, int line)
{
    // Counted even when a catcher takes the failure, so running waits still end at once.
    ++dialogFailureCount();
    if (DialogFailureCatcher *catcher = dialogFailureCatcher()) {
        catcher->failures.append(why);
        return;
    }
    QTest::qFail(qPrintable(why), file, line);
}

int TestProgram::dialogFailures()
{
    return dialogFailureCount();
}

TestProgram::DialogFailureCatcher::DialogFailureCatcher() : m_previous(dialogFailureCatcher())
{
    dialogFailureCatcher() = this;
}

TestProgram::DialogFailureCatcher::~DialogFailureCatcher()
{
    // Restoring the previous catcher lets them nest, provided they end in the reverse order of
    // their creation.
    dialogFailureCatcher() = m_previous;
}

QStringList TestProgram::restartArguments()
{
    return {QString::fromStdString(runningClass())};
}

// The named class runs as the program: it sees its own name as the first
// argument, as Qt Test and QCoreApplication expect of a program's name.
int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage(argv[0]);
    const auto found = entries().find(argv[1]);
    if (found == entries().end()) {
        std::fprintf(stderr, "%s: no test class %s\n", argv[0], argv[1]);
        return usage(argv[0]);
    }
    runningClass() = found->first;
    // Shifting by one turns "program tst_areas -v2" into "tst_areas -v2", with argc 2.
    return found->second(argc - 1, argv + 1);
}
