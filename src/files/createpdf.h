#pragma once

#include "reportrow.h"
#include "savefailure.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class PDFGenerator;

// Builds the settings report as one HTML document and has it printed to a
// PDF file. Every text handed in (cells, captions, the model) is escaped
// before it joins the markup; a line break inside a cell text becomes <br>.
class CreatePDF
{
public:
    explicit CreatePDF(const QString &fileName);
    virtual ~CreatePDF();
    CreatePDF(const CreatePDF &) = delete;
    CreatePDF &operator=(const CreatePDF &) = delete;

    void setModel(const QString &model) { model_ = model; }
    void setLogo(const QPixmap &logo) { logo_ = logo; }

    void writeTitlePage();
    void pageBreak();
    void writeHeading(const QString &anchor, const QString &text);
    void writeSubsectionCaption(const QString &text);

    void writeGeneralSection(const ReportRows &rows, const QString &number);
    void writeInterlockSection(const ReportRows &rows, const QString &number);
    void writeMutingSection(const ReportRows &rows, const QString &number);
    void writeAreaSequenceSection(const ReportRows &rows, const QString &number);
    void appendContinuationTable(const ReportRows &rows);
    void writeEncoderInputSection(const QString &number);
    void writeAreasSection(const ReportRows &rows, const QPixmap &reference, const QString &number);

    void addImage(const QPixmap &picture, bool areaPicture);
    void writeAreaImage(bool areaPicture);
    void writeLegend();

    void writeErrorLogSection(const ReportRows &sincePowerOn, const ReportRows &beforePowerOn,
                              const QString &caption);
    void writeDetectionLogSection(int entry, const ReportRows &rows, const QString &caption);
    void writeNoDetectionLogs(const ReportRows &rows);

    void writeTable(const ReportRows &rows, int columns);
    void writeGroupedTable(const ReportRows &rows);
    void writeCenteredTable(const ReportRows &rows);
    void writeErrorRows(const ReportRows &rows);
    void writeRow(const QStringList &cells, const QString &attributes, int totalWidth = 100);
    void openTable(const QString &attributes);

    // Makes the stylesheet and the logo available as resources.
    static void initResources();

    // Prints the document; true only when the PDF was written.
    bool generate();
    // Why the last generate could not save the PDF.
    SaveFailure saveFailure() const;

    QString body() const { return body_; }
    QString htmlHead(const QString &title) const;
    QString htmlTail() const;
    QHash<QString, QImage> registerImages() const;
    static QImage scaleImage(const QImage &image, double factor);
    QString legendColour(const QString &key) const;
    static QString cellText(const ReportRow &row, int k);
    static QString escaped(const QString &text);

private:
    void writeHeadingMarkup(const QString &anchor, const QString &markup);
    void writeSection(const ReportRows &rows, const QString &anchor, const QString &headingMarkup);
    void writeHeaderRow(const ReportRow &row, int span, bool groupMode);
    void writeGroupOpening(const ReportRow &row, int span);
    void writeLegendCell(const QString &key, const QString &text);
    void clearImages();
    static QString numbered(const QString &number, const QString &title);
    static QString indentedNumbered(const QString &number, const QString &title);

    QString fileName_;
    QString body_;
    QString titleColour_ = QStringLiteral("#cccccc");
    QString model_;
    QVector<QPixmap> areaPictures_;
    QPixmap logo_;
    QPixmap reference_;
    QHash<QString, QString> legendColours_;
    QPointer<PDFGenerator> printer_;
};
