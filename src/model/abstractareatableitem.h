#ifndef ABSTRACTAREATABLEITEM_H
#define ABSTRACTAREATABLEITEM_H

#include <QObject>

// The base of the area table's rows.
class AbstractAreaTableItem : public QObject
{
    Q_OBJECT
public:
    explicit AbstractAreaTableItem(QObject *parent = nullptr);
    ~AbstractAreaTableItem() override;
};

#endif // ABSTRACTAREATABLEITEM_H
