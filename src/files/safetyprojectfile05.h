#ifndef SAFETYPROJECTFILE05_H
#define SAFETYPROJECTFILE05_H

#include "isafetyprojectfile.h"
#include "sectionedfile.h"

#include <QSharedPointer>
#include <QVector>

class AreaObject;
class AreaTableModel;
class SectionReader;
class SectionWriter;

// The project, FoE and template file (and the head of a measurement log):
// the settings sections in a fixed order, every line scrambled when opened
// so, and for the configuration kinds a CRC trailer. Saves are atomic: the
// previous file stays until close commits the new one.
class SafetyProjectFile05 : public ISafetyProjectFile
{
    Q_OBJECT

public:
    explicit SafetyProjectFile05(int mode = SectionedFile::NoMode, QObject *parent = nullptr);

    void setMode(int mode) override;
    void writeSettings(SafetyData::SafetySensorSettings *settings) override;
    SafetyData::SafetySensorSettings *readSettings() override;
    // The ten settings sections in file order, [FRAM] with the password
    // when withPassword, else empty.
    static void writeSections(SectionWriter &writer,
                              const SafetyData::SafetySensorSettings &settings, bool withPassword);
    // The settings sections into settings, in the order that lets the
    // interlock and muting hardware-input flags decide.
    static void readSections(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
    // Write mode only: the [Areas] section from the list (null entries are
    // left out).
    void writeAreaList(const QVector<QSharedPointer<AreaObject>> &areas);
    // The same section into writer, in any mode.
    void writeAreaList(SectionWriter &writer,
                       const QVector<QSharedPointer<AreaObject>> &areas) const;
    // Write mode only: the [Areas] section from every row of the model, the
    // scanner copy when remoteCopy is true, else the local copy.
    void writeAreas(AreaTableModel *model, bool remoteCopy);
    // Read mode and checked content only, else empty: fills the scanner
    // copies of the area model set beforehand and returns them, row by row.
    QVector<QSharedPointer<AreaObject>> readAreas();
    bool open(const QString &fileName, bool scrambled) override;
    QIODevice *openDevice(const QString &fileName, bool scrambled) override;
    bool isOpen() const override;
    bool close() override;

    // Kept for the owner; the file does not use it.
    void setProductName(const QString &productName) { m_productName = productName; }
    QString productName() const { return m_productName; }

    // Whether [FRAM] carries the scanner password (true by default); a file
    // written without it has an empty [FRAM] line and reads the default.
    void setPasswordWritten(bool written) { m_passwordWritten = written; }
    bool isPasswordWritten() const { return m_passwordWritten; }

    bool isValid() const { return m_file.isValid(); }
    // Drops what was written: the close that follows fails and the previous
    // file stays.
    void cancelWriting() { m_file.cancelWriting(); }
    // Write mode: every section so far was written.
    bool writingOk() const { return m_file.writingOk(); }
    // A recording whose writing failed keeps what was written up to end.
    bool endRecordingAt(qint64 end) { return m_file.endPartialAt(end); }
    // The recording holds a record: kept when it cannot replace its target.
    void markRecordWritten() { m_file.markRecordWritten(); }
    QString keptRecordingName() const { return m_file.keptRecordingName(); }
    // Why the last save failed; no failure after one that succeeded.
    SaveFailure saveFailure() const { return m_file.saveFailure(); }

    // Read mode: where the sections end when other content follows them;
    // nothing from there on is searched. Set after each open.
    void setSectionsEnd(qint64 position);
    // The model readAreas fills (borrowed; the owner keeps it alive).
    void setAreaModel(AreaTableModel *model) { m_areaModel = model; }
    AreaTableModel *areaModel() const { return m_areaModel; }
    // Rows numbered by area number up to the last one read, rows without a
    // line reset (measurement logs); otherwise one row per number read.
    void setSparseAreaRows(bool sparse) { m_sparseAreaRows = sparse; }
    // Zero-based area indexes the [Areas] writer keeps (with the reference
    // area when enabled); empty keeps every area.
    void setAreaFilter(const QVector<int> &filter) { m_areaFilter = filter; }

private:
    void reportWriteError();
    QStringList areaTexts(const QVector<QSharedPointer<AreaObject>> &areas) const;

    SectionedFile m_file;
    AreaTableModel *m_areaModel = nullptr;
    bool m_sparseAreaRows = false;
    QVector<int> m_areaFilter;
    QString m_productName;
    bool m_passwordWritten = true;
};

#endif // SAFETYPROJECTFILE05_H
