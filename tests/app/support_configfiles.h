#ifndef SUPPORT_CONFIGFILES_H
#define SUPPORT_CONFIGFILES_H

#include "configsealer.h"
#include "configurationcipherkey.h"

#include <QByteArray>
#include <QString>

// Writes text to folder/name as it is; returns the path.
QString writePlainFile(const QString &folder, const QString &name, const QByteArray &text);

// Writes text sealed with key and flags to folder/name; returns the path.
QString writeSealedFile(const QString &folder, const QString &name, const QByteArray &text,
                        quint64 key = ConfigurationCipherKey::builtIn(),
                        int flags = ConfigSealer::defaultFlags);

// The program's own profile of the default model with fewer areas (8), so
// that a window's full read of the emulated scanner stays short; empty when
// the profile cannot be read.
QByteArray shortScannerProfile();

#endif // SUPPORT_CONFIGFILES_H
