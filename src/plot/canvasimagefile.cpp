#include "canvasimagefile.h"

#include "savefile.h"

#include <QPixmap>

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
    SaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

} // namespace CanvasImageFile
