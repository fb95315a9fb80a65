/*
 * Checks how the error log table turns a list of sensor error codes into rows, headers and
 * explanatory texts. A test feeds a model two independent inputs, the catalogue of texts through
 * setErrorDetails() and the received codes through setErrorLists(), then reads the result back
 * through the standard model interface. Small helpers build the list and unwrap the returned
 * variants. Each model is local to its test, so no state passes from one test to the next.
 */
#include "errorlogmodel.h"
#include "safetysensor.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fills in nothing but the error number. Entries keep the order of the codes, and a code given
// twice gives two entries.
QVector<ErrorLogData::ErrorLog> errors(const QList<int> &codes)
{
    QVector<ErrorLogData::ErrorLog> list;
    for (int code : codes) {
        ErrorLogData::ErrorLog entry;
        entry.errorNumber = code;
        list.append(entry);
    }
    return list;
}

// An invalid QVariant becomes an empty string here, so a missing value and an empty text look
// alike; tests that need the difference call data() and isValid() directly.
QString cell(const ErrorLogModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

int alignment(const ErrorLogModel &model, int row, int column)
{
    return model.data(model.index(row, column), Qt::TextAlignmentRole).toInt();
}

} // namespace

class TestErrorLogModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyList();
    void codesAndTexts_data();
    void codesAndTexts();
    void headersWithErrors();
    void equalCatalogueKeepsSelection();
    void clearKeepsCatalogueAndTime();
    void manyErrors();
};

void TestErrorLogModel::emptyList()
{
    ErrorLogModel model;
    // In QtTest mode a breach of the model contract fails the running test. The tester stays
    // connected, so changes made to the model after this point are checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An empty list still gives a one-cell table, so a view has somewhere to show the placeholder.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(cell(model, 0, 0), QStringLiteral("No Errors"));
    QCOMPARE(alignment(model, 0, 0), int(Qt::AlignCenter));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
}

void TestErrorLogModel::codesAndTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("details");
    const QString internal
        = QStringLiteral("Internal system error.\nManufacturer intervention needed.");
    const QString system = QStringLiteral("System Error");
    QTest::newRow("first catalogue code") << 0x41 << "41" << internal;
    QTest::newRow("configuration incomplete")
        << 0x45 << "45"
        << "Sensor configuration is incomplete.\nReconfigure the sensor.";
    QTest::newRow("one line") << 0xCE << "CE"
                              << "Optical window calibration is incomplete after replacement.";
    QTest::newRow("last catalogue code") << 0xEF << "EF" << internal;
    // One past 0xEF, the last code with a text of its own, so the general text takes over.
    QTest::newRow("past the catalogue") << 0xF0 << "F0" << system;
    // The gaps lie between the first and last catalogue codes: a plain range check would not be
    // enough to pick the general text for them.
    QTest::newRow("gap 64") << 0x64 << "64" << system;
    QTest::newRow("gap 7D") << 0x7D << "7D" << system;
    QTest::newRow("gap 80") << 0x80 << "80" << system;
    QTest::newRow("gap B0") << 0xB0 << "B0" << system;
    QTest::newRow("255") << 255 << "FF" << system;
    // Codes are shown as upper-case hexadecimal without prefix or padding, so 10 is "A" and not
    // "0A".
    QTest::newRow("10") << 10 << "A" << system;
    QTest::newRow("0") << 0 << "0" << system;
    // A negative code keeps its minus sign instead of appearing as a large unsigned number.
    QTest::newRow("-1") << -1 << "-1" << system;
    QTest::newRow("100000") << 100000 << "186A0" << system;
}

void TestErrorLogModel::codesAndTexts()
{
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(QString, details);
    ErrorLogModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setErrorDetails(SafetySensor::errorDetails());
    model.setErrorLists(errors({code}));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(cell(model, 0, 0), shown);
    QCOMPARE(cell(model, 0, 1), details);
    QCOMPARE(alignment(model, 0, 1), int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());
}

void TestErrorLogModel::headersWithErrors()
{
    ErrorLogModel model;
    // The repeated 0x45 must keep a row of its own, hence three rows. The code column works
    // without a catalogue.
    model.setErrorLists(errors({0x45, 0x57, 0x45}));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("No."));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Order as received: the most recent is last.
    QCOMPARE(cell(model, 1, 0), QStringLiteral("57"));
}

void TestErrorLogModel::equalCatalogueKeepsSelection()
{
    ErrorLogModel model;
    model.setErrorLists(errors({0x45}));
    // Created after the list is set, so the reset caused by setErrorLists() is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setErrorDetails(SafetySensor::errorDetails());
    QCOMPARE(resets.count(), 1);
    model.setErrorDetails(SafetySensor::errorDetails());
    QCOMPARE(resets.count(), 1);
    QHash<int, QString> changed = SafetySensor::errorDetails();
    // One differing text makes the catalogues unequal, which must bring a second reset and show
    // the new text without the list being set again.
    changed[0x45] = QStringLiteral("other");
    model.setErrorDetails(changed);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(cell(model, 0, 1), QStringLiteral("other"));
}

void TestErrorLogModel::clearKeepsCatalogueAndTime()
{
    ErrorLogModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QDateTime read(QDate(2026, 12, 14), QTime(10, 0));
    model.setErrorDetails(SafetySensor::errorDetails());
    model.setUpdateTime(read);
    model.setErrorLists(errors({0x45}));
    model.clear();
    QCOMPARE(cell(model, 0, 0), QStringLiteral("No Errors"));
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.updateTime(), read);
    // The text is found although setErrorDetails() is not called again after clear().
    model.setErrorLists(errors({0x45}));
    QCOMPARE(cell(model, 0, 1),
             QStringLiteral("Sensor configuration is incomplete.\nReconfigure the sensor."));
}

void TestErrorLogModel::manyErrors()
{
    QList<int> codes;
    for (int i = 0; i < 200; ++i)
        codes.append(0x41 + i);
    ErrorLogModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setErrorDetails(SafetySensor::errorDetails());
    model.setErrorLists(errors(codes));
    QCOMPARE(model.rowCount(), 200);
    // The last code is 65 + 199 = 264, which is 0x108: three digits, and beyond the catalogue.
    QCOMPARE(cell(model, 199, 0), QString::number(0x41 + 199, 16).toUpper());
    QCOMPARE(cell(model, 199, 1), QStringLiteral("System Error"));
    QVERIFY(!model.data(model.index(200, 0)).isValid());
}

ZW_TEST_MAIN(TestErrorLogModel)
#include "tst_errorlogmodel.moc"
