#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

class QLabel;
class QToolButton;

// The application's name, organisation, version, revision and build date
// beside a picture of the scanner. Built once by its owner, shown and
// hidden any number of times.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *BuildDate = "2021-06-03";

    explicit AboutDialog(QWidget *parent = nullptr);

    QLabel *aboutLabel() const { return m_aboutLabel; }

    // The three lines of the label, each ended by a line break.
    static QString aboutText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_sensorIcon;
    QLabel *m_aboutLabel;
    QToolButton *m_closeButton;
};

#endif // ABOUTDIALOG_H
