/*
 * Turns the collected report inputs into a PDF: generate creates the CreatePDF, writeDocument
 * feeds it section by section, and the document then renders itself. The table contents come from
 * virtual builders, most of which return empty rows here, so a derived layer overrides those it
 * can fill. The builders read the stored members while the document is being written, so the
 * setters have to run before generate. Static helpers turn single values into cell texts and
 * append rows to a table.
 */
#include "safetyprojectreport.h"

#include "areasequencedestination.h"
#include "createpdf.h"
#include "encoderinputsetting.h"
#include "labeltext.h"
#include "safetysensorsettings.h"
#include "udpcommunicationsetting.h"
#include "valuehelpers.h"

#include <QCoreApplication>

// The default settings set is a QObject child of the report and is deleted along with it.
SafetyProjectReport::SafetyProjectReport(QObject *parent)
    : ISafetyProjectReport(parent), ownSettings_(new SafetyData::SafetySensorSettings(this))
{
    CreatePDF::initResources();
}

// Converts the area objects first, so areas_ holds the same form whether it is filled here or
// through setReportAreas.
void SafetyProjectReport::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    setReportAreas(ReportArea::fromAreas(areas));
}

// The settings are borrowed: no ownership is taken, and the QPointer turns null by itself when the
// object is destroyed.
void SafetyProjectReport::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    settings_ = settings;
}

// Falls back to the report's own set when nothing was given, null was given, or the given object
// has been destroyed meanwhile. Callers such as writeDocument therefore use the result without a
// null check.
SafetyData::SafetySensorSettings *SafetyProjectReport::sensorSettings() const
{
    return settings_ ? settings_.data() : ownSettings_;
}

bool SafetyProjectReport::generate(const QString &fileName)
{
    CreatePDF document(fileName);
    writeDocument(document);
    const bool generated = document.generate();
    // A success stores an empty failure, so the reason for an earlier failed run does not linger.
    saveFailure_ = generated ? SaveFailure() : document.saveFailure();
    return generated;
}

void SafetyProjectReport::writeDocument(CreatePDF &document) const
{
    document.setModel(productName_);
    document.setLogo(logo_);
    document.writeTitlePage();

    document.writeGeneralSection(productInformationTable(), QStringLiteral("1"));

    document.writeInterlockSection(interlockTable(0), QStringLiteral("2-1"));
    // The continuation has to follow its own section directly, before the muting section starts a
    // new one.
    if (hasSecondInterlockTable())
        document.appendContinuationTable(interlockTable(1));
    document.writeMutingSection(mutingTable(0), QStringLiteral("2-2"));
    if (hasSecondMutingTable())
        document.appendContinuationTable(mutingTable(1));
    document.writeAreaSequenceSection(areaSequenceTable(), QStringLiteral("2-3"));

    document.writeEncoderInputSection(QStringLiteral("2-4"));
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    // The encoder pointer can be null here, so an overriding builder has to cope with that; the
    // pattern pages below are reached only with an enabled encoder.
    document.writeTable(encoderInputTable(encoder), 2);
    if (encoder && encoder->enabled()) {
        const QVector<EncoderPatternSetting> patterns = encoder->patterns();
        for (int i = 0; i < patterns.size(); ++i) {
            const EncoderPatternSetting &pattern = patterns.at(i);
            document.pageBreak();
            document.writeTable(patternTable(i, pattern.type()), 2);
            // A pattern of type 0 gets just the table naming its type; the others also get a speed
            // table, whose last argument differs for StaticInput.
            if (pattern.type() > 0)
                document.writeTable(patternSpeedTable(pattern),
                                    pattern.type() == StaticInput ? 2 : 3);
        }
    }

    // Kept in a variable because the loop below also needs to know whether the reference table was
    // empty.
    const ReportRows reference = referenceAreaTable();
    document.writeAreasSection(reference, referenceImage_, QStringLiteral("3"));
    // The number of images, not the number of areas in areas_, decides how many area tables are
    // written; the index passed to areaTable is that of the image.
    for (int i = 0; i < areaImages_.size(); ++i) {
        document.addImage(areaImages_.at(i), true);
        // Without a reference table, chapter 3 gets its heading here, once, together with the
        // first area image.
        if (i == 0 && reference.isEmpty())
            document.writeHeading(QStringLiteral("areas"),
                                  QStringLiteral("3. ") + QObject::tr("Areas"));
        document.writeTable(areaTable(i), 2);
        document.writeAreaImage(true);
    }

    // With project data only, the document ends after the areas and both log chapters are left
    // out.
    if (!projectDataOnly_) {
        document.writeErrorLogSection(errorLogTable(), errorsBeforePowerOnTable(),
                                      errorLogCaption());
        // An empty log list still produces a section that says so, rather than dropping the
        // chapter.
        if (detectionLogs_.isEmpty()) {
            document.writeNoDetectionLogs(noDetectionLogsTable());
        } else {
            for (int i = 0; i < detectionLogs_.size(); ++i)
                document.writeDetectionLogSection(i, detectionLogTable(i), detectionLogCaption());
        }
    }
}

// The base versions from here to speedRows are neutral defaults: empty rows, empty captions, false
// or 0. A layer that overrides none of them still yields a complete walk through writeDocument,
// just with empty tables.
ReportRows SafetyProjectReport::detectionLogTable(int) const
{
    return {};
}

ReportRows SafetyProjectReport::errorLogTable() const
{
    return {};
}

QString SafetyProjectReport::errorLogCaption() const
{
    return QString();
}

QString SafetyProjectReport::detectionLogCaption() const
{
    return QString();
}

ReportRows SafetyProjectReport::productInformationTable() const
{
    return {};
}

ReportRows SafetyProjectReport::interlockTable(int) const
{
    return {};
}

// While this is false, writeDocument does not ask interlockTable for index 1; a layer that
// supplies a second table has to override both.
bool SafetyProjectReport::hasSecondInterlockTable() const
{
    return false;
}

ReportRows SafetyProjectReport::referenceMonitorTable() const
{
    return {};
}

ReportRows SafetyProjectReport::mutingTable(int) const
{
    return {};
}

bool SafetyProjectReport::hasSecondMutingTable() const
{
    return false;
}

ReportRows SafetyProjectReport::areaSequenceTable() const
{
    return {};
}

ReportRows SafetyProjectReport::areaTable(int) const
{
    return {};
}

ReportRows SafetyProjectReport::areaListTable() const
{
    return {};
}

ReportRows SafetyProjectReport::encoderInputTable(const EncoderInputSetting *) const
{
    return {};
}

ReportRows SafetyProjectReport::patternSpeedTable(const EncoderPatternSetting &) const
{
    return {};
}

ReportRows SafetyProjectReport::patternSelectionTable() const
{
    return {};
}

int SafetyProjectReport::patternCount() const
{
    return 0;
}

// Empty rows here also make writeDocument write the areas heading itself.
ReportRows SafetyProjectReport::referenceAreaTable() const
{
    return {};
}

ReportRows SafetyProjectReport::speedRows() const
{
    return {};
}

void SafetyProjectReport::addTitleRow(const QString &text, ReportRows &rows, int header, int kind)
{
    addCellsRow({text}, rows, header, kind);
}

void SafetyProjectReport::addRow(const QString &label, const QString &value, ReportRows &rows,
                                 int header, int kind)
{
    addCellsRow({label, value}, rows, header, kind);
}

// Cells are stored under their column index from 0, so the cells "No." and "Details" land in
// columns 0 and 1. Only the header value 1 marks a header row; any other number gives a plain one.
void SafetyProjectReport::addCellsRow(const QStringList &cells, ReportRows &rows, int header,
                                      int kind)
{
    ReportRow row;
    for (int k = 0; k < cells.size(); ++k)
        row.cells.insert(k, cells.at(k));
    row.header = header == 1;
    row.kind = kind;
    rows.append(row);
}

// A missing setting reads the same as a disabled one, and any mode other than 0 is shown as target
// mode.
QString SafetyProjectReport::udpModeText(const UdpCommunicationSetting *udp)
{
    if (!udp || !udp->enabled())
        return QObject::tr("Deactivate");
    return udp->communicationMode() == 0 ? QObject::tr("On request") : QObject::tr("Target mode");
}

QString SafetyProjectReport::udpDataTypeText(int type)
{
    // The reply's code in the language's brackets, as the page's choices.
    switch (type) {
    case 0:
        return LabelText::aside(QObject::tr("Status only"), QStringLiteral("XR00"));
    case 1:
        return LabelText::aside(
            QStringLiteral("%1 + %2").arg(QObject::tr("Status"), QObject::tr("Distance")),
            QStringLiteral("AR02"));
    case 2:
        return LabelText::aside(
            QStringLiteral("%1 + %2 + %3")
                .arg(QObject::tr("Status"), QObject::tr("Distance"), QObject::tr("Intensity")),
            QStringLiteral("AR04"));
    case 3:
        return LabelText::aside(
            QStringLiteral("%1 + %2").arg(QObject::tr("Status"), QObject::tr("Full step distance")),
            QStringLiteral("AR07"));
    // An unknown type gives an empty cell instead of a wrong name.
    default:
        return QString();
    }
}

QString SafetyProjectReport::destinationText(const AreaSequenceDestination &rule)
{
    const QVector<int> destination = rule.destination();
    return numbersToRangeText(QList<int>(destination.cbegin(), destination.cend()), 1);
}

QString SafetyProjectReport::onOffText(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// The limit itself still prints: 20000 gives "20000" and 20001 gives "--". A set flag gives the
// dashes whatever the value.
QString SafetyProjectReport::rangeOrDashText(qint64 value, bool flag)
{
    return value > 20000 || flag ? QStringLiteral("--") : QString::number(value);
}

// Has three outcomes: no rows at all gives an empty table, a first row without details gives the
// "No Errors" table, and anything else gives a numbered list.
ReportRows SafetyProjectReport::errorsBeforePowerOnTable() const
{
    ReportRows rows;
    if (flashErrors_.rows().isEmpty())
        return rows;
    const QString details = QCoreApplication::translate("SafetyProjectReport", "Details");
    // Only the first row is examined; its empty details stand for an error list without entries.
    if (flashErrors_.rows().first().details.isEmpty()) {
        addTitleRow(details, rows, 1);
        addTitleRow(QCoreApplication::translate("SafetyProjectReport", "No Errors"), rows, 0);
        return rows;
    }
    addRow(QCoreApplication::translate("SafetyProjectReport", "No."), details, rows, 1);
    for (const SafetyErrorRow &entry : flashErrors_.rows())
        addRow(entry.number, entry.details, rows);
    return rows;
}

ReportRows SafetyProjectReport::noDetectionLogsTable() const
{
    ReportRows rows;
    addTitleRow(QCoreApplication::translate("SafetyProjectReport", "Details"), rows, 1);
    // The kind marks this last row as the end of its group.
    addTitleRow(QCoreApplication::translate("SafetyProjectReport", "No detection logs"), rows, 0,
                ReportRow::ClosesGroup);
    return rows;
}

// The pattern index counts from 0 but is shown from 1, so index 0 is titled "Pattern 1".
ReportRows SafetyProjectReport::patternTable(int pattern, int useType) const
{
    ReportRows rows;
    addTitleRow(
        QStringLiteral("%1 %2").arg(QCoreApplication::translate("SafetyProjectReport", "Pattern"),
                                    QString::number(pattern + 1)),
        rows, 1);
    // The range is tested before the cast, so a number outside the enumeration leaves the cell
    // empty. A new use type beyond EncoderInput needs this bound moved.
    const bool known = useType >= NotUsed && useType <= EncoderInput;
    addRow(QCoreApplication::translate("SafetyProjectReport", "Type"),
           known ? useTypeText(static_cast<UseType>(useType)) : QString(), rows);
    return rows;
}
