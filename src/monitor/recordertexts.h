#ifndef RECORDERTEXTS_H
#define RECORDERTEXTS_H

#include <QString>

class QDateTime;
class QLineEdit;

// Makes the recorders' icons available (the library is static).
void initRecorderResources();

// Texts shared by the log recorder and the event recorder.
namespace RecorderTexts {

// "hh:mm:ss" of milliseconds; hours are not wrapped.
QString elapsedTime(qint64 ms);
// The log time written into each record.
QString logTime(const QDateTime &time);
// The date and time part of a new log's default name.
QString fileStamp(const QDateTime &time);
// The style sheet of the recorders' and the player's read-only fields.
QString whiteBackground();
// Sets the field's placeholder and keeps the field wide enough to show it
// whole.
void setWholePlaceholder(QLineEdit *field, const QString &text);
// The text with the blanks at the start and end of each line removed.
QString trimmedLines(const QString &text);

} // namespace RecorderTexts

#endif // RECORDERTEXTS_H
