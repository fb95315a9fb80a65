/*
 * Writes configuration fixtures into a folder and builds a shortened scanner profile for tests.
 * writeSealedFile seals the text and leaves the rest to writePlainFile, so both kinds of file
 * share one write and one failure check.
 */
#include "support_configfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

QString writePlainFile(const QString &folder, const QString &name, const QByteArray &text)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // Writing fewer bytes than given counts as a failure too. qFatal ends the program, so callers
    // need not check the returned path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write the fixture %s", qUtf8Printable(path));
    return path;
}

QString writeSealedFile(const QString &folder, const QString &name, const QByteArray &text,
                        quint64 key, int flags)
{
    return writePlainFile(folder, name, ConfigSealer(key, flags).seal(text));
}

QByteArray shortScannerProfile()
{
    QFile source(QFINDTESTDATA("../../plugins/qxr-50ec.json"));
    if (!source.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonObject profile = QJsonDocument::fromJson(source.readAll()).object();
    QJsonArray information = profile.value(QLatin1String("information")).toArray();
    for (int i = 0; i < information.size(); ++i) {
        QJsonObject entry = information.at(i).toObject();
        if (entry.value(QLatin1String("name")).toString() == QLatin1String("max_areas")) {
            entry.insert(QStringLiteral("value"), 8);
            // The array hands out copies, so the changed entry has to be put back here, and the
            // array into the profile below.
            information.replace(i, entry);
        }
    }
    profile.insert(QStringLiteral("information"), information);
    return QJsonDocument(profile).toJson();
}
