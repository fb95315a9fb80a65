/*
 * Checks how a project's content is compared with what a save would keep. projectWith() takes a
 * project as the current code writes it, changes its lines and gives it a fitting trailer again.
 * UnkeptContent::of then has to find the newer version and the unknown keys and sections, and has
 * to word the messages for opening and saving. Each data row holds the changes together with the
 * findings and the full message expected from them.
 */
#include "configurationcontent.h"
#include "safetysensorsettings.h"
#include "sourceconfiguration.h"
#include "support_files.h"
#include "testprogram.h"
#include "unkeptcontent.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString OwnVersion = QStringLiteral("1.0.0");
const QString File = QStringLiteral("/projects/line 4.kzp");

// The lines of a project this version wrote, with the application version
// replaced, keys added to [Sensing] and lines added before [Areas].
QByteArray projectWith(const QString &version, const QStringList &sensingKeys,
                       const QStringList &linesBeforeAreas)
{
    // Starting from freshly written content means that anything reported later comes from the
    // lines added here.
    SourceConfiguration source;
    const QByteArray written = ConfigurationContent::of(*source.settings(), source.areas());
    QStringList lines;
    for (const QString &line : FileFixtures::linesBeforeTrailer(written, true)) {
        // The added lines go in before the header of [Areas] is copied, so an added section stands
        // between two known ones and does not cut into either.
        if (line == QLatin1String("[Areas]"))
            lines << linesBeforeAreas;
        // Only the value of the version line changes; the line keeps its place.
        lines << (line.startsWith(QLatin1String("Application Version="))
                      ? QStringLiteral("Application Version=") + version
                      : line);
        // Comes after the header itself has been appended, so the keys become the first lines of
        // [Sensing].
        if (line == QLatin1String("[Sensing]"))
            lines << sensingKeys;
    }
    // The old trailer was taken off with the lines, and a new one is made for the changed content.
    return FileFixtures::withTrailer(lines, true);
}

// Counts from 1, so 14 gives FutureKey1 to FutureKey14, in the order the expected entries use.
QStringList numberedKeys(int count)
{
    QStringList keys;
    for (int i = 1; i <= count; ++i)
        keys << QStringLiteral("FutureKey%1=1").arg(i);
    return keys;
}

} // namespace

// What a project holds that this version does not keep, and the version that
// wrote it, as the window tells them when the project is opened and asks
// before a save leaves them out.
class UnkeptContentTest : public QObject
{
    Q_OBJECT

private slots:
    void comparedWithWhatASaveKeeps_data();
    void comparedWithWhatASaveKeeps();
};

void UnkeptContentTest::comparedWithWhatASaveKeeps_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("sensingKeys");
    QTest::addColumn<QStringList>("linesBeforeAreas");
    QTest::addColumn<QString>("newerVersion");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("openMessage");

    // The version is the part between "Ver_" and ":"; it equals OwnVersion, so no newer version is
    // reported. A line without a revision, such as Ver_9.0.0 below, is read as well.
    const QString own = QStringLiteral("Ver_1.0.0:Rev_244");
    QTest::newRow("saved by this version")
        << own << QStringList() << QStringList() << "" << QStringList() << "";
    QTest::newRow("older version")
        << "Ver_0.9.2:Rev_12" << QStringList() << QStringList() << "" << QStringList() << "";
    QTest::newRow("newer version, nothing unknown")
        << "Ver_1.2.0:Rev_3" << QStringList() << QStringList() << "1.2.0" << QStringList()
        << "/projects/line 4.kzp was written by a newer version of this application (1.2.0).\n"
           "This version knows everything it holds.";
    // An unknown key in a known section is listed with its section. An unknown section is listed
    // once by its header, without its keys Speed and Mode.
    QTest::newRow("newer version, unknown key and section")
        << "Ver_9.0.0" << QStringList{"FutureKey=7"}
        << QStringList{"[FutureSection]", "Speed=3", "Mode=fast"} << "9.0.0"
        << QStringList{"[Sensing] FutureKey", "[FutureSection]"}
        << "/projects/line 4.kzp was written by a newer version of this application (9.0.0).\n"
           "This version does not know the following and will not keep it when the project is "
           "saved:\n"
           "  - [Sensing] FutureKey\n"
           "  - [FutureSection]";
    // Being readable is not enough: [Auxiliary] is listed because a save does not write it back,
    // even though the version is the same.
    QTest::newRow("this version, a section it only reads")
        << own << QStringList() << QStringList{"[Auxiliary]", "AuxiliaryOutput=1"} << ""
        << QStringList{"[Auxiliary]"}
        << "/projects/line 4.kzp holds settings this version does not know. It will not keep "
           "them when the project is saved:\n"
           "  - [Auxiliary]";
    // A line without "=" is no key, so there is nothing to report and the message stays empty.
    QTest::newRow("a line that is no key")
        << own << QStringList{"no key here"} << QStringList() << "" << QStringList() << "";
    QStringList many;
    for (int i = 1; i <= 14; ++i)
        many << QStringLiteral("[Sensing] FutureKey%1").arg(i);
    // 14 entries are found, and entries() holds them all. The message names the first MostNamed of
    // them and sums up the rest: "and 2 more" means that 12 are named. 10.1 must also count as
    // newer than 1.0.0.
    QTest::newRow("more than are named")
        << "Ver_10.1:Rev_1" << numberedKeys(14) << QStringList() << "10.1" << many
        << "/projects/line 4.kzp was written by a newer version of this application (10.1).\n"
           "This version does not know the following and will not keep it when the project is "
           "saved:\n"
               + QStringList(many.mid(0, UnkeptContent::MostNamed))
                     .replaceInStrings(QRegularExpression("^"), "  - ")
                     .join('\n')
               + "\n  - and 2 more";
}

void UnkeptContentTest::comparedWithWhatASaveKeeps()
{
    QFETCH(QString, version);
    QFETCH(QStringList, sensingKeys);
    QFETCH(QStringList, linesBeforeAreas);
    QFETCH(QString, newerVersion);
    QFETCH(QStringList, entries);
    QFETCH(QString, openMessage);

    const UnkeptContent unkept
        = UnkeptContent::of(projectWith(version, sensingKeys, linesBeforeAreas), OwnVersion);
    QCOMPARE(unkept.newerVersion(), newerVersion);
    QCOMPARE(unkept.entries(), entries);
    // A newer version alone already makes the content non-empty, so the user is told even when
    // nothing would be lost.
    QCOMPARE(unkept.isEmpty(), newerVersion.isEmpty() && entries.isEmpty());
    QCOMPARE(unkept.openMessage(File), openMessage);
    // The save question repeats the list at the end of the open message. Two entries take its last
    // 2 lines; 14 entries take 13, the 12 named ones and the "more" line. Without entries there is
    // nothing to ask.
    if (!entries.isEmpty())
        QCOMPARE(unkept.saveQuestion(File),
                 QStringLiteral("Saving the project leaves out what this version does not know "
                                "of /projects/line 4.kzp:\n")
                     + openMessage.section(QLatin1Char('\n'), -qMin(int(entries.size()),
                                                                    UnkeptContent::MostNamed + 1)));
}

ZW_TEST_MAIN(UnkeptContentTest)
#include "tst_unkeptcontent.moc"
