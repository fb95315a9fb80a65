#ifndef SAFETYPROJECTFILE05_H
#define SAFETYPROJECTFILE05_H

#include "isafetyprojectfile.h"
#include "sectionedfile.h"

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

    // Read mode: where the sections end when other content follows them;
    // nothing from there on is searched. Set after each open.
    void setSectionsEnd(qint64 position);

private:
    void reportWriteError();

    SectionedFile m_file;
    QString m_productName;
    bool m_passwordWritten = true;
};

#endif // SAFETYPROJECTFILE05_H
