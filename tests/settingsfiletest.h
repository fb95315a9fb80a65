#ifndef SETTINGSFILETEST_H
#define SETTINGSFILETEST_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

// Helpers of the tests of the application's settings files.

// Writes a file's text as it is, making its folder.
inline bool writeSettingsText(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray settingsContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Checks that Qt's settings store reads the file as holding the values and
// nothing else. The store keeps every file it read in a cache of the process
// and reads it again only when its size or modification time changed, and
// two writes within one tick of the file system's clock leave the same time:
// it reads a copy under a name of its own, which it has never seen.
inline void compareWithTheStore(const QString &path, const QVariantMap &values)
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    QVERIFY(QFile::copy(path, copy));
    const QSettings store(copy, QSettings::IniFormat);
    QCOMPARE(store.allKeys().size(), values.size());
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (value.value().type() == QVariant::ByteArray)
            QCOMPARE(store.value(value.key()).toByteArray(), value.value().toByteArray());
        else
            QCOMPARE(store.value(value.key()).toString(), value.value().toString());
    }
}

// The rows of a settings file test: every key given with each serialised
// value that Qt's settings store would decode (columns "key" and "value", the
// value as a file line holds it). Among them the value that crashed the
// store's reader, truncated forms and forms of other types.
inline void addSerialisedValueRows(const QStringList &keys)
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");

    const QList<QByteArray> forms{
        "@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)",
        "@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xff)",
        "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QColor\\0\\x1)",
        "@Variant(",
        "@ByteArray(\\xff\\xff\\xff\\xff",
        "@ByteArray(not the window's)",
        "@Rect(1 2 3 4)",
        "@Size(-1 99999999999)",
        "@Point(x y)",
        "@Invalid()",
        "@DateTime(\\0\\0)",
    };
    for (const QString &key : keys) {
        for (const QByteArray &form : forms)
            QTest::newRow(qPrintable(key + QLatin1Char(' ') + QString::fromLatin1(form)))
                << key << form;
    }
}

#endif // SETTINGSFILETEST_H
