#pragma once

#include "encoderpatternsetting.h"

#include <QAbstractListModel>
#include <QFont>
#include <QSharedPointer>
#include <QVector>

// The list of encoder patterns, one row per pattern, each shown as its
// number over its use. The patterns are shared with whoever takes them.
class EncoderPatternModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit EncoderPatternModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The row's pattern; null outside the rows.
    QSharedPointer<EncoderPatternSetting> patternAt(int row) const;
    // The size every row asks for: one text line of the widest use, doubled
    // in height.
    QSize itemSizeHint() const;
    // The widest text of a row, with room around it.
    static QString widestItemText();

public slots:
    void setPatternCount(int count);
    // Sets the row's use and tells the views, even when the use is the same.
    void setUseType(int index, UseType type);

private:
    QVector<QSharedPointer<EncoderPatternSetting>> m_patterns;
    QFont m_font;
};
