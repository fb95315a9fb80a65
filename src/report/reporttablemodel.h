#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPair>
#include <QVector>

// A read-only two-column table of names and values for the report pages.
class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY titleColorChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)

public:
    explicit ReportTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Empty rows; false for a count below 1 or a row outside 0 .. row count.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    QColor titleColor() const { return m_titleColor; }
    // The name column's width in blanks as a page asked for it. The model
    // gives no size hint: the view measures the names in the font it draws
    // them in (a blank of a named face is as wide as the face the system's
    // locale resolves the name to).
    int maxWidth() const { return m_maxWidth; }
    // Empty outside the rows.
    QString key(int row) const;
    QString value(int row) const;
    bool isRowDisabled(int row) const;

signals:
    void titleColorChanged(const QColor &titleColor);
    void maxWidthChanged(int maxWidth);

public slots:
    void setRowCount(int count);
    void updateTitle(int row, const QString &key);
    void updateValue(int row, const QString &value);
    void update(int row, const QString &key, const QString &value);
    void append(const QString &key, const QString &value);
    // No rows; the disabled marks stay.
    void clear();
    void setTitleColor(const QColor &titleColor);
    void setMaxWidth(int maxWidth);
    // The row's value cell takes the title colour.
    void setRowDisabled(int row);

private:
    bool hasRow(int row) const { return row >= 0 && row < m_rows.size(); }

    QVector<QPair<QString, QString>> m_rows;
    QColor m_titleColor{QStringLiteral("#eeeeee")};
    int m_maxWidth = 50;
    QHash<int, bool> m_disabledRows;
};
