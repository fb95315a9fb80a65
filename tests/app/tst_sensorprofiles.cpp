/*
 * Checks how SensorProfileModel loads a folder of sealed ".set" files, sorts them into table rows,
 * finds one by product name and reports those it could not load. QtTest calls init() before every
 * run of a test, data rows included, so each starts with an empty temporary folder. A test writes
 * its files first and constructs the model afterwards, because the expectations rely on the folder
 * being read during construction. Results are then read back through data(), headerData(),
 * findProfile() and the failure list, mostly as whole columns of text.
 */
#include "boundeduncompress.h"
#include "sensorprofilemodel.h"
#include "support_configfiles.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Pastes its arguments into JSON text without escaping, so product and title must hold no quote or
// backslash. The extra text is one or more ready-made members without a leading comma:
// profile("A", 1, "T", "\"x\": 2") gives {"product": "A", "order": 1, "title": "T", "x": 2}.
QByteArray profile(const QString &product, int order, const QString &title,
                   const QString &extra = QString())
{
    QString json = QStringLiteral("{\"product\": \"%1\", \"order\": %2, \"title\": \"%3\"")
                       .arg(product)
                       .arg(order)
                       .arg(title);
    // The format above leaves the object open so that further members can follow; the closing
    // brace is added on return in both cases.
    if (!extra.isEmpty())
        json += QStringLiteral(", ") + extra;
    return (json + QLatin1Char('}')).toUtf8();
}

// Returns one text per row, in row order, so a single list comparison checks content, sorting and
// row count together. Numbers become decimal text and an invalid QVariant becomes an empty string.
QStringList column(const SensorProfileModel &model, int column, int role = Qt::DisplayRole)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, column), role).toString());
    return values;
}

} // namespace

class TestSensorProfiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sortedByOrderThenTitle();
    void onlyProfileFilesAreKept();
    void missingOrEmptyFolder();
    void findProfile_data();
    void findProfile();
    void columns();
    void newerRevisionIsYellow_data();
    void newerRevisionIsYellow();
    void headers();
    void modelIsConsistent();
    void failuresNameFileAndReason_data();
    void failuresNameFileAndReason();

private:
    // Stores the text sealed, as the model expects it. The name may contain a subfolder, which the
    // caller has to create first. Content that must reach the disk unsealed goes through
    // writePlainFile() instead.
    void write(const QString &name, const QByteArray &json)
    {
        writeSealedFile(m_dir->path(), name, json);
    }

    // Replaced by init() before each run; dropping the old QTemporaryDir also removes its folder
    // and the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSensorProfiles::failuresNameFileAndReason_data()
{
    QTest::addColumn<QByteArray>("content");
    // True passes the content through the sealing of write(); false puts the bytes on disk exactly
    // as given.
    QTest::addColumn<bool>("seal");
    QTest::addColumn<QString>("reason");
    // A properly sealed profile, so that in the "cut short" row the missing half is the only thing
    // wrong with the file.
    const QByteArray sealed = ConfigSealer(ConfigurationCipherKey::builtIn(), 3)
                                  .seal(profile(QStringLiteral("B"), 1, QStringLiteral("Bad")));
    const QString unreadable
        = QStringLiteral("the file cannot be read or deciphered (damaged or cut short)");
    QTest::newRow("empty") << QByteArray() << false << "the file is empty";
    QTest::newRow("cut short") << sealed.left(sealed.size() / 2) << false << unreadable;
    QTest::newRow("random bytes") << QByteArray("\x01\xfe\x33 random \x80\x81", 12) << false
                                  << unreadable;
    // This row and the next two are sealed, so deciphering succeeds and the failure must come from
    // the text itself: broken JSON, JSON that is not an object, then an object without a product.
    QTest::newRow("not JSON") << QByteArray("{\"product\": ") << true
                              << "its text is not a valid profile (a JSON object)";
    QTest::newRow("JSON array") << QByteArray("[1, 2]") << true
                                << "its text is not a valid profile (a JSON object)";
    QTest::newRow("no product") << QByteArray("{\"order\": 1}") << true << "it names no product";
    // Refused before it is read: not taken for a damaged file.
    QTest::newRow("over the size limit") << QByteArray(maxConfigurationBytes + 1, ' ') << false
                                         << "the file is too large (a profile holds at most 16 MB)";
}

void TestSensorProfiles::failuresNameFileAndReason()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, seal);
    QFETCH(QString, reason);
    write(QStringLiteral("good.set"), profile(QStringLiteral("G"), 1, QStringLiteral("Good")));
    if (seal)
        write(QStringLiteral("bad.set"), content);
    else
        writePlainFile(m_dir->path(), QStringLiteral("bad.set"), content);
    // Has to be registered before the model is constructed, since the warning is issued while
    // loading. QtTest also fails the test if the announced message never comes, so this checks the
    // log text and its full path.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Sensor profile %1 not loaded: %2")
                                        .arg(QDir(m_dir->path()).filePath("bad.set"), reason)));
    const SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    // The good profile still loads.
    QCOMPARE(column(model, SensorProfileModel::ProductColumn), QStringList{"Good"});
    QCOMPARE(model.loadFailures().size(), 1);
    // The failure list carries the bare file name, whereas the logged warning carries the whole
    // path.
    QCOMPARE(model.loadFailures().first().fileName, QStringLiteral("bad.set"));
    QCOMPARE(QString::fromLatin1(model.loadFailures().first().reason), reason);
    QCOMPARE(model.loadWarning(),
             QStringLiteral("These sensor profiles could not be loaded:\nbad.set: ") + reason);
}

void TestSensorProfiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes QtTest skip the test function, so no test runs without a usable folder.
    QVERIFY(m_dir->isValid());
}

void TestSensorProfiles::sortedByOrderThenTitle()
{
    // The names and the writing order both differ from the expected result: by file name the
    // titles would come as A, B, a, N, Z, as written B, A, Z, a, N. Only sorting by order (-3, 1,
    // 2, 2, 2) and then by title gives N, Z, A, B, a.
    write(QStringLiteral("b.set"), profile(QStringLiteral("P-B"), 2, QStringLiteral("B")));
    write(QStringLiteral("a.set"), profile(QStringLiteral("P-A"), 2, QStringLiteral("A")));
    write(QStringLiteral("z.set"), profile(QStringLiteral("P-Z"), 1, QStringLiteral("Z")));
    write(QStringLiteral("lower.set"), profile(QStringLiteral("P-a"), 2, QStringLiteral("a")));
    write(QStringLiteral("neg.set"), profile(QStringLiteral("P-N"), -3, QStringLiteral("N")));

    const SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    // Titles compare by character code: upper case before lower case.
    QCOMPARE(column(model, SensorProfileModel::ProductColumn),
             (QStringList{"N", "Z", "A", "B", "a"}));
    QCOMPARE(column(model, SensorProfileModel::OrderColumn),
             (QStringList{"-3", "1", "2", "2", "2"}));
}

void TestSensorProfiles::onlyProfileFilesAreKept()
{
    write(QStringLiteral("kept.set"), profile(QStringLiteral("K"), 1, QStringLiteral("Kept")));
    // The suffix is matched without regard to case, and the stored file name keeps its spelling.
    write(QStringLiteral("UPPER.SET"), profile(QStringLiteral("U"), 2, QStringLiteral("Upper")));
    write(QStringLiteral("noproduct.set"), "{\"order\": 0, \"title\": \"No product\"}");
    write(QStringLiteral("other.json"), profile(QStringLiteral("J"), 3, QStringLiteral("Json")));
    // Valid profile text, but not sealed, so it must be left out.
    writePlainFile(m_dir->path(), QStringLiteral("plain.set"),
                   profile(QStringLiteral("T"), 4, QStringLiteral("Plain")));
    QByteArray damaged = ConfigSealer(ConfigurationCipherKey::builtIn(), 3)
                             .seal(profile(QStringLiteral("D"), 5, QStringLiteral("Damaged")));
    // Flips a single bit near the end. The length stays the same, so the damage can be noticed
    // only from the content.
    damaged[damaged.size() - 2] = char(damaged.at(damaged.size() - 2) ^ 0x20);
    writePlainFile(m_dir->path(), QStringLiteral("damaged.set"), damaged);
    // A folder whose name ends in ".set" must not be taken for a profile, and the valid profile
    // inside it must not be found either.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.set")));
    write(QStringLiteral("folder.set/inner.set"),
          profile(QStringLiteral("F"), 6, QStringLiteral("F")));

    const SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    QCOMPARE(column(model, SensorProfileModel::ProductColumn), (QStringList{"Kept", "Upper"}));
    // None of the written texts has a "filename" member; the model adds it while loading.
    QCOMPARE(model.profiles().at(0).value(QStringLiteral("filename")).toString(),
             QStringLiteral("kept.set"));
    QCOMPARE(model.profiles().at(1).value(QStringLiteral("filename")).toString(),
             QStringLiteral("UPPER.SET"));
}

void TestSensorProfiles::missingOrEmptyFolder()
{
    const SensorProfileModel empty(QStringLiteral("244"), m_dir->path());
    QCOMPARE(empty.rowCount(), 0);
    // An empty folder is no load failure, yet the warning text is not empty: it names the folder,
    // written with the platform's separators.
    QVERIFY(empty.loadFailures().isEmpty());
    QVERIFY(empty.loadWarning().contains(QDir::toNativeSeparators(m_dir->path())));
    QCOMPARE(empty.findProfile(QStringLiteral("QXR-50EC"), false), QJsonObject());

    const SensorProfileModel missing(QStringLiteral("244"), m_dir->filePath(QStringLiteral("no")));
    QCOMPARE(missing.rowCount(), 0);
    QCOMPARE(missing.data(missing.index(0, 0)), QVariant());
}

void TestSensorProfiles::findProfile_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("onlySupported");
    // The title of the profile expected to be found; an empty one means that nothing may be found.
    QTest::addColumn<QString>("title");

    QTest::newRow("exact") << "QXR-50EC" << true << "Fifty";
    // One trailing upper-case P is accepted when the profile has has_pnp set to true: QXR-50ECP
    // finds QXR-50EC. A second P, a lower-case p or a profile without that flag finds nothing.
    QTest::newRow("with P") << "QXR-50ECP" << true << "Fifty";
    QTest::newRow("with two P") << "QXR-50ECPP" << true << QString();
    QTest::newRow("lower case") << "qxr-50ec" << false << QString();
    QTest::newRow("lower-case p") << "QXR-50ECp" << false << QString();
    QTest::newRow("P without has_pnp") << "QXR-40P" << false << QString();
    // Only the JSON boolean counts. The text "true" does not switch on has_pnp, and in the next
    // row it does not make a profile supported.
    QTest::newRow("has_pnp as text") << "QXR-60P" << false << QString();
    QTest::newRow("supported as text, only supported") << "QXR-20" << true << QString();
    QTest::newRow("supported as text, any") << "QXR-20" << false << "Twenty";
    QTest::newRow("supported missing, only supported") << "QXR-30" << true << QString();
    QTest::newRow("supported missing, any") << "QXR-30" << false << "Thirty";
    // Two profiles share the product QXR-40. Without the filter the one with order 4 wins although
    // it is unsupported; with the filter the search goes on to the one with order 5.
    QTest::newRow("first in list order") << "QXR-40" << false << "Forty";
    QTest::newRow("first supported") << "QXR-40" << true << "Forty again";
    QTest::newRow("empty") << "" << false << QString();
}

void TestSensorProfiles::findProfile()
{
    QFETCH(QString, product);
    QFETCH(bool, onlySupported);
    QFETCH(QString, title);

    write(QStringLiteral("50.set"), profile(QStringLiteral("QXR-50EC"), 1, QStringLiteral("Fifty"),
                                            "\"has_pnp\": true, \"supported\": true"));
    write(QStringLiteral("20.set"), profile(QStringLiteral("QXR-20"), 2, QStringLiteral("Twenty"),
                                            "\"supported\": \"true\""));
    write(QStringLiteral("30.set"), profile(QStringLiteral("QXR-30"), 3, QStringLiteral("Thirty")));
    write(QStringLiteral("40.set"), profile(QStringLiteral("QXR-40"), 4, QStringLiteral("Forty"),
                                            "\"has_pnp\": false, \"supported\": false"));
    write(QStringLiteral("41.set"), profile(QStringLiteral("QXR-40"), 5,
                                            QStringLiteral("Forty again"), "\"supported\": true"));
    write(QStringLiteral("60.set"), profile(QStringLiteral("QXR-60"), 6, QStringLiteral("Sixty"),
                                            "\"has_pnp\": \"true\", \"supported\": true"));

    const SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    const QJsonObject found = model.findProfile(product, onlySupported);
    QCOMPARE(found.value(QStringLiteral("title")).toString(), title);
    // Tells "nothing found" apart from a found profile that merely lacks a title, which would give
    // the same empty text above.
    QCOMPARE(found.isEmpty(), title.isEmpty());
}

void TestSensorProfiles::columns()
{
    write(QStringLiteral("a.set"),
          profile(QStringLiteral("QXR-50EC"), 7, QStringLiteral("QXR 50"),
                  "\"version\": \"1.2.3\", \"min_revision\": 200, \"supported\": true"));
    write(QStringLiteral("b.set"), profile(QStringLiteral("QXR-20"), 8, QStringLiteral("QXR 20"),
                                           "\"version\": \"0.9\", \"min_revision\": 244"));

    const SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(column(model, SensorProfileModel::OrderColumn), (QStringList{"7", "8"}));
    // This column shows the title and not the product: "QXR 50" for product QXR-50EC.
    QCOMPARE(column(model, SensorProfileModel::ProductColumn), (QStringList{"QXR 50", "QXR 20"}));
    QCOMPARE(column(model, SensorProfileModel::VersionColumn), (QStringList{"1.2.3", "0.9"}));
    // Read directly because column() turns everything into text and would hide whether the value
    // is still an int.
    const QVariant minimum = model.data(model.index(0, SensorProfileModel::MinVersionColumn));
    QCOMPARE(minimum.userType(), int(QMetaType::Int));
    QCOMPARE(minimum.toInt(), 200);
    // The second file has no "supported" member, which counts as not supported and shows "Import".
    QCOMPARE(column(model, SensorProfileModel::SupportedColumn),
             (QStringList{"Available", "Import"}));
    for (int col = 0; col < SensorProfileModel::LastColumn; ++col)
        QCOMPARE(model.data(model.index(1, col), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole), QVariant());
    // Only rows 0 and 1 exist, so row 2 must give an invalid QVariant.
    QCOMPARE(model.data(model.index(2, 0)), QVariant());
}

void TestSensorProfiles::newerRevisionIsYellow_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("yellow");

    // Yellow needs a minimum strictly above the revision: 245 against 244 is marked, while an
    // equal 244 is not.
    QTest::newRow("244 against 245") << "244" << 245 << true;
    QTest::newRow("244 against 244") << "244" << 244 << false;
    QTest::newRow("244 against 100") << "244" << 100 << false;
    QTest::newRow("300 against 245") << "300" << 245 << false;
}

void TestSensorProfiles::newerRevisionIsYellow()
{
    QFETCH(QString, revision);
    QFETCH(int, minimum);
    QFETCH(bool, yellow);

    write(QStringLiteral("a.set"), profile(QStringLiteral("QXR-50EC"), 1, QStringLiteral("T"),
                                           QStringLiteral("\"min_revision\": %1").arg(minimum)));
    const SensorProfileModel model(revision, m_dir->path());
    // The whole row is coloured, so every column is asked. When the revision suffices the answer
    // must be an invalid QVariant, not some other brush, which leaves the view its own background.
    for (int col = 0; col < SensorProfileModel::LastColumn; ++col) {
        const QVariant background = model.data(model.index(0, col), Qt::BackgroundRole);
        QCOMPARE(background.isValid(), yellow);
        if (yellow)
            QCOMPARE(background.value<QBrush>(), QBrush(Qt::yellow));
    }
}

void TestSensorProfiles::headers()
{
    // The folder is empty: headers must not depend on any profile being loaded.
    const SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    QStringList texts;
    for (int section = 0; section < SensorProfileModel::LastColumn; ++section)
        texts.append(model.headerData(section, Qt::Horizontal).toString());
    QCOMPARE(texts, (QStringList{"Order", "Product", "Version", "Min Ver", "Supported"}));
    // Sections run from 0 to 4, so 5 is the first one past the end.
    QCOMPARE(model.headerData(5, Qt::Horizontal), QVariant());
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    // Alignment is answered for any section and orientation, even for 17 and -1, which have no
    // header text.
    for (const int section : {0, 4, 17, -1}) {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
            QCOMPARE(model.headerData(section, orientation, Qt::TextAlignmentRole).toInt(),
                     int(Qt::AlignCenter));
    }
}

void TestSensorProfiles::modelIsConsistent()
{
    write(QStringLiteral("a.set"), profile(QStringLiteral("A"), 1, QStringLiteral("A")));
    write(QStringLiteral("b.set"), profile(QStringLiteral("B"), 2, QStringLiteral("B")));
    SensorProfileModel model(QStringLiteral("244"), m_dir->path());
    // The tester checks the model on construction and again on its signals, and this mode turns a
    // violation into a test failure. It is declared after the model so that it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The table is flat: a cell has no rows beneath it, as Qt requires of table models.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

ZW_TEST_MAIN(TestSensorProfiles)
#include "tst_sensorprofiles.moc"
