#ifndef FUNCTIONITEM_H
#define FUNCTIONITEM_H

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

// One node of the function tree: a name shown in the first column and a
// value in the second. Every item owns its children: removing a child, or
// clearing the children, destroys them. The parent item is a tree link, not
// the QObject parent.
class FunctionItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    // Does not add itself to parentItem: the builder calls addChild.
    explicit FunctionItem(FunctionItem *parentItem = nullptr, const QString &name = QString(),
                          const QVariant &value = QVariant(), QObject *parent = nullptr);
    ~FunctionItem() override;

    QString name() const { return m_name; }
    QVariant value() const { return m_value; }
    FunctionItem *parentItem() const { return m_parentItem; }

    // Column 0 gives the name, column 1 the value, both for the display role
    // only.
    virtual QVariant data(int column, int role) const;

    // Takes ownership of a non-null item; no signal.
    void addChild(FunctionItem *item);
    // Destroys the child after taking it out; ignores an item that is not a
    // child of this one.
    void removeChild(FunctionItem *item);
    void clearChildren();

    int childCount() const { return m_children.size(); }
    // Callers keep position below childCount().
    FunctionItem *child(int position) const { return m_children.at(position); }
    bool hasChildren() const { return !m_children.isEmpty(); }
    // Position among the parent item's children: 0 without a parent item,
    // -1 when the parent item does not list this one.
    int row() const;

public slots:
    void setName(QString name);
    void setValue(QVariant value);

signals:
    void nameChanged(QString name);
    void valueChanged(QVariant value);
    void changed(FunctionItem *item);
    void aboutToRemoveChild(FunctionItem *item, int index);
    void childRemoved(FunctionItem *item);

private:
    QVector<FunctionItem *> m_children;
    FunctionItem *m_parentItem = nullptr;
    QString m_name;
    QVariant m_value;
};

#endif // FUNCTIONITEM_H
