#include "applicationresources.h"
#include "cursorreadout.h"
#include "plotareaform.h"
#include "testprogram.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

// The canvas's mouse read-out keeps its width whatever the mouse points at,
// in every language: a box that widened on the first hover moved the page
// beside it.
class TestCursorReadoutWidth : public QObject
{
    Q_OBJECT

private slots:
    void widthStaysAcrossValues_data();
    void widthStaysAcrossValues();
};

namespace {

// The formats as the monitor page gives them, in the language installed.
CursorReadoutTexts monitorFormats()
{
    const auto text = [](const char *format) {
        return QCoreApplication::translate("SensorMonitorWidget", format);
    };
    return {text("X : %1[mm]"), text("Y : %1[mm]"), text("Radius : %1[mm]"),
            text("Angle : %1[deg]"), text("Step : %1")};
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

void TestCursorReadoutWidth::widthStaysAcrossValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("ja") << "ja";
    QTest::newRow("zh") << "zh";
}

void TestCursorReadoutWidth::widthStaysAcrossValues()
{
    QFETCH(QString, language);
    initApplicationResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    PlotAreaForm plot;
    keepCursorReadoutWidth(plot, &monitorFormats);
    plot.resize(1000, 700);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    settle();
    auto *box = plot.findChild<QGroupBox *>(QStringLiteral("mousePosGroup"));
    QVERIFY(box);
    const QRect before = box->geometry();

    // Near the scanner, far out, behind it, on each side; then the mouse
    // leaves.
    const QList<QPointF> points{{0, 0},          {1.5, -2.25},      {-123.4, 5678.9},
                                {-88888, 88888}, {600000, -600000}, {-3000, -1}};
    for (const QPointF &point : points) {
        showCursorReadout(plot, point, point, nullptr, monitorFormats());
        settle();
        QCOMPARE(box->geometry(), before);
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            QVERIFY2(label->contentsRect().width()
                         >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
    }
    plot.clearMousePosition();
    settle();
    QCOMPARE(box->geometry(), before);
}

ZW_TEST_MAIN(TestCursorReadoutWidth)
#include "tst_cursorreadoutwidth.moc"
