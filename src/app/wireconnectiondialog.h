#ifndef WIRECONNECTIONDIALOG_H
#define WIRECONNECTIONDIALOG_H

#include <QDialog>
#include <QStringList>

class QPrinter;
class SaveFailure;
class QPrintPreviewDialog;
class QPushButton;
class QTableWidget;

// The scanner's I/O cable as a table of its twelve pins (pin, signal,
// function), with a print preview and a PDF of the same table (the wiring
// sheet). Both are built from the rows, never from the cells on screen.
class WireConnectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WireConnectionDialog(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QStringList rows() const { return m_rows; }
    QString document() const { return m_document; }

    // The twelve rows "pin: signal: function" in the current language.
    static QStringList wireRows();
    // The table of the rows as HTML, every inserted text escaped.
    static QString wireDocument(const QStringList &rows);
    // Draws the document onto the printer at 14 points.
    static void renderDocument(const QString &html, QPrinter *printer);
    // Puts translated tool tips on the preview's own buttons, by position,
    // when its first tool bar has the 22 actions they belong to.
    static void setPreviewToolTips(QPrintPreviewDialog *preview);

    // Writes the wiring sheet to the file; false leaves an existing file
    // as it was, and failure (where given) tells why.
    bool writePdf(const QString &fileName, SaveFailure *failure = nullptr);

private slots:
    void onPrintButtonClicked();
    void onPrintPreviewButtonClicked();
    void onPaintReady(QPrinter *printer);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillTable();

    QTableWidget *m_table;
    QPushButton *m_printPreviewButton;
    QPushButton *m_printButton;
    QPushButton *m_closeButton;
    QStringList m_rows;
    QString m_document;
};

#endif // WIRECONNECTIONDIALOG_H
