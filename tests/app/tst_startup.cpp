/*
 * Checks the steps a start of the program goes through: reading the command line, naming the
 * application, applying the flavor file, loading the resources and showing the splash screen. Most
 * cases come from tables, where a _data function fills rows and the function of the same name runs
 * once per row. All of them share one process, so the application name, the version and the
 * environment outlast a row, and a test that depends on them sets them itself first. The splash
 * screen tests build their own screen each time and look at its numbers, its pixels and its paint
 * events.
 */
#include "applicationidentity.h"
#include "applicationresources.h"
#include "commandlineswitches.h"
#include "flavorconfiguration.h"
#include "splashscreen.h"
#include "support_configfiles.h"
#include "testprogram.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

// Mesa reads this environment variable to render in software. It belongs to the whole process, so
// flavor() clears it before and after applying a file; otherwise a row that sets it, or the
// caller's environment, would decide the next row.
const char softwareSwitch[] = "LIBGL_ALWAYS_SOFTWARE";

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    // Only looks on: the base class returns false, so the event still reaches the widget and the
    // painting takes place.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void softwareOpenGLSwitch_data();
    void softwareOpenGLSwitch();
    void identity();
    void fileArgumentsMadeAbsolute_data();
    void fileArgumentsMadeAbsolute();
    void flavor_data();
    void flavor();
    void resourcesExist();
    void splashClampsProgress_data();
    void splashClampsProgress();
    void splashLayout();
    void splashDrawsTheBar();
    void splashRepaintsAtOnce();
    void splashWithoutPicture();
};

// The switch has to match exactly, in lower case, with one dash and nothing after it. Its place
// among the arguments does not matter.
void TestStartup::softwareOpenGLSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("selected");

    QTest::newRow("none") << QStringList{"zonewright"} << false;
    QTest::newRow("-d") << QStringList{"zonewright", "-d"} << true;
    QTest::newRow("-d after a file") << QStringList{"zonewright", "a.kzp", "-d"} << true;
    QTest::newRow("-d between") << QStringList{"zonewright", "-x", "-d", "b"} << true;
    QTest::newRow("-D") << QStringList{"zonewright", "-D"} << false;
    QTest::newRow("--d") << QStringList{"zonewright", "--d"} << false;
    QTest::newRow("-dd") << QStringList{"zonewright", "-dd"} << false;
    QTest::newRow("-d with a blank") << QStringList{"zonewright", "-d "} << false;
    // The first argument is the program's name, so the search must begin at the second one.
    QTest::newRow("program named -d") << QStringList{"-d"} << false;
}

void TestStartup::softwareOpenGLSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, selected);

    // Owns the characters that argv points to, so it has to live until the call below has
    // returned.
    QByteArrayList bytes;
    for (const QString &argument : arguments)
        bytes.append(argument.toUtf8());
    QVector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.append(argument.constData());
    // A C argument vector ends with a null pointer that the count leaves out: for "zonewright -d"
    // the count is 2 and argv holds three pointers.
    argv.append(nullptr);
    QCOMPARE(hasSoftwareOpenGLSwitch(bytes.size(), argv.constData()), selected);
}

// Every row is resolved against the start directory /start/here, which need not exist on the
// machine because the result is compared as text.
void TestStartup::fileArgumentsMadeAbsolute_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("absolute");
    QTest::newRow("relative project") << QStringList{"zonewright", "rel/dir/p.kzp"}
                                      << QStringList{"zonewright", "/start/here/rel/dir/p.kzp"};
    QTest::newRow("plain name") << QStringList{"zonewright", "rel.dsx"}
                                << QStringList{"zonewright", "/start/here/rel.dsx"};
    // The path is also tidied: /start/here/../there/./p.kzp loses "here" to the two dots and the
    // single dot vanishes, which leaves /start/there/p.kzp.
    QTest::newRow("up and down") << QStringList{"zonewright", "../there/./p.kzp"}
                                 << QStringList{"zonewright", "/start/there/p.kzp"};
    QTest::newRow("absolute already")
        << QStringList{"zonewright", "/data/p.kzp"} << QStringList{"zonewright", "/data/p.kzp"};
    // A switch must come through untouched; turned into a path it would no longer be recognised.
    QTest::newRow("switch and file") << QStringList{"zonewright", "-d", "p.kzp"}
                                     << QStringList{"zonewright", "-d", "/start/here/p.kzp"};
    // Joined to the start directory, an empty argument would turn into the directory itself, so it
    // has to stay empty.
    QTest::newRow("empty argument")
        << QStringList{"zonewright", ""} << QStringList{"zonewright", ""};
    // The program's own name is left alone even where it is a relative path.
    QTest::newRow("program only") << QStringList{"./zonewright"} << QStringList{"./zonewright"};
}

void TestStartup::fileArgumentsMadeAbsolute()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, absolute);
    QCOMPARE(absoluteFileArguments(arguments, QStringLiteral("/start/here")), absolute);
}

void TestStartup::identity()
{
    ApplicationIdentity::apply();
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("VORELL WORKS"));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("vorell-works.example"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zonewright"));
    QCOMPARE(ApplicationIdentity::version(), QStringLiteral("1.0.0"));

    // A context with a made-up file and line gives a predictable message. qFormatLogMessage
    // formats it with the pattern in force in this process and prints nothing.
    const QMessageLogContext context("scanner.cpp", 42, "function", "default");
    const QString line = qFormatLogMessage(QtWarningMsg, context, QStringLiteral("hello"));
    // Only the shape of the time and of the word after it is fixed, since both vary between runs:
    // "9:05:07.123 x warning scanner.cpp:42 - hello" matches.
    QVERIFY2(QRegularExpression(
                 QStringLiteral(R"(^\d{1,2}:\d\d:\d\d\.\d{3} \S+ warning scanner.cpp:42 - hello$)"))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
}

// The content column also says how the file is written: empty means no file at all, a leading "="
// means the rest is stored unsealed, anything else is sealed. "before" is the version set ahead of
// the call, so finding it again shows that nothing was applied.
void TestStartup::flavor_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("software");

    const QString base = QStringLiteral("Zonewright");
    const QString before = QStringLiteral("before");

    QTest::newRow("no file") << QByteArray() << base << before << false;
    QTest::newRow("damaged file") << QByteArray("=garbage") << base << before << false;
    QTest::newRow("empty object") << QByteArray("{}") << base << before << false;
    QTest::newRow("flavor") << QByteArray("{\"flavor\": \"Acme\"}") << "Zonewright For Acme"
                            << QString() << false;
    // An object that holds something but no flavor still renames the program, with nothing after
    // "For " and the blank kept. The version is then made of the beta part alone.
    QTest::newRow("no flavor key") << QByteArray("{\"beta\": \"b1\"}") << "Zonewright For "
                                   << "b1" << false;
    // Version and beta are joined without a separator, "2.1" and "-rc" to "2.1-rc", so the dash
    // has to come from the file.
    QTest::newRow("version and beta")
        << QByteArray("{\"flavor\": \"X\", \"version\": \"2.1\", \"beta\": \"-rc\"}")
        << "Zonewright For X"
        << "2.1-rc" << false;
    QTest::newRow("software_render true")
        << QByteArray("{\"software_render\": true}") << "Zonewright For " << QString() << true;
    QTest::newRow("software_render false")
        << QByteArray("{\"software_render\": false}") << "Zonewright For " << QString() << false;
    // Only the JSON value true turns software rendering on; the text "true" here and the number 1
    // in the next row do not.
    QTest::newRow("software_render \"true\"")
        << QByteArray("{\"software_render\": \"true\"}") << "Zonewright For " << QString() << false;
    QTest::newRow("software_render 1")
        << QByteArray("{\"software_render\": 1}") << "Zonewright For " << QString() << false;
    // The file may hold line comments and include another file by name. Were either refused, the
    // name would stay plain "Zonewright", as with the damaged file.
    QTest::newRow("comments and include")
        << QByteArray("{\"flavor\": \"Inc\", // who we are\n \"more\": include(extra)}")
        << "Zonewright For Inc" << QString() << false;
}

void TestStartup::flavor()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(bool, software);

    QTemporaryDir dir;
    if (content.startsWith('='))
        writePlainFile(dir.path(), QStringLiteral("config.set"), content.mid(1));
    else if (!content.isEmpty())
        writeSealedFile(dir.path(), QStringLiteral("config.set"), content);
    // Written for every row, though only the row with include(extra) refers to it.
    writeSealedFile(dir.path(), QStringLiteral("extra.set"), "[1]");
    QCOMPARE(flavorConfigurationPath(dir.path()), dir.filePath(QStringLiteral("config.set")));

    // Puts back the name that an earlier row may have changed. The marker version is set after it,
    // so that "before" is what the flavor file finds.
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(QStringLiteral("before"));
    qunsetenv(softwareSwitch);

    applyFlavorConfiguration(dir.path());
    QCOMPARE(QCoreApplication::applicationName(), name);
    QCOMPARE(QCoreApplication::applicationVersion(), version);
    // qgetenv gives a null array for an unset variable, and that compares equal to the empty one
    // expected here.
    QCOMPARE(qgetenv(softwareSwitch), software ? QByteArray("1") : QByteArray());
    // The application object exists: its attribute is past changing.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL));
    // The per-user store follows the name.
    QCOMPARE(QSettings().applicationName(), name);
    // A QSettings built without arguments takes both names from the application, so a flavor gets
    // a store of its own under the same organization.
    QCOMPARE(QSettings().organizationName(), QStringLiteral("VORELL WORKS"));
    qunsetenv(softwareSwitch);
}

void TestStartup::resourcesExist()
{
    // Called twice on purpose: a repeated call must leave the resources usable.
    initApplicationResources();
    initApplicationResources();
    QVERIFY(!QIcon(ApplicationIdentity::windowIcon()).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/images/splash_screen")).isNull());
}

void TestStartup::splashClampsProgress_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("40") << 40 << 40;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("150") << 150 << 100;
    QTest::newRow("-5") << -5 << 0;
    // The smallest int has no positive counterpart, so a clamp that negated its input would
    // overflow here.
    QTest::newRow("int min") << std::numeric_limits<int>::min() << 0;
}

void TestStartup::splashClampsProgress()
{
    QFETCH(int, value);
    QFETCH(int, shown);

    SplashScreen splash;
    QCOMPARE(splash.progress(), 0);
    splash.setProgress(value);
    QCOMPARE(splash.progress(), shown);
}

void TestStartup::splashLayout()
{
    SplashScreen splash;
    const QPixmap picture(QStringLiteral(":/images/splash_screen"));
    QCOMPARE(splash.pixmap().size(), picture.size());
    // Ten pixels high, five in from either side, its lower edge 41 above
    // the bottom.
    const QRect bar = splash.progressBarRect();
    // QRect counts its last pixel as inside, so right() is left() + width() - 1. That is why the
    // right margin subtracts one more, and why 41 in the last check means 40 free rows below the
    // bar.
    QCOMPARE(bar.height(), 10);
    QCOMPARE(bar.left(), 5);
    QCOMPARE(picture.width() - 1 - bar.right(), 5);
    QCOMPARE(picture.height() - bar.bottom(), 41);

    QCOMPARE(splash.message(), QStringLiteral("Loading..."));
    QCOMPARE(splash.cursor().shape(), Qt::BusyCursor);
}

void TestStartup::splashDrawsTheBar()
{
    SplashScreen splash;
    const QRect bar = splash.progressBarRect();
    // grab() renders the widget without showing it, and one fixed pixel format makes the images
    // comparable with each other.
    const auto barImage = [&](int value) {
        splash.setProgress(value);
        return splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage empty = barImage(0);
    const QImage full = barImage(100);
    const QImage over = barImage(150);
    const QImage under = barImage(-5);
    const QImage part = barImage(40);
    // Left beside the test program to be looked at; no check depends on it.
    part.save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("splash_40.png")));

    QCOMPARE(over, full);
    QCOMPARE(under, empty);
    // Filled at its right end only when full; at 40 % the left part is
    // filled like a full bar, the right part still empty.
    const int y = bar.center().y();
    // The two points lie a fifth of the width in from either end, at about 20 % and 80 %, so a
    // fill of 40 % covers the first and stops well short of the second.
    const QPoint nearLeft(bar.left() + bar.width() / 5, y);
    const QPoint nearRight(bar.right() - bar.width() / 5, y);
    // Shows first that filled and empty differ at this point; if they were alike, the comparison
    // with the empty bar below would prove nothing.
    QVERIFY(full.pixel(nearRight) != empty.pixel(nearRight));
    QCOMPARE(part.pixel(nearLeft), full.pixel(nearLeft));
    QCOMPARE(part.pixel(nearRight), empty.pixel(nearRight));
    // Outside the bar nothing changes.
    QCOMPARE(full.copy(0, 0, full.width(), bar.top() - 1),
             empty.copy(0, 0, empty.width(), bar.top() - 1));
}

void TestStartup::splashRepaintsAtOnce()
{
    SplashScreen splash;
    splash.show();
    // Lets the paints caused by showing the window pass before the counter is installed, as they
    // would spoil the count.
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    PaintCounter counter;
    splash.installEventFilter(&counter);
    splash.setProgress(30);
    // No events are processed between the two lines, so the count reaches 1 only if setProgress()
    // paints before it returns. A merely scheduled update would leave it at 0.
    QCOMPARE(counter.count, 1);
    splash.setProgress(60);
    QCOMPARE(counter.count, 2);
}

// Without a picture there is no room for a bar, yet progress and message must work as usual, so a
// missing image does not stop the start.
void TestStartup::splashWithoutPicture()
{
    SplashScreen splash(QStringLiteral(":/images/no_such_picture"));
    QVERIFY(splash.progressBarRect().isEmpty());
    splash.setProgress(50);
    QCOMPARE(splash.progress(), 50);
    splash.repaint();
    QCOMPARE(splash.message(), QStringLiteral("Loading..."));
}

ZW_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
