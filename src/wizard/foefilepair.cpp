/*
 * Saves two files as one unit: each is written to a temporary in the target folder, and the
 * renames to the final names come last. The writers get only the temporary paths, so a failed or
 * partial write leaves the files under the final names alone. The rename is held as a replaceable
 * function, which lets its failure be provoked.
 */
#include "foefilepair.h"

#include "projectfilenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

const QString BodyExtension = QStringLiteral("foe");

// QFile::rename refuses an existing target, while on POSIX std::rename replaces it in one step.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString FoeFilePair::fileName(const QString &extension)
{
    return QStringLiteral("foe_config.%1").arg(extension);
}

FoeFilePair::FoeFilePair(const QString &folder) : m_folder(folder), m_rename(renameOver) {}

QString FoeFilePair::bodyPath() const
{
    return QDir(m_folder).filePath(fileName(BodyExtension));
}

QString FoeFilePair::configurationPath() const
{
    return QDir(m_folder).filePath(fileName(ProjectFileNames::foeFileExtension()));
}

QString FoeFilePair::reserveTemporary(const QString &extension) const
{
    QTemporaryFile file(QDir(m_folder).filePath(QStringLiteral(".foe_config-XXXXXX.") + extension));
    // The object goes out of scope on return; without this its destructor would delete the file
    // and free the reserved name.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

bool FoeFilePair::save(const Writer &writeBody, const Writer &writeConfiguration)
{
    if (!QFileInfo(m_folder).isDir())
        return false;
    const QString body = reserveTemporary(BodyExtension);
    const QString configuration = reserveTemporary(ProjectFileNames::foeFileExtension());
    const auto discard = [&] {
        if (!body.isEmpty())
            QFile::remove(body);
        if (!configuration.isEmpty())
            QFile::remove(configuration);
    };
    // The order of this chain matters: evaluation stops at the first failure, so the body is
    // renamed only after both writers returned true.
    if (body.isEmpty() || configuration.isEmpty() || !writeBody || !writeConfiguration
        || !writeBody(body) || !writeConfiguration(configuration) || !m_rename(body, bodyPath())) {
        discard();
        return false;
    }
    if (!m_rename(configuration, configurationPath())) {
        // The old body is already replaced here; the new one goes too, so that it never stands
        // beside the older configuration file.
        QFile::remove(bodyPath());
        discard();
        return false;
    }
    return true;
}
