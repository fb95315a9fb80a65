#ifndef CANVASIMAGEFILE_H
#define CANVASIMAGEFILE_H

#include "savefailure.h"

#include <QDateTime>
#include <QString>

class QPixmap;

// Screenshots of the canvas as PNG files.
namespace CanvasImageFile {

// The suggested name in a folder: the time as "yyyy_MM_dd_HH_mm_ss_zzz.png".
QString suggestedName(const QString &folder, const QDateTime &time);

// Writes the picture as PNG through a save file, so that a failed write
// keeps an existing picture of the same name. False when anything failed;
// failure (where given) then tells why.
bool save(const QPixmap &picture, const QString &fileName, SaveFailure *failure = nullptr);

} // namespace CanvasImageFile

#endif // CANVASIMAGEFILE_H
