#include "canvasimagefile.h"

#include "savefilecommit.h"

#include <QPixmap>
#include <QSaveFile>

namespace CanvasImageFile {

QString suggestedName(const QString &folder, const QDateTime &time)
{
    return folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz"))
           + QStringLiteral(".png");
}

bool save(const QPixmap &picture, const QString &fileName)
{
    if (picture.isNull())
        return false;
    QSaveFile file(fileName);
    if (!openSaveFile(file))
        return false;
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file);
}

} // namespace CanvasImageFile
