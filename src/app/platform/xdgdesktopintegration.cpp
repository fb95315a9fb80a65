#include "xdgdesktopintegration.h"

#include "desktopentry.h"
#include "savefilecommit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool saveWhole(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!openSaveFile(file))
        return false;
    // An unfinished file is discarded with the save file.
    return file.write(content) == content.size() && commitSaveFile(file);
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

DesktopIntegration::~DesktopIntegration() = default;

QString XdgDesktopIntegration::desktopEntryPath()
{
    return dataHome() + QStringLiteral("/applications/zonewright.desktop");
}

QString XdgDesktopIntegration::mimePackagePath()
{
    return dataHome() + QStringLiteral("/mime/packages/zonewright.xml");
}

void XdgDesktopIntegration::registerFileTypes(const QString &applicationName,
                                              const QString &program, const QStringList &suffixes)
{
    const QVector<DesktopFileType> types = desktopFileTypes(suffixes);
    if (types.isEmpty() || dataHome().isEmpty())
        return;
    saveWhole(mimePackagePath(), buildMimeInfo(types));
    saveWhole(desktopEntryPath(), buildDesktopEntry(applicationName, program, types));
}

bool XdgDesktopIntegration::openLocalFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void XdgDesktopIntegration::showConnectionOverlay(bool connected)
{
    Q_UNUSED(connected)
}
