/*
 * Runs one data-driven test over seven kinds of saved file. For each row it fills a folder with an
 * old target, four lookalike files and two temporaries through makeFile, hands the target to
 * saveAs, then compares the folder listing and the contents with what should remain. saveAs turns
 * the row's kind into a real save, with saveProject shared by three of the managers. The age of
 * each file decides whether it should survive, so the files must be dated before the save runs.
 */
#include "foebody.h"
#include "kzfprojectmanager.h"
#include "kzpprojectmanager.h"
#include "pdffilewriter.h"
#include "safetysensorsettings.h"
#include "savefile.h"
#include "settingsfile.h"
#include "support_areamodel.h"
#include "testprogram.h"
#include "tplprojectmanager.h"
#include "xmlprojectmanager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns true only if opening, writing, flushing and dating all succeed. The age counts back from
// now: 5 dates the file five seconds ago.
bool makeFile(const QString &fileName, const QByteArray &content, int ageSeconds)
{
    QFile file(fileName);
    // Flushed first: a flush after the time would set it again.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush()
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                               QFileDevice::FileModificationTime);
}

// An unreadable file and an empty one both give an empty array, so callers compare with text that
// is not empty.
QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings and areas are locals whose addresses the manager receives, so the manager must not
// save again after this returns. The callers drop it at once.
bool saveProject(KzpProjectManager &manager, const QString &target)
{
    AreaModelFixture areas(2);
    areas.fill(1, 1, 1, false, 3);
    SafetyData::SafetySensorSettings settings(nullptr);
    manager.setSensorSettings(&settings);
    manager.setAreaModel(&areas.model());
    return manager.save(target, false) == ProjectManager::NoError;
}

// The painter lives inside the callback, so painting has ended by the time the callback returns to
// the writer.
bool savePdf(const QString &target)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return PdfFileWriter::write(printer, target, [](QPrinter &device) {
        QPainter painter(&device);
        painter.drawText(100, 100, QStringLiteral("sheet"));
    });
}

// Saves into target the way the application's save of that kind does.
bool saveAs(const QString &kind, const QString &target)
{
    if (kind == QLatin1String("kzp")) {
        KzpProjectManager manager;
        return saveProject(manager, target);
    }
    if (kind == QLatin1String("kzf")) {
        KzfProjectManager manager;
        return saveProject(manager, target);
    }
    if (kind == QLatin1String("tpl")) {
        TplProjectManager manager;
        return saveProject(manager, target);
    }
    if (kind == QLatin1String("foe"))
        return FoeBody::save(target, QByteArrayLiteral("transfer body"));
    if (kind == QLatin1String("xml")) {
        AreaModelFixture areas(2);
        areas.fill(1, 1, 1, false, 3);
        XmlProjectManager manager;
        manager.setAreaModel(&areas.model());
        return manager.save(target, false) == ProjectManager::NoError;
    }
    if (kind == QLatin1String("pdf"))
        return savePdf(target);
    // This kind ignores target: the value goes wherever the settings code keeps its file, so the
    // caller has to prepare that same place.
    if (kind == QLatin1String("ini"))
        return writeSettingsValue(SettingsKeys::currentPath(), QStringLiteral("/somewhere"));
    // An unknown kind counts as a failed save, so a mistyped row fails the test instead of passing
    // unnoticed.
    return false;
}

const int TwoDays = 2 * 86400;

} // namespace

// Every save of the application goes through the one save helper: beside
// each target, files whose names look like a temporary file or a backup are
// the user's and stay byte for byte; only the helper's own temporaries that
// a killed save left behind go, and only once they are old.
class TestSavePaths : public QObject
{
    Q_OBJECT

private slots:
    void userFilesBesideTheTargetStay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("project") << "kzp"
                                 << "p.kzp";
        QTest::newRow("FoE") << "kzf"
                             << "p.kzf";
        QTest::newRow("template") << "tpl"
                                  << "p.tpl";
        QTest::newRow("FoE transfer body") << "foe"
                                           << "foe_config.foe";
        QTest::newRow("XML areas") << "xml"
                                   << "p.xml";
        QTest::newRow("PDF") << "pdf"
                             << "p.pdf";
        QTest::newRow("Settings.ini") << "ini"
                                      << "Settings.ini";
    }

    void userFilesBesideTheTargetStay()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The settings save cannot be pointed at the temporary folder, so its row works in the
        // real settings folder.
        const QString folder = kind == QLatin1String("ini")
                                   ? QFileInfo(settingsFilePath()).absolutePath()
                                   : dir.path();
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(name);
        QVERIFY(makeFile(target, "previous", TwoDays));
        const QStringList userNames{name + ".backup", name + ".old123", name + ".bak",
                                    name + ".ABCDEF"};
        for (const QString &user : userNames)
            QVERIFY(makeFile(QDir(folder).filePath(user), "the user's " + user.toUtf8(), TwoDays));
        // The two temporaries differ in age, not in pattern: for p.kzp they are
        // .p.kzp.zwsave-Old123, two days old, and .p.kzp.zwsave-Now456, five seconds old. Only the
        // second may survive.
        const QString stale = QDir(folder).filePath("." + name + ".zwsave-Old123");
        const QString underWay = QDir(folder).filePath("." + name + ".zwsave-Now456");
        QVERIFY(makeFile(stale, "left by a killed save", TwoDays));
        QVERIFY(makeFile(underWay, "another process saving", 5));

        QVERIFY(saveAs(kind, target));

        QVERIFY(contentsOf(target) != QByteArray("previous"));
        QStringList expected = userNames + QStringList{name, "." + name + ".zwsave-Now456"};
        expected.sort();
        // Hidden is needed because names with a leading dot are otherwise left out on Unix. Both
        // lists are in name order, so they compare entry by entry.
        const QStringList found = QDir(folder).entryList(
            QStringList{name + QLatin1Char('*'), "." + name + QLatin1Char('*')},
            QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(found, expected);
        for (const QString &user : userNames)
            QCOMPARE(contentsOf(QDir(folder).filePath(user)), "the user's " + user.toUtf8());
        // The settings folder is not removed with the QTemporaryDir, so what the row left there is
        // deleted by hand.
        if (kind == QLatin1String("ini")) {
            for (const QString &left : found)
                QFile::remove(QDir(folder).filePath(left));
        }
    }
};

ZW_TEST_MAIN(TestSavePaths)
#include "tst_savepaths.moc"
