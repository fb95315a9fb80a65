/*
 * Shows the pin table in a dialog and sends the same rows to a print preview or a PDF file.
 * retranslate is the centre: it builds the rows in the current language, derives the HTML document
 * from them and fills the table, both at construction and on each language change. Preview and PDF
 * output then start from the stored document and share renderDocument, so the two differ in the
 * printer and not in the content.
 */
#include "wireconnectiondialog.h"

#include "pdffilewriter.h"
#include "prompts.h"
#include "savefailure.h"
#include "savefilename.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Both wireDocument and fillTable split rows here, so a row needs exactly two separators: "1: +24V
// DC: Power" gives "1", "+24V DC" and "Power". A colon without a following space does not split.
const QString separator = QStringLiteral(": ");

} // namespace

WireConnectionDialog::WireConnectionDialog(QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(this)), m_printPreviewButton(new QPushButton(this)),
      m_printButton(new QPushButton(this)), m_closeButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("WireConnectionDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(451, 384);

    m_table->setObjectName(QStringLiteral("wireConnectionTable"));
    // The columns must exist before retranslate sets the header labels, because labels beyond the
    // column count are dropped.
    m_table->setColumnCount(3);
    m_table->horizontalHeader()->setCascadingSectionResizes(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setColumnWidth(0, 90);
    m_table->setColumnWidth(1, 200);
    m_printPreviewButton->setObjectName(QStringLiteral("printPreviewButton"));
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *buttons = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(5);
    buttonRow->setContentsMargins(5, 5, 5, 5);
    buttonRow->addWidget(m_printPreviewButton);
    buttonRow->addWidget(m_printButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_table);
    layout->addWidget(buttons);

    // The widgets have no texts and the table no rows until this call, which also prepares the
    // document that both print buttons use.
    retranslate();
    connect(m_printButton, &QPushButton::clicked, this,
            &WireConnectionDialog::onPrintButtonClicked);
    connect(m_printPreviewButton, &QPushButton::clicked, this,
            &WireConnectionDialog::onPrintPreviewButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

// The words are translated on every call, so the result follows the installed translator. Pin
// numbers and signal names stay the same in all languages.
QStringList WireConnectionDialog::wireRows()
{
    const QString power = tr("Power");
    const QString input = tr("Input");
    const QString output = tr("Output");
    return {QStringLiteral("1: +24V DC: ") + power,
            QStringLiteral("2: 0V DC: ") + power,
            QStringLiteral("3: P1_MUT_IN1/ENC1_A: ") + input,
            QStringLiteral("4: P1_MUT_IN2/ENC1_B: ") + input,
            QStringLiteral("5: P2_MUT_IN1/ENC2_A: ") + input,
            QStringLiteral("6: P2_MUT_IN2/ENC2_B: ") + input,
            QStringLiteral("7: RESET1: ") + input,
            QStringLiteral("8: RESET2: ") + input,
            QStringLiteral("9: OVERRIDE1: ") + input,
            QStringLiteral("10: OVERRIDE2: ") + input,
            QStringLiteral("11: RES_REQ1/MUT_OUT1/AUX_OUT1: ") + output,
            QStringLiteral("12: RES_REQ2/MUT_OUT2/AUX_OUT2: ") + output};
}

QString WireConnectionDialog::wireDocument(const QStringList &rows)
{
    QString html;
    html.append(QStringLiteral("<table border=3 width=\"100%\" align=center><tr "
                               "bgcolor=\"lightgray\"><th>"));
    // The second argument only tells translators which "No" is meant; it is not shown.
    html.append(tr("No", "pin number").toHtmlEscaped());
    html.append(QStringLiteral("</th><th>"));
    html.append(tr("Signal").toHtmlEscaped());
    html.append(QStringLiteral("</th><th>"));
    html.append(tr("Function").toHtmlEscaped());
    html.append(QStringLiteral("</th></tr>"));
    for (const QString &row : rows) {
        const QStringList parts = row.split(separator);
        html.append(QStringLiteral("<tr>"));
        for (int column = 0; column < 3; ++column) {
            html.append(QStringLiteral("<td valign=middle>&nbsp;"));
            // value() gives an empty string for a missing part, so a short row still produces
            // three cells and the columns stay aligned.
            html.append(parts.value(column).toHtmlEscaped());
            html.append(QStringLiteral("</td>"));
        }
        html.append(QStringLiteral("</tr>"));
    }
    // The table is left open: the rich-text reader closes it.
    return html;
}

void WireConnectionDialog::renderDocument(const QString &html, QPrinter *printer)
{
    QTextDocument document;
    document.setHtml(html);
    QFont font = QApplication::font();
    font.setPointSize(14);
    // The default font applies to text for which the HTML sets no font of its own, and
    // wireDocument sets none, so the 14 points reach the whole table.
    document.setDefaultFont(font);
    document.print(printer);
}

void WireConnectionDialog::setPreviewToolTips(QPrintPreviewDialog *preview)
{
    const QList<QToolBar *> toolBars = preview->findChildren<QToolBar *>();
    if (toolBars.isEmpty())
        return;
    const QList<QAction *> actions = toolBars.first()->actions();
    // The highest position used below is 21, so a shorter list would be read past its end. In that
    // case no tool tip is changed at all.
    if (actions.size() < 22)
        return;
    // The positions count every action of the tool bar, including those given no tool tip here,
    // such as 2, 3 and 6. They depend on the order in which Qt builds the bar.
    const QList<QPair<int, QString>> tips = {
        {0, tr("Fit width")},
        {1, tr("Fit page")},
        {4, tr("Zoom out")},
        {5, tr("Zoom in")},
        {7, tr("Portrait")},
        {8, tr("Landscape")},
        {10, tr("First page")},
        {11, tr("Previous page")},
        {13, tr("Next page")},
        {14, tr("Last page")},
        {16, tr("Show single page")},
        {17, tr("Show facing pages")},
        {18, tr("Show overview of all pages")},
        {20, tr("Page setup")},
        {21, tr("Print")},
    };
    for (const auto &tip : tips)
        actions.at(tip.first)->setToolTip(tip.second);
}

void WireConnectionDialog::onPrintButtonClicked()
{
    const QString proposal
        = QDir::currentPath() + QLatin1Char('/') + tr("Wire connection") + QStringLiteral(".pdf");
    const QString fileName = SaveFileName::ask(this, tr("Save wire connection diagram"), proposal,
                                               tr("PDF File (*.pdf)"), QStringLiteral("pdf"));
    // An empty name ends the command before the current folder is touched.
    if (fileName.isEmpty())
        return;
    // The current folder changes for the whole process and before the write, so the next proposal
    // starts in the chosen folder even if this write fails.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    SaveFailure failure;
    if (!writePdf(fileName, &failure))
        prompts().warning(this, QCoreApplication::applicationName(), failure.message(fileName));
}

bool WireConnectionDialog::writePdf(const QString &fileName, SaveFailure *failure)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString html = m_document;
    // The callback holds html by reference, so it may run only until writePdf returns.
    // renderDocument is static, which is why the dialog itself need not be captured.
    return PdfFileWriter::write(
        printer, fileName, [&html](QPrinter &target) { renderDocument(html, &target); }, nullptr,
        failure);
}

void WireConnectionDialog::onPrintPreviewButtonClicked()
{
    // The preview keeps a pointer to this printer. Declared first, the printer is destroyed last
    // and outlives the preview.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // Connected before exec, because the preview requests its pages while it is being shown.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            &WireConnectionDialog::onPaintReady);
    preview.setWindowFlags(preview.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    preview.setWindowTitle(tr("Print preview"));
    // The tool bar is already there once the preview is constructed, so its actions can be found
    // before the dialog opens.
    setPreviewToolTips(&preview);
    preview.exec();
}

// The preview can ask again, for instance after a change of page setup, so each call draws the
// complete document anew.
void WireConnectionDialog::onPaintReady(QPrinter *printer)
{
    printer->setDocName(tr("Wire connection"));
    renderDocument(m_document, printer);
}

void WireConnectionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void WireConnectionDialog::retranslate()
{
    setWindowTitle(tr("Wire connection"));
    m_table->setHorizontalHeaderLabels({tr("No", "pin number"), tr("Signal"), tr("Function")});
    m_printPreviewButton->setText(tr("Print preview"));
    m_printButton->setText(tr("Output PDF"));
    m_closeButton->setText(tr("Close"));
    // The order matters from here: the document and the cells are both derived from m_rows, and
    // the table needs its row count before fillTable places items in it.
    m_rows = wireRows();
    m_table->setRowCount(m_rows.size());
    m_document = wireDocument(m_rows);
    fillTable();
}

void WireConnectionDialog::fillTable()
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const QStringList parts = m_rows.at(row).split(separator);
        // The table owns the items and deletes the one a new item replaces, so refilling after a
        // language change leaks nothing.
        for (int column = 0; column < parts.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(parts.at(column)));
    }
}
