#ifndef SECTIONEDFILE_H
#define SECTIONEDFILE_H

#include "fileerrorresponse.h"
#include "linescrambler.h"
#include "savefailure.h"
#include "sectionwriter.h"

#include <QBuffer>
#include <QFile>
#include <QObject>

#include <memory>

class PartialRecordingFile;
class SaveFile;
class SectionReader;
class SectionWriter;

// The container of a sectioned configuration file: opening in read or write
// mode, the content check on opening and the CRC trailer on closing.
//
// Writing goes to a temporary file that replaces the target only when close
// commits it, so a failed save keeps the previous file. A measurement log is
// a recording, not a save: it is written unbuffered into its named partial
// file, so that a crash leaves every record written so far, and close puts
// it on the disk and renames it to the target. Only a recording that ended
// cleanly replaces its target: one whose writing failed keeps what was
// written up to its last whole record (see endPartialAt) under a name of its
// own beside the target, and the target stays as it was. Reading a project,
// FoE or template file checks and then parses the same bytes in memory;
// measurement logs (and partial recordings) are read from the file itself.
class SectionedFile : public QObject
{
    Q_OBJECT

public:
    enum Mode : int { NoMode = -1, ReadMode = 0, WriteMode = 1 };

    // Content above this size is not read into memory: it cannot be a
    // configuration file.
    static constexpr qint64 maxContentSize = 64 * 1024 * 1024;
    // The incomplete-recording names tried before a recording that could
    // not replace its target stays in its partial file.
    static constexpr int MaxKeptNames = 1000;

    explicit SectionedFile(int mode = NoMode, QObject *parent = nullptr);
    ~SectionedFile() override;

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

    // Read mode: opens and checks the content (false when it fails; the file
    // then stays open until close). Write mode: starts a new temporary file.
    // Any other mode: true, opening nothing.
    bool open(const QString &fileName, bool scrambled);
    bool isOpen() const;
    // Write mode: appends the CRC trailer where the kind has one and commits
    // the file; on any failure the previous file stays and error 1 is
    // reported. Read mode: closes. Not open: true.
    bool close();

    // The device lines are read from (read mode) or written to (write mode);
    // null when the file is not open.
    QIODevice *device();

    bool isScrambled() const { return m_scrambled; }
    // The content passed the check of the last open in read mode.
    bool isValid() const { return m_valid; }
    QString suffix() const { return m_suffix; }

    // Line access for section readers and writers; each needs an open file in
    // the matching mode (else null).
    SectionReader *reader();
    SectionWriter *writer();

    // Write mode: every line so far was written.
    bool writingOk() const { return m_writer && m_writer->ok(); }
    // Drops everything written so far; the close that follows fails and the
    // previous file stays.
    void cancelWriting();
    // A recording whose writing failed: the partial file is cut back to end
    // (the end of its last whole record), nothing more is written, and close
    // keeps it under a name of its own (and reports error 1). False when
    // the file could not be cut; it then ends in a cut record.
    bool endPartialAt(qint64 end);
    // A recording's partial file holds a record: if it cannot replace its
    // target, close keeps it. One without records is dropped.
    void markRecordWritten() { m_partialHoldsRecords = true; }
    // Where the scans of the last recording that did not replace its target
    // are kept: a new name beside the target (see
    // ProjectFileNames::incompleteRecordingName), or the partial file when
    // no such name could be made; empty after a clean close or when the
    // recording held no record.
    QString keptRecordingName() const { return m_keptRecording; }
    // Write mode: why the last save or recording (open, write or close)
    // failed; no failure after one that succeeded.
    SaveFailure saveFailure() const { return m_saveFailure; }

    void reportError(int type);

signals:
    void errorDetected(const FileErrorResponse &response);

private:
    // At most limit bytes from the device's position on.
    static QByteArray readUpTo(QIODevice &device, qint64 limit);
    bool openForWriting(const QString &fileName, bool scrambled);
    bool openPartialForWriting(const QString &fileName, bool scrambled);
    bool closePartial();
    // Renames the closed partial file to a new incomplete-recording name
    // beside the target, never over anything; the name it has afterwards.
    QString keepUnderOwnName(const QString &partialName) const;
    bool openForReading(const QString &fileName, bool scrambled);
    bool checkContent(const QByteArray &content);
    bool isLegacyFoeContent();
    void resetLineAccess();

    int m_mode;
    bool m_scrambled = false;
    bool m_valid = false;
    QString m_suffix;
    LineScrambler m_scrambler;
    QFile m_file;
    QByteArray m_contentBytes;
    QBuffer m_content;
    std::unique_ptr<SaveFile> m_saveFile;
    std::unique_ptr<PartialRecordingFile> m_partialFile;
    QString m_partialTarget;
    bool m_partialCancelled = false;
    bool m_partialEndedEarly = false;
    bool m_partialHoldsRecords = false;
    QString m_keptRecording;
    SaveFailure m_saveFailure;
    std::unique_ptr<SectionReader> m_reader;
    std::unique_ptr<SectionWriter> m_writer;
};

#endif // SECTIONEDFILE_H
