#include "createpdf.h"

#include "labeltext.h"
#include "mutinglook.h"
#include "pdfgenerator.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QObject>
#include <QSize>

static void initReportResources()
{
    Q_INIT_RESOURCE(report);
}

namespace {

const QString logoMarkup = QStringLiteral(
    "<div align=\"right\"><img src=\"sensor://logo.png\" class=\"logo\" left=\"0\" "
    "width=\"200\"></div>");
const QString mainTable = QStringLiteral("border=\"1\" class=\"main\"");
const QString logTable = QStringLiteral("<table border=\"2\" class=\"main\">");
const QString centered = QStringLiteral("align=\"center\"");
const QString mutingKey = QStringLiteral("muting");
const QString mutingSampleName = QStringLiteral("area://muting-legend.png");
const QSize legendSampleSize(50, 10);

} // namespace

CreatePDF::CreatePDF(const QString &fileName) : fileName_(fileName), printer_(new PDFGenerator)
{
    CreatePDF::initResources();
    legendColours_.insert(QStringLiteral("protect"), QStringLiteral("#ff0000"));
    legendColours_.insert(mutingKey, QStringLiteral("#ffaaff"));
    legendColours_.insert(QStringLiteral("warning"), QStringLiteral("#ffff00"));
    legendColours_.insert(QStringLiteral("reference"), QStringLiteral("#aaff7f"));
}

CreatePDF::~CreatePDF()
{
    if (printer_)
        printer_->deleteLater();
}

void CreatePDF::initResources()
{
    initReportResources();
}

QString CreatePDF::escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString CreatePDF::numbered(const QString &number, const QString &title)
{
    return escaped(number) + QStringLiteral(". ") + escaped(title);
}

QString CreatePDF::indentedNumbered(const QString &number, const QString &title)
{
    return QStringLiteral("&nbsp;&nbsp;") + numbered(number, title);
}

void CreatePDF::writeTitlePage()
{
    body_ += logoMarkup;
    const QString date = LabelText::labelled(
        QObject::tr("Date"), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    body_ += QStringLiteral("<div align=\"left\"><big>%1</big></div>").arg(escaped(date));
    body_ += QStringLiteral("<div align=\"center\"><span class=\"top\"><br><br></br></br>%1</span>"
                            "</div>")
                 .arg(escaped(model_));
    const QString kind = model_.toUpper() == QLatin1String("TK9-R50P")
                             ? QObject::tr("Safety Laser Scanner")
                             : QObject::tr("Safety Sensor");
    body_ += QStringLiteral("<div align=\"center\"><span class=\"top\">%1</span></div>")
                 .arg(escaped(kind));
    body_ += QStringLiteral("<div align=\"center\"><span class=\"top\">%1</span></div>")
                 .arg(escaped(QObject::tr("Settings Report")));
    body_ += QStringLiteral("<br><br></br></br>");
    const QString version = QStringLiteral("%1 %2 %3")
                                .arg(QCoreApplication::applicationName(), QObject::tr("Version"),
                                     QCoreApplication::applicationVersion());
    body_ += QStringLiteral("<div align=\"center\"><big>%1</big></div>").arg(escaped(version));
}

void CreatePDF::pageBreak()
{
    body_ += QStringLiteral("<p class=\"printLayout\" />") + logoMarkup;
}

void CreatePDF::writeHeading(const QString &anchor, const QString &text)
{
    writeHeadingMarkup(anchor, escaped(text));
}

void CreatePDF::writeHeadingMarkup(const QString &anchor, const QString &markup)
{
    const QString name = escaped(anchor);
    body_ += QStringLiteral("<h3><a name=\"%1\" id=\"%1\">").arg(name) + markup
             + QStringLiteral("</a><br></br></h3>");
}

void CreatePDF::writeSubsectionCaption(const QString &text)
{
    body_ += QStringLiteral("<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;")
             + escaped(text) + QStringLiteral("</span></div>");
}

void CreatePDF::writeSection(const ReportRows &rows, const QString &anchor,
                             const QString &headingMarkup)
{
    if (rows.isEmpty())
        return;
    pageBreak();
    writeHeadingMarkup(anchor, headingMarkup);
    writeTable(rows, 2);
}

void CreatePDF::writeGeneralSection(const ReportRows &rows, const QString &number)
{
    writeSection(rows, QStringLiteral("general"),
                 numbered(number, QObject::tr("General settings")));
}

void CreatePDF::writeInterlockSection(const ReportRows &rows, const QString &number)
{
    writeSection(rows, QStringLiteral("interlock"),
                 indentedNumbered(number, QObject::tr("Interlock")));
}

void CreatePDF::writeMutingSection(const ReportRows &rows, const QString &number)
{
    writeSection(rows, QStringLiteral("muting"), indentedNumbered(number, QObject::tr("Muting")));
}

void CreatePDF::writeAreaSequenceSection(const ReportRows &rows, const QString &number)
{
    writeSection(rows, QStringLiteral("areaSequence"),
                 indentedNumbered(number, QObject::tr("Area sequence")));
}

void CreatePDF::appendContinuationTable(const ReportRows &rows)
{
    if (rows.isEmpty())
        return;
    pageBreak();
    writeTable(rows, 2);
}

void CreatePDF::writeEncoderInputSection(const QString &number)
{
    pageBreak();
    writeHeadingMarkup(QStringLiteral("encoderInput"),
                       indentedNumbered(number, QObject::tr("Encoder input")));
}

void CreatePDF::writeAreasSection(const ReportRows &rows, const QPixmap &reference,
                                  const QString &number)
{
    if (rows.isEmpty())
        return;
    addImage(reference, false);
    writeHeadingMarkup(QStringLiteral("areas"), numbered(number, QObject::tr("Areas")));
    writeTable(rows, 2);
    writeAreaImage(false);
}

void CreatePDF::addImage(const QPixmap &picture, bool areaPicture)
{
    if (areaPicture)
        areaPictures_.append(picture);
    else
        reference_ = picture;
    pageBreak();
}

void CreatePDF::writeAreaImage(bool areaPicture)
{
    body_ += QStringLiteral("<br><br><div align=\"center\">");
    if (areaPicture)
        body_ += QStringLiteral("<img src=\"area://area%1.png\" left=\"625\" width=\"450\">")
                     .arg(areaPictures_.size());
    else
        body_ += QStringLiteral("<img src=\"area://reference.png\" left=\"625\" width=\"450\">");
    body_ += QStringLiteral("</div>");
    writeLegend();
}

void CreatePDF::writeLegend()
{
    body_ += QStringLiteral("<br></br><table border=1 class=\"legend\"><tr>");
    writeLegendCell(QStringLiteral("protect"), QObject::tr("Protection"));
    writeLegendCell(mutingKey, QObject::tr("Muting "));
    writeLegendCell(QStringLiteral("warning"), QObject::tr("Warning"));
    writeLegendCell(QStringLiteral("reference"), QObject::tr("Reference area"));
    body_ += QStringLiteral("</tr></table>");
}

void CreatePDF::writeLegendCell(const QString &key, const QString &text)
{
    // Muting is sampled in the look the area pictures draw it in.
    const QString sample
        = key == mutingKey
              ? QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                    .arg(mutingSampleName)
                    .arg(legendSampleSize.width())
                    .arg(legendSampleSize.height())
              : QStringLiteral("<div style=\"background-color: %1; opacity:0.6;\" width=\"%2\" "
                               "height=\"%3\"></div>")
                    .arg(legendColour(key))
                    .arg(legendSampleSize.width())
                    .arg(legendSampleSize.height());
    body_ += QStringLiteral("<td width=\"5%\">") + sample
             + QStringLiteral("</td><td width=\"20%\" align=\"center\">") + escaped(text)
             + QStringLiteral("</td>");
}

QString CreatePDF::legendColour(const QString &key) const
{
    return legendColours_.value(key);
}

void CreatePDF::writeErrorLogSection(const ReportRows &sincePowerOn,
                                     const ReportRows &beforePowerOn, const QString &caption)
{
    pageBreak();
    writeHeading(QStringLiteral("error"), QStringLiteral("4. ") + QObject::tr("Error logs"));
    writeHeading(QString(), QObject::tr("Recent error is shown at the end of the list."));
    writeSubsectionCaption(QStringLiteral("4-1. ") + QObject::tr("Errors from power on"));
    if (!caption.isEmpty())
        writeHeading(QString(), caption);
    body_ += logTable;
    writeErrorRows(sincePowerOn);
    body_ += QStringLiteral("</table>");
    writeSubsectionCaption(QStringLiteral("4-2. ") + QObject::tr("Errors before power on"));
    body_ += logTable;
    writeErrorRows(beforePowerOn);
    body_ += QStringLiteral("</table>");
}

void CreatePDF::writeDetectionLogSection(int entry, const ReportRows &rows, const QString &caption)
{
    if (rows.isEmpty())
        return;
    pageBreak();
    if (entry == 0) {
        writeHeading(QStringLiteral("detection"),
                     QStringLiteral("5. ") + QObject::tr("Detection logs"));
        if (!caption.isEmpty())
            writeHeading(QString(), caption);
    }
    writeGroupedTable(rows);
}

void CreatePDF::writeNoDetectionLogs(const ReportRows &rows)
{
    if (rows.isEmpty())
        return;
    pageBreak();
    writeHeading(QStringLiteral("detection"),
                 QStringLiteral("5. ") + QObject::tr("Detection logs"));
    writeCenteredTable(rows);
}

QString CreatePDF::cellText(const ReportRow &row, int k)
{
    if (k < 0 || k >= row.cells.size())
        return QString();
    const QString text = std::next(row.cells.cbegin(), k).value();
    return escaped(text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

static QStringList cellTexts(const ReportRow &row)
{
    return row.cells.values();
}

void CreatePDF::writeGroupOpening(const ReportRow &row, int span)
{
    body_ += QStringLiteral("<tr><td colspan=\"%1\"><table border=\"1\" class=\"main\"><tr>"
                            "<th colspan=\"%1\" bgcolor=\"%2\">")
                 .arg(span)
                 .arg(titleColour_)
             + cellText(row, 0) + QStringLiteral("</th></tr>");
}

void CreatePDF::writeHeaderRow(const ReportRow &row, int span, bool groupMode)
{
    body_ += QStringLiteral("<tr>");
    const int n = row.cells.size();
    if (n < 2) {
        body_ += QStringLiteral("<th width=\"100%\" colspan=\"%1\" bgcolor=\"%2\">")
                     .arg(span)
                     .arg(titleColour_)
                 + cellText(row, 0) + QStringLiteral("</th>");
    } else {
        for (int k = 0; k < n; ++k)
            body_ += QStringLiteral("<td width=\"%1%\" bgcolor=\"%2\">")
                         .arg(100 / n)
                         .arg(titleColour_)
                     + cellText(row, k) + QStringLiteral("</td>");
    }
    if (!groupMode)
        body_ += QStringLiteral("</tr>");
}

void CreatePDF::writeTable(const ReportRows &rows, int columns)
{
    const int span = qMax(1, columns);
    openTable(mainTable);
    bool groupMode = false;
    for (const ReportRow &row : rows) {
        if (row.header && row.kind == ReportRow::OpensGroup) {
            writeGroupOpening(row, span);
            groupMode = true;
        } else if (row.header) {
            writeHeaderRow(row, span, groupMode);
        } else {
            writeRow(cellTexts(row), QString());
        }
    }
    if (groupMode)
        body_ += QStringLiteral("</table></td></tr>");
    body_ += QStringLiteral("</table>");
}

void CreatePDF::writeGroupedTable(const ReportRows &rows)
{
    body_ += logTable;
    bool groupMode = false;
    for (const ReportRow &row : rows) {
        if (row.header && row.kind == ReportRow::OpensGroup) {
            writeGroupOpening(row, 2);
            groupMode = true;
        } else if (row.header) {
            writeHeaderRow(row, 2, groupMode);
        } else {
            writeRow(cellTexts(row), QString());
            if (row.kind == ReportRow::ClosesGroup)
                body_ += QStringLiteral("</table></td>");
        }
    }
    if (groupMode)
        body_ += QStringLiteral("</table></td></tr>");
    body_ += QStringLiteral("</table>");
}

void CreatePDF::writeCenteredTable(const ReportRows &rows)
{
    body_ += logTable;
    for (const ReportRow &row : rows) {
        if (row.header)
            body_ += QStringLiteral("<tr bgcolor=\"%1\"><td align=\"center\">").arg(titleColour_)
                     + cellText(row, 0) + QStringLiteral("</td></tr>");
        else
            writeRow(cellTexts(row), centered);
    }
    body_ += QStringLiteral("</table>");
}

void CreatePDF::writeErrorRows(const ReportRows &rows)
{
    for (const ReportRow &row : rows) {
        const int n = row.cells.size();
        if (row.header) {
            body_ += QStringLiteral("<tr bgcolor=\"%1\">").arg(titleColour_);
            if (n >= 3)
                body_ += QStringLiteral("<td width=\"10%\">") + cellText(row, 0)
                         + QStringLiteral("</td><td width=\"45%\" align=\"center\">")
                         + cellText(row, 1)
                         + QStringLiteral("</td><td width=\"45%\" align=\"center\">")
                         + cellText(row, 2) + QStringLiteral("</td>");
            else if (n == 2)
                body_ += QStringLiteral("<td width=\"10%\">") + cellText(row, 0)
                         + QStringLiteral("</td><td width=\"90%\" align=\"center\">")
                         + cellText(row, 1) + QStringLiteral("</td>");
            else if (n == 1)
                body_ += QStringLiteral("<td align=\"center\">") + cellText(row, 0)
                         + QStringLiteral("</td>");
            body_ += QStringLiteral("</tr>");
        } else if (n >= 2) {
            writeRow(cellTexts(row), QString());
        } else if (n == 1) {
            writeRow(cellTexts(row), centered);
        }
    }
}

void CreatePDF::writeRow(const QStringList &cells, const QString &attributes, int totalWidth)
{
    body_ += QStringLiteral("<tr>");
    if (!cells.isEmpty()) {
        const int width = totalWidth / cells.size();
        for (const QString &cell : cells)
            body_ += QStringLiteral("<td width=\"%1%\" %2>").arg(width).arg(attributes)
                     + escaped(cell).replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                     + QStringLiteral("</td>");
    }
    body_ += QStringLiteral("</tr>");
}

void CreatePDF::openTable(const QString &attributes)
{
    body_ += attributes.isEmpty() ? QStringLiteral("<table>")
                                  : QStringLiteral("<table %1>").arg(attributes);
}

QString CreatePDF::htmlHead(const QString &title) const
{
    // The document's language is the interface's: the stylesheet picks the
    // face that draws its characters by it.
    return QStringLiteral(
               "<html lang=\"%2\"><head><title>%1</title><link "
               "href=\"qrc:/pdf/main.css\" rel=\"stylesheet\" type=\"text/css\" /><body>")
        .arg(escaped(title), escaped(QLocale().bcp47Name()));
}

QString CreatePDF::htmlTail() const
{
    return QStringLiteral("</body></html>");
}

QImage CreatePDF::scaleImage(const QImage &image, double factor)
{
    if (image.isNull())
        return image;
    const QSize size(qRound(image.width() * factor), qRound(image.height() * factor));
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QHash<QString, QImage> CreatePDF::registerImages() const
{
    QHash<QString, QImage> images;
    images.insert(QStringLiteral("sensor://logo.png"), logo_.toImage());
    images.insert(mutingSampleName,
                  MutingLook::swatch(legendSampleSize, QColor(legendColour(mutingKey))));
    images.insert(QStringLiteral("area://reference.png"), scaleImage(reference_.toImage(), 0.5));
    for (int n = 0; n < areaPictures_.size(); ++n)
        images.insert(QStringLiteral("area://area%1.png").arg(n + 1),
                      scaleImage(areaPictures_.at(n).toImage(), 0.5));
    return images;
}

void CreatePDF::clearImages()
{
    areaPictures_.clear();
}

SaveFailure CreatePDF::saveFailure() const
{
    return printer_ ? printer_->saveFailure() : SaveFailure(SaveFailure::Other);
}

bool CreatePDF::generate()
{
    if (!printer_)
        return false;
    const QString html = htmlHead(QString()) + body_ + htmlTail();
    printer_->setFilename(fileName_);
    printer_->setImages(registerImages());
    clearImages();
    return printer_->generate(html);
}
