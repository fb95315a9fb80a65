#ifndef MULTILINEDRAWFORM_H
#define MULTILINEDRAWFORM_H

#include <QWidget>

class MultiLineTableModel;
class QGroupBox;
class QPushButton;
class QTableView;

// Typed chain of lines: a table of points in the user's frame; "Set" emits
// one line per segment in the scene. Each opening starts from an empty
// table.
class MultiLineDrawForm : public QWidget
{
    Q_OBJECT
public:
    explicit MultiLineDrawForm(QWidget *parent = nullptr);
    ~MultiLineDrawForm() override;

    MultiLineTableModel *model() const { return m_model; }

signals:
    void lineReady(QPointF start, QPointF end);

public slots:
    void okButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QGroupBox *m_group = nullptr;
    QTableView *m_tableView = nullptr;
    QPushButton *m_okButton = nullptr;
    MultiLineTableModel *m_model = nullptr;
};

#endif // MULTILINEDRAWFORM_H
