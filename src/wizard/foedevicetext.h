#ifndef FOEDEVICETEXT_H
#define FOEDEVICETEXT_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QLineEdit;

// The text rules of the FoE device table: what a serial number and a
// password may hold, how a device becomes an entry of the device list, and
// how rows travel through the clipboard.
namespace FoeDeviceText {

constexpr int SerialFieldWidth = 16;
constexpr int PasswordLength = 8;
// A complete serial number is longer than this: the prefix letter and
// seven digits.
constexpr int ShortestSerialLength = 8;

// Keeps 0-9, A-Z and a-z.
QString filterSerialNumber(const QString &text);
// Keeps 0-9.
QString filterPassword(const QString &text);
// Puts the filtered text into the edit; its cursor moves back by the
// number of removed characters, clamped to the text.
void applyFilter(QLineEdit *edit, QString (*filter)(const QString &));

bool isComplete(const QString &serialNumber, const QString &password);

// The serial number left-justified with blanks to the field width (a longer
// one is kept whole), then the password, both in Latin-1.
QByteArray deviceEntry(const QString &serialNumber, const QString &password);

// The clipboard text's non-empty lines.
QStringList clipboardLines(const QString &text);
// A line's non-empty parts between commas, semicolons and tabs.
QStringList recordParts(const QString &line);
// One "serial<TAB>password" line per row, each ended by a line break.
QString clipboardText(const QList<QPair<QString, QString>> &rows);

} // namespace FoeDeviceText

#endif // FOEDEVICETEXT_H
