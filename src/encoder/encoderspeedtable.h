#pragma once

#include "encoderspeedtabledelegate.h"
#include "encoderspeedtablemodel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>

// The velocity band table of an encoder pattern: shows the bands, spreads
// them out when the band count changes, keeps the editors' limits and reads
// and writes the bands as clipboard text.
class EncoderSpeedTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderSpeedTable(QWidget *parent = nullptr);

    qint32 fromSpeed(int row) const;
    qint32 toSpeed(int row) const;
    // The last row's to velocity, -1 without rows.
    qint32 lastToSpeed() const;
    QList<qint32> fromSpeeds() const;
    QList<qint32> toSpeeds() const;
    QList<int> selectAreas() const;
    int minSpeed() const;
    int maxSpeed() const;

    // One line per band: from, tab, to, tab, area number; each line ends
    // with "\n".
    QString copyText() const;
    // Fills the bands from the lines that hold exactly three fields split by
    // commas, semicolons or tabs. False, changing nothing, when more such
    // lines arrive than there are rows.
    bool pasteText(const QString &text);
    // The lines of text pasteText would use.
    static int usableLineCount(const QString &text);

    EncoderSpeedTableModel *speedModel() const { return m_model; }
    EncoderSpeedTableDelegate *speedDelegate() const { return m_delegate; }

    // At least as wide as every column's heading and content together: the
    // page around it scrolls, the table itself does not, and the area names
    // are read whole.
    QSize minimumSizeHint() const override;

signals:
    // The bands changed through the table, or rows came or went.
    void encoderSpeedChanged();

public slots:
    void setComments(const QStringList &comments);
    void setRowCount(int count);
    void setSpeedRange(int min, int max);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setAreaCount(int count);
    void setFromSpeeds(const QList<qint32> &speeds);
    void setFromSpeed(int row, qint32 speed);
    void setToSpeeds(const QList<qint32> &speeds);
    void setToSpeed(int row, qint32 speed);
    void setSelectAreas(const QList<int> &areas);
    void setFromSpeedMinTopLeft(int min);
    void setToSpeedMin(int row, int min);
    void setToSpeedMax(int row, int max);
    void setToSpeedMaxBottomRight(int max);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    // The width a column's heading and content need.
    int columnNeed(int column) const;
    // Gives each column what it needs and shares the rest alike.
    void spreadColumns();
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onAreaComboChanged(int area);
    void keepToMinimaAtStarts();
    int rows() const;
    // Sets rows 0 .. up to the shorter of the rows and the values.
    template<typename T, typename Setter>
    void setRows(const QList<T> &values, Setter setter);

    int m_rowCountCache = 0;
    QPointer<EncoderSpeedTableModel> m_model;
    QPointer<EncoderSpeedTableDelegate> m_delegate;
};
