#include "interfacefont.h"
#include "interfacelanguage.h"
#include "testprogram.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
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

} // namespace

// The shapes of the Han characters follow the interface language, on every
// widget and across language switches, and Latin text keeps its own face.
class InterfaceFontTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void hanFaceFollowsTheLanguage_data();
    void hanFaceFollowsTheLanguage();
};

void InterfaceFontTest::initTestCase()
{
    // scripts/deps.sh installs both faces; without them the check is void.
    const QStringList installed = QFontDatabase().families();
    for (const char *face : {"IPAPGothic", "WenQuanYi Micro Hei"})
        QVERIFY2(installed.contains(QLatin1String(face)), face);
}

void InterfaceFontTest::cleanup()
{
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

ZW_TEST_MAIN(InterfaceFontTest)
#include "tst_interfacefont.moc"
