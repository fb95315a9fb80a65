/*
 * Moves a settings set and a list of areas between memory and the sections of one file. Calls that
 * are not handed a writer or reader use the one of m_file, so the file has to be open in the
 * matching mode; otherwise they signal and return without touching it. Settings pass through the
 * section helpers in a fixed order, while areas travel as texts, filtered on writing and loaded
 * into the area model on reading.
 */
#include "safetyprojectfile05.h"

#include "areaobject.h"
#include "areassection.h"
#include "areatablemodel.h"
#include "encodersections.h"
#include "generalsections.h"
#include "protectionsections.h"
#include "safetysensorsettings.h"
#include "sectionreader.h"
#include "sectionwriter.h"

using SafetyData::SafetySensorSettings;

SafetyProjectFile05::SafetyProjectFile05(int mode, QObject *parent)
    : ISafetyProjectFile(parent), m_file(mode)
{
    FileErrorResponse::registerMetaType();
    // Signal to signal: errors raised inside m_file, and those sent through reportWriteError,
    // reach the listeners of this object by this link.
    connect(&m_file, &SectionedFile::errorDetected, this, &ISafetyProjectFile::onErrorDetected);
}

void SafetyProjectFile05::setMode(int mode)
{
    m_file.setMode(mode);
}

void SafetyProjectFile05::writeSettings(SafetySensorSettings *settings)
{
    if (m_file.mode() != SectionedFile::WriteMode || !settings) {
        emit onNotValidMode();
        return;
    }
    SectionWriter *writer = m_file.writer();
    if (!writer) {
        // Reported once for the sections and once for the operation.
        reportWriteError();
        reportWriteError();
        return;
    }
    writeSections(*writer, *settings, m_passwordWritten);
}

// Takes all it needs from its arguments, so the same sections can go to any writer, such as one
// over a memory buffer that measures their size. The password choice concerns writeFram alone.
void SafetyProjectFile05::writeSections(SectionWriter &writer, const SafetySensorSettings &settings,
                                        bool withPassword)
{
    GeneralSections::writeGeneral(writer, settings);
    GeneralSections::writeSensing(writer, settings);
    GeneralSections::writeNanoSegDisplay(writer, settings);
    GeneralSections::writeUdpCommunication(writer, settings);
    ProtectionSections::writeInterlock(writer, settings);
    ProtectionSections::writeMuting(writer, settings);
    GeneralSections::writeReferenceMonitor(writer, settings);
    EncoderSections::writeEncoderInput(writer, settings);
    EncoderSections::writeAreaSequence(writer, settings);
    GeneralSections::writeFram(writer, settings, withPassword);
}

SafetySensorSettings *SafetyProjectFile05::readSettings()
{
    SectionReader *reader = m_file.reader();
    if (!reader || !m_file.isValid()) {
        emit onNotValidMode();
        return nullptr;
    }
    // The set is given this object's parent, not this object, so it does not depend on the project
    // file's lifetime; inside a measurement log that parent is the log.
    auto *settings = new SafetySensorSettings(parent());
    readSections(*reader, settings);
    return settings;
}

void SafetyProjectFile05::readSections(SectionReader &reader, SafetySensorSettings *settings)
{
    // The interlock and muting readers come after the sensing reader: their
    // hardware-input flags decide.
    GeneralSections::readGeneral(reader, settings);
    GeneralSections::readSensing(reader, settings);
    GeneralSections::readNanoSegDisplay(reader, settings);
    GeneralSections::readUdpCommunication(reader, settings);
    ProtectionSections::readInterlock(reader, settings);
    ProtectionSections::readMuting(reader, settings);
    GeneralSections::readReferenceMonitor(reader, settings);
    EncoderSections::readEncoderInput(reader, settings);
    GeneralSections::readAuxiliary(reader, settings);
    EncoderSections::readAreaSequence(reader, settings);
}

void SafetyProjectFile05::writeAreaList(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (m_file.mode() != SectionedFile::WriteMode) {
        emit onNotValidMode();
        return;
    }
    SectionWriter *writer = m_file.writer();
    if (!writer) {
        reportWriteError();
        reportWriteError();
        return;
    }
    writeAreaList(*writer, areas);
}

void SafetyProjectFile05::writeAreaList(SectionWriter &writer,
                                        const QVector<QSharedPointer<AreaObject>> &areas) const
{
    AreasSection::write(writer, areaTexts(areas));
}

void SafetyProjectFile05::writeAreas(AreaTableModel *model, bool remoteCopy)
{
    if (m_file.mode() != SectionedFile::WriteMode) {
        emit onNotValidMode();
        return;
    }
    // The model is remembered, so a later readAreas fills this one; a null model clears it and
    // passes on an empty list.
    m_areaModel = model;
    QVector<QSharedPointer<AreaObject>> areas;
    const int rows = model ? model->rowCount(QModelIndex()) : 0;
    for (int row = 0; row < rows; ++row)
        areas.append(remoteCopy ? model->remoteArea(row) : model->localArea(row));
    writeAreaList(areas);
}

QVector<QSharedPointer<AreaObject>> SafetyProjectFile05::readAreas()
{
    SectionReader *reader = m_file.reader();
    if (!reader || !m_file.isValid()) {
        emit onNotValidMode();
        return {};
    }
    const AreasSection::Reading reading = AreasSection::read(*reader);
    // Damage is reported but does not end the read: if the section was found, its rows still go to
    // the model.
    if (reading.damaged)
        m_file.reportError(FileErrorResponse::ReadError);
    QVector<QSharedPointer<AreaObject>> areas;
    if (!reading.found || !m_areaModel)
        return areas;
    const QVector<AreasSection::Row> rows = AreasSection::rows(reading, m_sparseAreaRows);
    // The model takes the row count of the section before any row is addressed below.
    m_areaModel->setItemCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).reset)
            m_areaModel->deleteRemoteArea(row);
        else
            m_areaModel->loadRemoteAreaContent(row, rows.at(row).text);
        // Reset rows are appended too, which keeps list index and model row the same.
        areas.append(m_areaModel->remoteArea(row));
    }
    return areas;
}

QStringList SafetyProjectFile05::areaTexts(const QVector<QSharedPointer<AreaObject>> &areas) const
{
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        // Area ids count from 1 and the filter from 0: a filter of 0 and 2 keeps the areas with
        // ids 1 and 3. An enabled reference area is kept whatever the filter holds, and an empty
        // filter leaves nothing out.
        const bool kept = m_areaFilter.isEmpty() || (area->isReferenceArea() && area->isEnabled())
                          || m_areaFilter.contains(area->id() - 1);
        if (kept)
            texts.append(area->content());
    }
    return texts;
}

bool SafetyProjectFile05::open(const QString &fileName, bool scrambled)
{
    return m_file.open(fileName, scrambled);
}

QIODevice *SafetyProjectFile05::openDevice(const QString &fileName, bool scrambled)
{
    return open(fileName, scrambled) ? m_file.device() : nullptr;
}

bool SafetyProjectFile05::isOpen() const
{
    return m_file.isOpen();
}

bool SafetyProjectFile05::close()
{
    return m_file.close();
}

void SafetyProjectFile05::setSectionsEnd(qint64 position)
{
    // Without a reader the limit is dropped, not kept for a later open, so it has to be set after
    // the file is opened for reading.
    if (SectionReader *reader = m_file.reader())
        reader->setEnd(position);
}

void SafetyProjectFile05::reportWriteError()
{
    m_file.reportError(FileErrorResponse::WriteError);
}
