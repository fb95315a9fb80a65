/*
 * Names canvas screenshots by time and writes them through a save file, reporting the outcome as a
 * SaveFailure.
 */
#include "canvasimagefile.h"

#include "savefile.h"

#include <QPixmap>

namespace CanvasImageFile {

QString suggestedName(const QString &folder, const QDateTime &time)
{
    return folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz"))
           + QStringLiteral(".png");
}

bool save(const QPixmap &picture, const QString &fileName, SaveFailure *failure)
{
    // Stays in place for a null picture, which therefore fails without a file being opened.
    SaveFailure reason(SaveFailure::Other);
    if (!picture.isNull()) {
        SaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly)) {
            // A picture the writer could not finish gives up the save.
            if (!picture.save(&file, "PNG"))
                file.cancelWriting();
            file.commit();
        }
        // Read after commit(), so it covers opening, writing and committing alike.
        reason = file.failure();
    }
    if (failure)
        *failure = reason;
    return !reason.isFailure();
}

} // namespace CanvasImageFile
