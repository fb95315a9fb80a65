#include "confirmwidget.h"
#include "generalreportwidget.h"
#include "interfacefont.h"
#include "interfacelanguage.h"
#include "reportwidget.h"
#include "testprogram.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTextLayout>
#include <QtTest>

namespace {

// The faces that draw each run of the text in the font, in order.
QStringList facesDrawing(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

// The width the text takes when drawn in the font, after fallback.
qreal drawnWidth(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

// What a font draws, as a row of a comparison.
QString drawnFace(const QFont &font)
{
    return QStringLiteral("%1 iiii=%2 MMMM=%3 Han=%4")
        .arg(QFontInfo(font).family())
        .arg(drawnWidth(font, QStringLiteral("iiii")))
        .arg(drawnWidth(font, QStringLiteral("MMMM")))
        .arg(facesDrawing(font, QStringLiteral("角")).join(QLatin1Char('+')));
}

// The face the desktop hands an application under a system locale: the
// platform's "Sans Serif" resolves as fontconfig's sans-serif does there.
// Of the face's names (fontconfig lists them in the locale's order) the one
// the font database knows.
QString desktopFace(const QString &locale)
{
    QProcess match;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), locale);
    match.setProcessEnvironment(environment);
    match.start(QStandardPaths::findExecutable(QStringLiteral("fc-match")),
                {QStringLiteral("-f"), QStringLiteral("%{family}"), QStringLiteral("sans-serif")});
    if (!match.waitForFinished(TestProgram::WaitBoundMs))
        return QString();
    const QStringList names = QString::fromUtf8(match.readAllStandardOutput()).split(',');
    const QFontDatabase database;
    for (const QString &name : names) {
        if (database.hasFamily(name))
            return name;
    }
    return QString();
}

} // namespace

// The shapes of the Han characters follow the interface language, on every
// widget and across language switches, and Latin text is drawn in a
// proportional face of its own, also where the desktop hands over a Han face
// with letters of one width; widgets built before a language is applied
// follow it too.
class InterfaceFontTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void hanFaceFollowsTheLanguage_data();
    void hanFaceFollowsTheLanguage();
    void latinIsProportionalOnHanDesktops_data();
    void latinIsProportionalOnHanDesktops();
    void reportModeTablesDrawInConfirmFace_data();
    void reportModeTablesDrawInConfirmFace();

private:
    QFont m_startFont;
};

void InterfaceFontTest::initTestCase()
{
    // scripts/deps.sh installs both faces; without them the check is void.
    const QStringList installed = QFontDatabase().families();
    for (const char *face : {"IPAPGothic", "WenQuanYi Micro Hei"})
        QVERIFY2(installed.contains(QLatin1String(face)), face);
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("fc-match")).isEmpty());
    m_startFont = QApplication::font();
    // The language's own switch takes the platform face once, at its first
    // call: that is this one, before any row hands over another face.
    InterfaceFont::apply(QStringLiteral("en"));
}

void InterfaceFontTest::cleanup()
{
    QApplication::setFont(m_startFont);
    InterfaceLanguage language;
    language.loadTranslation(QStringLiteral("en"));
}

void InterfaceFontTest::hanFaceFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("face");

    QTest::newRow("ja") << QStringList{"ja"} << "IPAPGothic";
    QTest::newRow("zh") << QStringList{"zh"} << "WenQuanYi Micro Hei";
    QTest::newRow("ja after zh") << QStringList{"zh", "ja"} << "IPAPGothic";
    QTest::newRow("zh after ja") << QStringList{"ja", "en", "zh"} << "WenQuanYi Micro Hei";
}

void InterfaceFontTest::hanFaceFollowsTheLanguage()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, face);

    InterfaceLanguage language;
    for (const QString &code : codes)
        language.loadTranslation(code);

    QLabel label;
    QLabel ownFamily;
    QFont arial(QStringLiteral("Arial"), 12);
    arial.setBold(true);
    ownFamily.setFont(arial);
    for (QLabel *widget : {&label, &ownFamily}) {
        // 角 differs between the Japanese and the Chinese face.
        QCOMPARE(facesDrawing(widget->font(), QStringLiteral("角度")), QStringList{face});
        const QStringList latin = facesDrawing(widget->font(), QStringLiteral("Angle"));
        QCOMPARE(latin.size(), 1);
        QVERIFY2(!InterfaceFont::hanFamilies(codes.last()).contains(latin.first()),
                 qPrintable(latin.first()));
    }
}

void InterfaceFontTest::latinIsProportionalOnHanDesktops_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // Whether the desktop's own face draws letters of one width.
    QTest::addColumn<bool>("desktopTypewritten");

    QTest::newRow("ja desktop, Japanese") << "ja_JP.UTF-8"
                                          << "ja" << true;
    QTest::newRow("ja desktop, English") << "ja_JP.UTF-8"
                                         << "en" << true;
    QTest::newRow("ja desktop, Chinese") << "ja_JP.UTF-8"
                                         << "zh" << true;
    QTest::newRow("zh desktop, Chinese") << "zh_CN.UTF-8"
                                         << "zh" << false;
    QTest::newRow("zh desktop, Japanese") << "zh_CN.UTF-8"
                                          << "ja" << false;
    QTest::newRow("zh desktop, English") << "zh_CN.UTF-8"
                                         << "en" << false;
}

void InterfaceFontTest::latinIsProportionalOnHanDesktops()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QFETCH(bool, desktopTypewritten);

    const QString desktop = desktopFace(locale);
    QVERIFY2(!desktop.isEmpty(), qPrintable(locale));
    const QFont platform(desktop, 9);
    QCOMPARE(drawnWidth(platform, QStringLiteral("iiii"))
                 == drawnWidth(platform, QStringLiteral("MMMM")),
             desktopTypewritten);
    QApplication::setFont(platform);

    InterfaceFont::apply(desktop, code);

    QLabel label;
    const QFont font = label.font();
    QVERIFY2(!QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
    const qreal narrow = drawnWidth(font, QStringLiteral("iiii"));
    const qreal wide = drawnWidth(font, QStringLiteral("MMMM"));
    QVERIFY2(narrow < wide * 0.5, qPrintable(drawnFace(font)));
    QCOMPARE(QFontInfo(font).family(), InterfaceFont::latinFamily(desktop));
    if (code == QLatin1String("ja")) {
        // Kana in the proportional Japanese face: a small one is narrower.
        QVERIFY2(drawnWidth(font, QStringLiteral("ィィィィ"))
                     < drawnWidth(font, QStringLiteral("ムムムム")),
                 qPrintable(drawnFace(font)));
    }
    if (!InterfaceFont::hanFamilies(code).isEmpty()) {
        QCOMPARE(facesDrawing(font, QStringLiteral("角")),
                 QStringList{InterfaceFont::hanFamilies(code).first()});
    }
}

void InterfaceFontTest::reportModeTablesDrawInConfirmFace_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("ja desktop, Japanese") << "ja_JP.UTF-8" << QStringList{"ja"};
    QTest::newRow("zh desktop, Chinese") << "zh_CN.UTF-8" << QStringList{"zh"};
    QTest::newRow("ja desktop, Japanese, then Chinese from the menu")
        << "ja_JP.UTF-8" << QStringList{"ja", "zh"};
    QTest::newRow("zh desktop, English, then Japanese from the menu")
        << "zh_CN.UTF-8" << QStringList{"en", "ja"};
}

void InterfaceFontTest::reportModeTablesDrawInConfirmFace()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, codes);

    const QString desktop = desktopFace(locale);
    QVERIFY2(!desktop.isEmpty(), qPrintable(locale));
    QApplication::setFont(QFont(desktop, 9));

    // The main window builds and lays out report mode before the language
    // is set up; its tables sit in sections with style sheets.
    ReportWidget report;
    report.resize(1000, 700);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));

    for (const QString &code : codes)
        InterfaceFont::apply(desktop, code);

    ConfirmWidget confirm;
    confirm.resize(1000, 700);
    confirm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&confirm));

    const auto reportTables = report.generalReport()->findChildren<QAbstractItemView *>();
    const auto confirmTables = confirm.generalReport()->findChildren<QAbstractItemView *>();
    QVERIFY(!reportTables.isEmpty());
    QCOMPARE(reportTables.size(), confirmTables.size());
    for (int i = 0; i < reportTables.size(); ++i) {
        const QFont reportFont = reportTables.at(i)->font();
        const QFont confirmFont = confirmTables.at(i)->font();
        QCOMPARE(drawnFace(reportFont), drawnFace(confirmFont));
        QVERIFY2(drawnWidth(reportFont, QStringLiteral("iiii"))
                     < drawnWidth(reportFont, QStringLiteral("MMMM")) * 0.5,
                 qPrintable(drawnFace(reportFont)));
        if (!InterfaceFont::hanFamilies(codes.last()).isEmpty()) {
            QCOMPARE(facesDrawing(reportFont, QStringLiteral("角")),
                     QStringList{InterfaceFont::hanFamilies(codes.last()).first()});
        }
    }
}

ZW_TEST_MAIN(InterfaceFontTest)
#include "tst_interfacefont.moc"
