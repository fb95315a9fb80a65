#include "filesizelimit.h"
#include "savefilecommit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

class TestSaveFileCommit : public QObject
{
    Q_OBJECT

private slots:
    void failedLastFlushKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("kept.txt"));
        {
            QSaveFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("previous");
            QVERIFY(commitSaveFile(file));
        }

        bool committed = true;
        {
            QSaveFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            FileSizeLimit limit(16);
            QVERIFY(limit.isSet());
            // The body fits the file's buffer: the write reports success and
            // only the flush inside the commit meets the limit.
            QCOMPARE(file.write(QByteArray(100, 'x')), qint64(100));
            committed = commitSaveFile(file);
        }
        QVERIFY(!committed);

        QFile kept(fileName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("previous"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    }

    void unopenedFileIsNotCommitted()
    {
        QTemporaryDir dir;
        QSaveFile file(dir.filePath(QStringLiteral("never.txt")));
        QVERIFY(!commitSaveFile(file));
        QVERIFY(!QFile::exists(file.fileName()));
    }
};

QTEST_GUILESS_MAIN(TestSaveFileCommit)
#include "tst_savefilecommit.moc"
