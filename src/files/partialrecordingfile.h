#ifndef PARTIALRECORDINGFILE_H
#define PARTIALRECORDINGFILE_H

#include "savefailure.h"

#include <QFile>

// A recording's partial file ("<target>.part"), created new and written
// unbuffered: every write reaches the file at once. It keeps the reason of
// the first write that failed (a full disk, say), which the system tells
// only at the write itself.
class PartialRecordingFile : public QFile
{
    Q_OBJECT

public:
    explicit PartialRecordingFile(const QString &name);

    // Creates the file exclusively (see OwnFile::create) and opens it for
    // writing; false with the reason in writeFailure() when it cannot.
    bool create();
    // The name it was created under.
    QString name() const { return m_name; }
    // Why creating it or the first failed write failed; no failure else.
    SaveFailure writeFailure() const { return m_failure; }

protected:
    qint64 writeData(const char *data, qint64 size) override;

private:
    QString m_name;
    SaveFailure m_failure;
};

#endif // PARTIALRECORDINGFILE_H
