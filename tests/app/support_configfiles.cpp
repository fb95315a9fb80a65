#include "support_configfiles.h"

#include <QDir>
#include <QFile>

QString writePlainFile(const QString &folder, const QString &name, const QByteArray &text)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write the fixture %s", qUtf8Printable(path));
    return path;
}

QString writeSealedFile(const QString &folder, const QString &name, const QByteArray &text,
                        quint64 key, int flags)
{
    return writePlainFile(folder, name, ConfigSealer(key, flags).seal(text));
}
