#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "testprogram.h"

// Q_INIT_RESOURCE may not be used inside a namespace.
static void registerEveryResourceFile()
{
    Q_INIT_RESOURCE(application);
    Q_INIT_RESOURCE(translations);
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(wizard);
    Q_INIT_RESOURCE(report);
    Q_INIT_RESOURCE(monitor);
    Q_INIT_RESOURCE(recorder);
    Q_INIT_RESOURCE(areas);
    Q_INIT_RESOURCE(fields);
    Q_INIT_RESOURCE(plot);
}

namespace {

// The resource files registered above, by name.
const QStringList registeredFiles{"application", "translations", "shell", "wizard", "report",
                                  "monitor",     "recorder",     "areas", "fields", "plot"};

// Pictures the sources name that are not supplied (the README says so): the
// welcome page's second logo and the OEM model's picture. The code shows
// nothing in their place.
const QStringList notSupplied{":/logos/korven_logo", ":/sensors/tk9_r50p"};

QString sourceRoot()
{
    return QStringLiteral(ZW_SOURCE_ROOT);
}

// Every ":/..." text in the sources (.cpp, .h, .ui), with the files that
// name it. Placeholders written in comments ("...", "<kind>") are left out.
QMap<QString, QStringList> namedResources()
{
    static const QRegularExpression quoted(QStringLiteral("[\">](:/[^\"<\\s]*)[\"<]"));
    QMap<QString, QStringList> named;
    QDirIterator it(sourceRoot(), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto match = quoted.globalMatch(text);
        while (match.hasNext()) {
            const QString resource = match.next().captured(1);
            if (resource.contains(QLatin1String("...")) || resource.contains(QLatin1Char('<')))
                continue;
            named[resource] << QDir(sourceRoot()).relativeFilePath(path);
        }
    }
    return named;
}

// Loads a resource the way the code uses it: an animation as QMovie, a
// picture as QPixmap and QIcon, a folder or prefix ("…/", "…%1") by its
// entries, anything else (style sheet, translation) as a file. Returns what
// went wrong, or an empty text.
QString loadProblem(const QString &resource)
{
    if (resource.contains(QLatin1Char('%')) || resource.endsWith(QLatin1Char('/'))) {
        const QString folder = resource.left(resource.lastIndexOf(QLatin1Char('/')));
        const QString stem = resource.mid(folder.size() + 1).section(QLatin1Char('%'), 0, 0);
        const QStringList entries = QDir(folder).entryList({stem + QLatin1Char('*')});
        if (entries.isEmpty())
            return QStringLiteral("no entry under ") + folder;
        for (const QString &entry : entries) {
            const QString problem = loadProblem(folder + QLatin1Char('/') + entry);
            if (!problem.isEmpty())
                return problem;
        }
        return {};
    }
    const QFileInfo info(resource);
    if (info.isDir())
        return QDir(resource).isEmpty() ? QStringLiteral("empty folder") : QString();
    if (!info.exists())
        return QStringLiteral("missing");
    QImageReader reader(resource);
    if (reader.format() == "gif") {
        QMovie movie(resource);
        if (!movie.isValid() || !movie.jumpToFrame(0) || movie.currentPixmap().isNull())
            return QStringLiteral("not a playable animation");
        return {};
    }
    if (reader.canRead()) {
        if (QPixmap(resource).isNull())
            return QStringLiteral("not a picture");
        if (QIcon(resource).pixmap(QSize(16, 16)).isNull())
            return QStringLiteral("no icon");
        return {};
    }
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return QStringLiteral("empty");
    return {};
}

} // namespace

// Every picture, animation and resource file that the sources name is
// compiled into the program and loads.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyResourceFileIsRegistered();
    void namedResourceLoads_data();
    void namedResourceLoads();
    void notSuppliedPicturesAreStillNamed();
};

void ResourcesTest::initTestCase()
{
    registerEveryResourceFile();
}

void ResourcesTest::everyResourceFileIsRegistered()
{
    QStringList found;
    QDirIterator it(sourceRoot(), {"*.qrc"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QFileInfo(it.next()).completeBaseName();
    found.sort();
    QStringList expected = registeredFiles;
    expected.sort();
    QCOMPARE(found, expected);
}

void ResourcesTest::namedResourceLoads_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("namedIn");

    const QMap<QString, QStringList> named = namedResources();
    QVERIFY(named.size() > 1);
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        if (notSupplied.contains(it.key()))
            continue;
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value().join(QLatin1String(", "));
    }
}

void ResourcesTest::namedResourceLoads()
{
    QFETCH(QString, resource);
    QFETCH(QString, namedIn);

    const QString problem = loadProblem(resource);
    QVERIFY2(problem.isEmpty(),
             qPrintable(resource + QStringLiteral(": ") + problem + QStringLiteral(" (named in ")
                        + namedIn + QLatin1Char(')')));
}

void ResourcesTest::notSuppliedPicturesAreStillNamed()
{
    const QMap<QString, QStringList> named = namedResources();
    for (const QString &resource : notSupplied) {
        QVERIFY2(named.contains(resource), qPrintable(resource + " is no longer named"));
        QVERIFY2(!QFileInfo::exists(resource), qPrintable(resource + " is supplied now"));
    }
}

ZW_TEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
