#ifndef SERIALNUMBERWIDGET_H
#define SERIALNUMBERWIDGET_H

#include <QWidget>

class QLabel;
class QLineEdit;

// The editor of a serial-number cell: a prefix label and a line edit.
class SerialNumberWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SerialNumberWidget(QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *lineEdit() const { return m_edit; }
    bool isLabelVisible() const;

signals:
    void textEdited(QString text);
    void textChanged(QString text);

public slots:
    void setText(const QString &text);
    void setMaxLength(int length);
    void setLabelVisible(bool visible);

private:
    QLabel *m_label;
    QLineEdit *m_edit;
};

#endif // SERIALNUMBERWIDGET_H
