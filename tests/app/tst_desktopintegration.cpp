/*
 * Checks the text built for a desktop entry and a MIME package, then what registration leaves on
 * disk and how a local file is handed to the desktop. The early tests compare the builders' output
 * as strings, and the later ones run the real integration against a temporary data home or a stub
 * opener. XDG_DATA_HOME and PATH steer those runs and belong to the whole process, so they are set
 * before the calls that depend on them and put back afterwards. External tools run on their own,
 * which is why their results are polled for and not read at once.
 */
#include "desktopentry.h"
#include "support_openers.h"
#include "testprogram.h"
#include "xdgdesktopintegration.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// A file that cannot be opened reads as empty, so a caller can poll for one that does not exist
// yet.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of a key in a desktop entry's text, or a null string.
QString entryValue(const QByteArray &entry, const QString &key)
{
    const QStringList lines = QString::fromUtf8(entry).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The equals sign is part of the match, so a longer key that merely begins with this one
        // is passed over. The first match wins, and its value is returned still escaped, as it
        // stands in the file.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

// Every (MIME type, glob) pair of a MIME package, or an error text.
QStringList mimeGlobs(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QStringList globs;
    QString type;
    // The loop ends at the end of the document or at the first syntax error; the check after it
    // tells the two apart.
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        // A one-item list with an error text can never equal the expected pairs, so the failing
        // comparison prints the reason.
        if (reader.name() == QLatin1String("mime-info")
            && reader.namespaceUri()
                   != QLatin1String("http://www.freedesktop.org/standards/shared-mime-info"))
            return {QStringLiteral("wrong namespace")};
        // The type is remembered because the globs come as later elements: each one is paired with
        // the mime-type element opened last.
        if (reader.name() == QLatin1String("mime-type"))
            type = reader.attributes().value(QLatin1String("type")).toString();
        if (reader.name() == QLatin1String("glob"))
            globs.append(type + QLatin1Char(' ')
                         + reader.attributes().value(QLatin1String("pattern")).toString());
    }
    // Globs gathered before a syntax error are dropped, so a broken package cannot pass as a
    // shorter list.
    if (reader.hasError())
        return {reader.errorString()};
    return globs;
}

} // namespace

// Registration of the application's file types on freedesktop.org desktops
// and the opening of local files.
class DesktopIntegrationTest : public QObject
{
    Q_OBJECT

private slots:
    void execProgramIsQuoted_data();
    void execProgramIsQuoted();
    void fileTypesBySuffix_data();
    void fileTypesBySuffix();
    void entryOpensTheTypesHidden();
    void mimePackageGlobsBothTypes();
    void registrationWritesBelowTheDataHome();
    void registrationFailureIsQuiet();
    void registrationRefreshesTheDesktopCaches_data();
    void registrationRefreshesTheDesktopCaches();
    void openLocalFileAsksTheDesktop();
};

void DesktopIntegrationTest::execProgramIsQuoted_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    // The expected texts are as they stand in the file: the command-line
    // escapes, then the string escapes of the key's value.
    QTest::newRow("plain") << "/usr/bin/zonewright"
                           << R"("/usr/bin/zonewright")";
    QTest::newRow("blanks") << "/opt/Zone Wright/bin/zw"
                            << R"("/opt/Zone Wright/bin/zw")";
    // Two layers of escaping add up: the command line turns the quote into \" and the value's
    // string escape then doubles that backslash, giving \\" in the file.
    QTest::newRow("quote") << R"(/opt/a"b/zw)"
                           << R"("/opt/a\\"b/zw")";
    QTest::newRow("dollar") << "/opt/$HOME/zw"
                            << R"("/opt/\\$HOME/zw")";
    QTest::newRow("backtick") << "/opt/`id`/zw"
                              << R"("/opt/\\`id\\`/zw")";
    // A percent sign starts a field code in Exec, so a literal one is doubled. Left single, the %f
    // in this path would stand for the opened file.
    QTest::newRow("percent") << "/opt/100%f/zw"
                             << R"("/opt/100%%f/zw")";
    // One backslash becomes two for the command line, and each of those becomes two again in the
    // value: four in all.
    QTest::newRow("backslash") << R"(/opt/a\b/zw)"
                               << R"("/opt/a\\\\b/zw")";
    // The expected text is a raw string, so it holds a backslash and the letter n, not a line
    // break. Only the value's string escape applies here, hence the single backslash.
    QTest::newRow("line break") << "/opt/a\nb/zw"
                                << R"("/opt/a\nb/zw")";
    QTest::newRow("unicode") << QString::fromUtf8("/opt/\xe3\x82\xbe\xe3\x83\xb3/zw")
                             << QString::fromUtf8("\"/opt/\xe3\x82\xbe\xe3\x83\xb3/zw\"");
}

void DesktopIntegrationTest::execProgramIsQuoted()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);

    QCOMPARE(quoteDesktopExecProgram(program), exec);
    const QByteArray entry = buildDesktopEntry(QStringLiteral("Zonewright"), program,
                                               desktopFileTypes({QStringLiteral(".kzp")}));
    // The field code stands outside the quotes, as an argument separate from the program.
    QCOMPARE(entryValue(entry, QStringLiteral("Exec")), exec + QStringLiteral(" %f"));
    // The path never breaks the entry into more lines.
    QCOMPARE(entry.count('\n'), 6);
}

void DesktopIntegrationTest::fileTypesBySuffix_data()
{
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<QStringList>("types");

    const QString project = QStringLiteral("application/x-zonewright-project");
    const QString log = QStringLiteral("application/x-zonewright-log");
    QTest::newRow("both, in order") << QStringList{".kzp", ".dsx"} << QStringList{project, log};
    QTest::newRow("reversed") << QStringList{".dsx", ".kzp"} << QStringList{log, project};
    // Suffixes match without their dot and in either case, so "DSX" finds the same type as ".dsx".
    QTest::newRow("no dot, other case") << QStringList{"DSX"} << QStringList{log};
    // Unknown and empty suffixes are left out of the result and leave no blank type behind.
    QTest::newRow("unknown") << QStringList{".txt", ""} << QStringList{};
}

void DesktopIntegrationTest::fileTypesBySuffix()
{
    QFETCH(QStringList, suffixes);
    QFETCH(QStringList, types);

    QStringList found;
    for (const DesktopFileType &type : desktopFileTypes(suffixes))
        found.append(type.mimeType);
    QCOMPARE(found, types);
}

void DesktopIntegrationTest::entryOpensTheTypesHidden()
{
    const QByteArray entry
        = buildDesktopEntry(QStringLiteral("Zonewright For Acme\\\nX"), QStringLiteral("/bin/zw"),
                            desktopFileTypes({QStringLiteral(".kzp"), QStringLiteral(".dsx")}));
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QCOMPARE(entryValue(entry, QStringLiteral("Type")), QStringLiteral("Application"));
    // The name holds a backslash followed by a line break. Escaped, they become two backslashes
    // and then \n, which is three backslashes and an n in the file.
    QCOMPARE(entryValue(entry, QStringLiteral("Name")),
             QStringLiteral("Zonewright For Acme\\\\\\nX"));
    // The types keep the order of the suffixes, and the list ends with a semicolon after its last
    // item too.
    QCOMPARE(entryValue(entry, QStringLiteral("MimeType")),
             QStringLiteral("application/x-zonewright-project;application/x-zonewright-log;"));
    // The entry stays out of the menus but can still be used to open its types.
    QCOMPARE(entryValue(entry, QStringLiteral("NoDisplay")), QStringLiteral("true"));
}

void DesktopIntegrationTest::mimePackageGlobsBothTypes()
{
    const QByteArray xml
        = buildMimeInfo(desktopFileTypes({QStringLiteral(".kzp"), QStringLiteral(".dsx")}));
    QCOMPARE(mimeGlobs(xml), QStringList({"application/x-zonewright-project *.kzp",
                                          "application/x-zonewright-log *.dsx"}));
}

void DesktopIntegrationTest::registrationWritesBelowTheDataHome()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QStringList suffixes{QStringLiteral(".kzp"), QStringLiteral(".dsx")};

    XdgDesktopIntegration desktop;
    // This comes before the first registration: if the path did not follow the variable, the test
    // would stop here and not write into the user's own data home.
    QVERIFY(XdgDesktopIntegration::desktopEntryPath().startsWith(home.path() + '/'));
    desktop.registerFileTypes(QStringLiteral("Zonewright"), QStringLiteral("/opt/z w/zw"),
                              suffixes);

    const QByteArray entry = readFile(home.path() + "/applications/zonewright.desktop");
    const QByteArray mime = readFile(home.path() + "/mime/packages/zonewright.xml");
    QCOMPARE(entry, buildDesktopEntry(QStringLiteral("Zonewright"), QStringLiteral("/opt/z w/zw"),
                                      desktopFileTypes(suffixes)));
    // A parse error or wrong namespace would give a list of one, so a size of two also shows that
    // the package is well formed.
    QCOMPARE(mimeGlobs(mime).size(), 2);

    // A second start replaces the files whole.
    desktop.registerFileTypes(QStringLiteral("Other"), QStringLiteral("/bin/zw"), suffixes);
    QCOMPARE(entryValue(readFile(home.path() + "/applications/zonewright.desktop"),
                        QStringLiteral("Name")),
             QStringLiteral("Other"));
    qunsetenv("XDG_DATA_HOME");
}

void DesktopIntegrationTest::registrationFailureIsQuiet()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The data home lies below a plain file: no folder can be made there.
    QFile blocker(home.path() + "/file");
    // Opening for writing creates the file, which is all the blocker needs; it stays empty.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + "/share"));

    XdgDesktopIntegration desktop;
    desktop.registerFileTypes(QStringLiteral("Zonewright"), QStringLiteral("/bin/zw"),
                              {QStringLiteral(".kzp")});
    // The path is worked out from the environment, so this check has to come before the variable
    // is removed.
    QVERIFY(!QFile::exists(XdgDesktopIntegration::desktopEntryPath()));
    qunsetenv("XDG_DATA_HOME");
}

void DesktopIntegrationTest::registrationRefreshesTheDesktopCaches_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("cache");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("registration");

    // The cache and registration columns are paths relative to the data home; the names column is
    // text that the finished cache must contain.
    QTest::newRow("MIME database") << "update-mime-database"
                                   << "mime/globs2"
                                   << "application/x-zonewright-project:*.kzp"
                                   << "mime/packages/zonewright.xml";
    QTest::newRow("desktop database") << "update-desktop-database"
                                      << "applications/mimeinfo.cache"
                                      << "application/x-zonewright-log=zonewright.desktop"
                                      << "applications/zonewright.desktop";
}

void DesktopIntegrationTest::registrationRefreshesTheDesktopCaches()
{
    QFETCH(QString, tool);
    QFETCH(QString, cache);
    QFETCH(QString, names);
    QFETCH(QString, registration);

    if (QStandardPaths::findExecutable(tool).isEmpty())
        QSKIP("The cache tool is not installed.");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    XdgDesktopIntegration desktop;
    desktop.registerFileTypes(QStringLiteral("Zonewright"), QStringLiteral("/bin/zw"),
                              {QStringLiteral(".kzp"), QStringLiteral(".dsx")});
    qunsetenv("XDG_DATA_HOME");

    // The tool runs detached: its cache appears when it has finished.
    const QString cachePath = home.filePath(cache);
    // Until the tool has written its cache, the read gives an empty text and the check is simply
    // tried again.
    QTRY_VERIFY(QString::fromUtf8(readFile(cachePath)).contains(names));

    // The next start finds the same registration with its cache built and
    // leaves the file as it is; once the cache is gone it writes the file
    // again, which starts the tool again.
    const QString registered = home.filePath(registration);
    const QDateTime written = QFileInfo(registered).lastModified();
    QVERIFY(written.isValid());
    // A cache at least as new as the registration is the starting point for the next step, where
    // nothing should be rewritten.
    QVERIFY(QFileInfo(cachePath).lastModified() >= written);
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    XdgDesktopIntegration again;
    again.registerFileTypes(QStringLiteral("Zonewright"), QStringLiteral("/bin/zw"),
                            {QStringLiteral(".kzp"), QStringLiteral(".dsx")});
    // An unchanged modification time shows that the second registration did not write the file
    // again.
    QCOMPARE(QFileInfo(registered).lastModified(), written);
    // With the old cache gone, the wait further down can only succeed on one that was built anew.
    QVERIFY(QFile::remove(cachePath));
    again.registerFileTypes(QStringLiteral("Zonewright"), QStringLiteral("/bin/zw"),
                            {QStringLiteral(".kzp"), QStringLiteral(".dsx")});
    qunsetenv("XDG_DATA_HOME");
    QTRY_VERIFY(QString::fromUtf8(readFile(cachePath)).contains(names));

    // Where xdg-mime is installed, the desktop now names the project type.
    // Outside a named desktop xdg-mime asks "mimetype" (the MIME database's
    // own lookup) and falls back to file(1), which knows no user types.
    if (tool != QLatin1String("update-mime-database")
        || QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("mimetype")).isEmpty())
        return;
    // The suffix is what ties this file to the registered *.kzp glob.
    const QString project = home.filePath(QStringLiteral("plant.kzp"));
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n");
    file.close();
    QProcess query;
    // The data home is set for the child process alone; the test's own variable has already been
    // removed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    query.setProcessEnvironment(environment);
    query.start(QStringLiteral("xdg-mime"), {"query", "filetype", project});
    QVERIFY(query.waitForFinished(TestProgram::WaitBoundMs));
    QCOMPARE(QString::fromUtf8(query.readAllStandardOutput()).trimmed(),
             QStringLiteral("application/x-zonewright-project"));
}

void DesktopIntegrationTest::openLocalFileAsksTheDesktop()
{
    // The desktop's opener as the integration finds it: "xdg-open" on the
    // search path, here one that notes its arguments and the status it
    // ends with.
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("opened.txt"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // The stub appends one line per argument, so a path with a blank that was split on the way
    // would show up as two lines. It exits with 3 for a path containing "missing" and with 0
    // otherwise.
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n"
                                "case \"$1\" in *missing*) exit 3;; esac\n")
                     .arg(record)
                     .toUtf8());
    // Closing writes the buffered script out before anything tries to run it.
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The stub's folder goes first so that it wins over an installed xdg-open, while the rest of
    // the search path stays usable.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

    XdgDesktopIntegration desktop;
    int failures = 0;
    QVERIFY(
        desktop.openLocalFile(QStringLiteral("/tmp/manual en.pdf"), [&failures] { ++failures; }));
    // The call returns true for this file as well: the opener did start, and its failure arrives
    // later through the callback.
    QVERIFY(desktop.openLocalFile(QStringLiteral("/tmp/missing.pdf"), [&failures] { ++failures; }));
    qputenv("PATH", path);
    const auto openedFiles = [&record] {
        QFile written(record);
        if (!written.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList lines = QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
        // The two openers run side by side and may note their files in either order, so the lines
        // are sorted before they are compared.
        lines.sort();
        return lines;
    };
    // The extra parentheses keep the commas of the braced list from being read as macro arguments.
    QTRY_COMPARE(openedFiles(), (QStringList{"/tmp/manual en.pdf", "/tmp/missing.pdf"}));
    // Only the opener that ended with 3 is reported; the one that opened
    // its file is not, once both have ended (each is deleted once its end
    // was handled).
    QTRY_VERIFY(openersEnded());
    // The count is read only after both openers have ended. That wait also keeps a late callback
    // from touching the local counter once the test has returned.
    QCOMPARE(failures, 1);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ZW_TEST_MAIN(DesktopIntegrationTest)
#include "tst_desktopintegration.moc"
