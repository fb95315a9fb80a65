#include "sectionedfile.h"

#include "savefile.h"

#include "crctrailer.h"
#include "openfailure.h"
#include "ownfile.h"
#include "partialrecordingfile.h"
#include "projectfilenames.h"
#include "sectionreader.h"
#include "sectionwriter.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

// FoE files written before the trailer existed come from application versions
// older than 1.3. The version is recorded as "Ver_<version>:Rev_<revision>";
// anything that does not split that way counts as older.
bool isOlderThanTrailer(const QString &appVersion)
{
    const QStringList fields = appVersion.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (fields.size() < 2)
        return true;
    const QStringList named = fields.first().split(QLatin1Char('_'));
    if (named.size() < 2)
        return true;
    const QStringList numbers = named.at(1).split(QLatin1Char('.'));
    if (numbers.size() < 2)
        return true;
    const int major = numbers.at(0).toInt();
    const int minor = numbers.at(1).toInt();
    if (major == 0)
        return true;
    return !((major == 1 && minor >= 3) || major >= 2);
}

QByteArray withLineFeeds(QByteArray content)
{
    content.replace("\r\n", "\n");
    return content;
}

} // namespace

SectionedFile::SectionedFile(int mode, QObject *parent) : QObject(parent), m_mode(mode) {}

SectionedFile::~SectionedFile()
{
    // A recording its owner never closed is discarded; only a process that
    // ends without running this leaves its partial file.
    if (m_partialFile && m_partialFile->isOpen()) {
        m_partialFile->close();
        QFile::remove(m_partialFile->name());
    }
}

bool SectionedFile::open(const QString &fileName, bool scrambled)
{
    // A pipe, socket or device is refused before it is opened: the open
    // itself would wait on it.
    if (m_mode == ReadMode) {
        const OpenFailure::Reason before = OpenFailure::ofFile(fileName).reason();
        if (before == OpenFailure::Missing) {
            reportError(FileErrorResponse::NotFoundError);
            return false;
        }
        if (before == OpenFailure::Folder || before == OpenFailure::NotRegularFile) {
            reportError(FileErrorResponse::OpenError);
            return false;
        }
    }
    // A refused open leaves the open file as it is: its kind decides what
    // its close writes.
    if (isOpen()) {
        reportError(FileErrorResponse::AccessError);
        return false;
    }
    m_suffix = ProjectFileNames::isPartialRecording(fileName)
                   ? ProjectFileNames::measurementFileExtension()
                   : QFileInfo(fileName).suffix();
    m_valid = false;
    const bool measurement
        = m_suffix.compare(ProjectFileNames::measurementFileExtension(), Qt::CaseInsensitive) == 0;
    if (m_mode == WriteMode && measurement)
        return openPartialForWriting(fileName, scrambled);
    if (m_mode == WriteMode)
        return openForWriting(fileName, scrambled);
    if (m_mode == ReadMode)
        return openForReading(fileName, scrambled);
    return true;
}

bool SectionedFile::openForWriting(const QString &fileName, bool scrambled)
{
    m_saveFile = std::make_unique<SaveFile>(fileName);
    m_saveFailure = SaveFailure();
    if (!m_saveFile->open(QIODevice::WriteOnly)) {
        m_saveFailure = m_saveFile->failure();
        m_saveFile.reset();
        reportError(FileErrorResponse::AccessError);
        return false;
    }
    m_scrambled = scrambled;
    m_writer = std::make_unique<SectionWriter>(
        m_saveFile.get(), m_scrambled, ProjectFileNames::hasCrcTrailer(m_suffix), m_scrambler);
    return true;
}

bool SectionedFile::openPartialForWriting(const QString &fileName, bool scrambled)
{
    // The recording replaces the file at the end of the chain of links, and
    // only what a save may replace: the save helper's checks come first.
    m_keptRecording.clear();
    m_saveFailure = SaveFile::checkTarget(fileName);
    if (m_saveFailure.isFailure()) {
        reportError(FileErrorResponse::AccessError);
        return false;
    }
    const QString target = SaveFile::finalTarget(fileName);
    // Unbuffered: every record reaches the file with its write, so a killed
    // process leaves the log readable up to its last whole record. The
    // partial file is made new: nothing of its name (an earlier run's file,
    // a link, a pipe) is opened or written through.
    auto partial
        = std::make_unique<PartialRecordingFile>(ProjectFileNames::partialRecordingName(target));
    if (!partial->create()) {
        m_saveFailure = partial->writeFailure();
        reportError(FileErrorResponse::AccessError);
        return false;
    }
    m_partialFile = std::move(partial);
    m_partialTarget = target;
    m_partialCancelled = false;
    m_partialEndedEarly = false;
    m_partialHoldsRecords = false;
    m_scrambled = scrambled;
    m_writer
        = std::make_unique<SectionWriter>(m_partialFile.get(), m_scrambled, false, m_scrambler);
    return true;
}

bool SectionedFile::endPartialAt(qint64 end)
{
    if (!m_partialFile || !m_partialFile->isOpen() || m_partialCancelled)
        return false;
    m_partialEndedEarly = true;
    return m_partialFile->resize(end);
}

bool SectionedFile::closePartial()
{
    bool written = !m_partialCancelled && !m_partialEndedEarly && m_writer && m_writer->ok()
                   && m_partialFile->flush() && m_partialFile->error() == QFileDevice::NoError;
    if (!written && !m_saveFailure.isFailure())
        m_saveFailure = m_partialFile->writeFailure().isFailure() ? m_partialFile->writeFailure()
                                                                  : SaveFailure(SaveFailure::Other);
    // Every byte on the disk before any rename, as a save does: a power cut
    // right after the rename must not leave an empty file under the name.
    if (!m_partialCancelled) {
        const int syncError = SaveFile::syncFile(m_partialFile->handle());
        if (syncError != 0) {
            if (!m_saveFailure.isFailure())
                m_saveFailure = SaveFailure::fromErrno(syncError);
            written = false;
        }
    }
    m_partialFile->close();
    const QString partialName = m_partialFile->name();
    bool renamed = false;
    if (written) {
        // A target protected while the recording ran is not replaced.
        const SaveFailure refused = SaveFile::checkTarget(m_partialTarget);
        if (refused.isFailure()) {
            m_saveFailure = refused;
        } else {
            const QFileInfo previous(m_partialTarget);
            if (previous.exists())
                QFile::setPermissions(partialName, previous.permissions());
            // rename(2) replaces an existing log in one step.
            renamed = std::rename(QFile::encodeName(partialName).constData(),
                                  QFile::encodeName(m_partialTarget).constData())
                      == 0;
            if (renamed)
                SaveFile::syncFolder(previous.absolutePath());
            else
                m_saveFailure = SaveFailure::fromErrno(errno);
        }
    }
    if (!renamed) {
        // Only a recording that ended cleanly replaces its target, which
        // otherwise keeps what it held. The scans recorded cannot be taken
        // again: they go to a file of their own. A recording without a
        // record (its header failed, or no scan came) holds nothing to keep.
        if (!m_partialCancelled && m_partialHoldsRecords)
            m_keptRecording = keepUnderOwnName(partialName);
        else
            QFile::remove(partialName);
    }
    if (renamed)
        m_saveFailure = SaveFailure();
    m_partialFile.reset();
    m_partialTarget.clear();
    resetLineAccess();
    if (!renamed)
        reportError(FileErrorResponse::WriteError);
    return renamed;
}

QString SectionedFile::keepUnderOwnName(const QString &partialName) const
{
    for (int number = 1; number <= MaxKeptNames; ++number) {
        const QString name = ProjectFileNames::incompleteRecordingName(m_partialTarget, number);
        const int error = OwnFile::renameToNew(partialName, name);
        if (error == 0) {
            SaveFile::syncFolder(QFileInfo(name).absolutePath());
            return name;
        }
        if (error != EEXIST)
            break;
    }
    // No name of its own could be made: the partial file keeps the scans.
    return partialName;
}

QByteArray SectionedFile::readUpTo(QIODevice &device, qint64 limit)
{
    // Sized from the file, not from the limit: a small file costs a small
    // buffer. Whatever the size said, reading goes on to the end or the limit.
    QByteArray data;
    if (!device.isSequential())
        data = device.read(qBound<qint64>(0, device.size() - device.pos(), limit));
    while (data.size() < limit) {
        const QByteArray more = device.read(qMin<qint64>(limit - data.size(), 1024 * 1024));
        if (more.isEmpty())
            break;
        data += more;
    }
    return data;
}

bool SectionedFile::openForReading(const QString &fileName, bool scrambled)
{
    const bool wholeContent = ProjectFileNames::hasCrcTrailer(m_suffix);
    m_file.setFileName(fileName);
    const QIODevice::OpenMode openMode
        = wholeContent ? QIODevice::ReadOnly : QIODevice::ReadOnly | QIODevice::Text;
    if (!m_file.open(openMode)) {
        reportError(FileErrorResponse::OpenError);
        return false;
    }
    m_scrambled = scrambled;
    if (!wholeContent) {
        m_reader = std::make_unique<SectionReader>(&m_file, m_scrambled, m_scrambler);
        return checkContent(QByteArray());
    }
    // Configuration files are checked and parsed from one in-memory copy, so
    // what is read is exactly what passed the check.
    const QByteArray raw = readUpTo(m_file, maxContentSize + 1);
    m_file.close();
    m_contentBytes = withLineFeeds(raw);
    m_content.setBuffer(&m_contentBytes);
    m_content.open(QIODevice::ReadOnly);
    m_reader = std::make_unique<SectionReader>(&m_contentBytes, m_scrambled, m_scrambler);
    if (raw.size() > maxContentSize) {
        reportError(FileErrorResponse::ReadError);
        return false;
    }
    return checkContent(m_contentBytes);
}

bool SectionedFile::checkContent(const QByteArray &content)
{
    const bool foe
        = m_suffix.compare(ProjectFileNames::foeFileExtension(), Qt::CaseInsensitive) == 0;
    if (ProjectFileNames::hasCrcTrailer(m_suffix)) {
        const CrcTrailer::Reading trailer = CrcTrailer::read(content, m_scrambled, m_scrambler);
        if (!trailer.headerFound) {
            reportError(FileErrorResponse::CrcError);
            if (foe && isLegacyFoeContent()) {
                m_valid = true;
                return true;
            }
            return false;
        }
        m_valid = CrcTrailer::matches(content, trailer.crcText);
        return m_valid;
    }
    if (m_suffix.compare(ProjectFileNames::measurementFileExtension(), Qt::CaseInsensitive) == 0) {
        m_valid = true;
        return true;
    }
    return false;
}

bool SectionedFile::isLegacyFoeContent()
{
    // The version is read as the [General] reader would: the last
    // "Application Version" line wins, a missing one leaves it empty.
    QString appVersion;
    const QString header = ProjectFileNames::sectionHeader(QStringLiteral("general"));
    for (const auto &keyValue : m_reader->keyValues(header)) {
        if (keyValue.first == QLatin1String("Application Version"))
            appVersion = keyValue.second;
    }
    return isOlderThanTrailer(appVersion);
}

bool SectionedFile::isOpen() const
{
    return m_file.isOpen() || m_content.isOpen() || (m_saveFile && m_saveFile->isOpen())
           || (m_partialFile && m_partialFile->isOpen());
}

bool SectionedFile::close()
{
    if (m_partialFile && m_partialFile->isOpen())
        return closePartial();
    if (m_saveFile && m_saveFile->isOpen()) {
        bool ok = m_writer && m_writer->ok();
        if (ok && ProjectFileNames::hasCrcTrailer(m_suffix))
            ok = CrcTrailer::write(*m_writer);
        if (!ok)
            m_saveFile->cancelWriting();
        // A failed or cancelled commit discards the temporary file and leaves
        // the previous file untouched.
        ok = m_saveFile->commit();
        m_saveFailure = m_saveFile->failure();
        m_saveFile.reset();
        resetLineAccess();
        if (!ok)
            reportError(FileErrorResponse::WriteError);
        return ok;
    }
    if (m_file.isOpen())
        m_file.close();
    if (m_content.isOpen()) {
        m_content.close();
        m_content.setBuffer(nullptr);
        m_contentBytes.clear();
    }
    resetLineAccess();
    return true;
}

QIODevice *SectionedFile::device()
{
    if (m_saveFile && m_saveFile->isOpen())
        return m_saveFile.get();
    if (m_partialFile && m_partialFile->isOpen())
        return m_partialFile.get();
    if (m_content.isOpen())
        return &m_content;
    if (m_file.isOpen())
        return &m_file;
    return nullptr;
}

SectionReader *SectionedFile::reader()
{
    return isOpen() && m_mode == ReadMode ? m_reader.get() : nullptr;
}

SectionWriter *SectionedFile::writer()
{
    const bool writing
        = (m_saveFile && m_saveFile->isOpen()) || (m_partialFile && m_partialFile->isOpen());
    return writing ? m_writer.get() : nullptr;
}

void SectionedFile::cancelWriting()
{
    if (m_saveFile)
        m_saveFile->cancelWriting();
    m_partialCancelled = true;
}

void SectionedFile::reportError(int type)
{
    emit errorDetected(FileErrorResponse(QString(), type));
}

void SectionedFile::resetLineAccess()
{
    m_reader.reset();
    m_writer.reset();
}
