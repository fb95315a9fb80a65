#include "xdgdesktopintegration.h"

#include "desktopentry.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace {

// A registration is made at every start, unasked: one that fails is only
// logged, with the file and why.
bool saveWhole(const QString &path, const QByteArray &content)
{
    SaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning("%s", qPrintable(SaveFailure(SaveFailure::FolderMissing).message(path)));
        return false;
    }
    // An unfinished file is discarded with the save file.
    if (file.open(QIODevice::WriteOnly) && file.write(content) != content.size())
        file.cancelWriting();
    if (file.isOpen() && file.commit())
        return true;
    qWarning("%s", qPrintable(file.failure().message(path)));
    return false;
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Seconds a cache tool may run before "timeout" ends it.
const char ToolTimeLimit[] = "60";

// Starts a desktop cache tool on a folder without waiting for it and without
// a shell; a tool that is not installed is left out, and its outcome is not
// looked at. Where "timeout" is installed it bounds the tool's run time.
void startCacheTool(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    const QString limiter = QStandardPaths::findExecutable(QStringLiteral("timeout"));
    if (limiter.isEmpty())
        QProcess::startDetached(program, {folder});
    else
        QProcess::startDetached(limiter, {QString::fromLatin1(ToolTimeLimit), program, folder});
}

// Writes a registration file and has its cache tool rebuild the cache's
// folder, unless the file already holds the content and the cache is at
// least as new as the file: then the desktop knows the types already, and
// the start spares two processes (forking a program of this size is not
// cheap).
void refreshRegistration(const QString &path, const QByteArray &content, const QString &cache,
                         const QString &tool)
{
    const QFileInfo file(path);
    const QFileInfo cacheFile(cache);
    if (file.exists() && cacheFile.exists() && cacheFile.lastModified() >= file.lastModified()) {
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
            return;
    }
    if (saveWhole(path, content))
        startCacheTool(tool, cacheFile.absolutePath());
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
    refreshRegistration(mimePackagePath(), buildMimeInfo(types),
                        dataHome() + QStringLiteral("/mime/globs2"),
                        QStringLiteral("update-mime-database"));
    refreshRegistration(desktopEntryPath(), buildDesktopEntry(applicationName, program, types),
                        dataHome() + QStringLiteral("/applications/mimeinfo.cache"),
                        QStringLiteral("update-desktop-database"));
}

XdgDesktopIntegration::XdgDesktopIntegration(const QString &opener) : m_opener(opener) {}

bool XdgDesktopIntegration::openLocalFile(const QString &path, OpenFailed failed)
{
    const QString opener = QStandardPaths::findExecutable(m_opener);
    if (opener.isEmpty())
        return false;
    // Owned by the application: the opener may run as long as the viewer
    // it started (it waits for it on some desktops), and nothing waits for
    // it here.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    // The path as one argument, never through a shell; "--" is not taken
    // by xdg-open, and an absolute path cannot be read as an option.
    process->setArguments({QFileInfo(path).absoluteFilePath()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const auto report = std::make_shared<OpenFailed>(std::move(failed));
    const auto reportOnce = [report] {
        if (*report)
            std::exchange(*report, OpenFailed())();
    };
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     process, [process, reportOnce](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             reportOnce();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, reportOnce](QProcess::ProcessError error) {
                         // A crash also ends in finished; a start that
                         // failed does not.
                         if (error == QProcess::FailedToStart) {
                             reportOnce();
                             process->deleteLater();
                         }
                     });
    process->start();
    return true;
}

void XdgDesktopIntegration::showConnectionOverlay(bool connected)
{
    Q_UNUSED(connected)
}
