#ifndef COMBOBOXMANAGER_H
#define COMBOBOXMANAGER_H

#include "comboboxmodel.h"
#include "widgetmanager.h"

#include <QComboBox>
#include <QPointer>

// A setting chosen from a list of items and generated values. The local
// value is the value of the current row.
class ComboBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    ComboBoxManager(QWidget *parent, ExternalValueSource *source);

    QWidget *widget() const override { return m_comboBox; }
    // Items offered by the external value source (all without one), with
    // the previous row, the extra value or the default selected again.
    void initialize(const QJsonArray &items, const QVariant &defaultValue) override;
    // One item or generator; the previous row (or row 0) stays current.
    void initialize(const QJsonObject &item, const QVariant &defaultValue) override;
    // The value of the current row, or the value without row that
    // setLocalValue was given.
    QVariant localValue() const override;
    QString localText() const override;
    QString remoteText() const override;
    // A value that no row carries leaves the box without a current row (an
    // empty text) and stays the local value until a row is chosen; an
    // invalid value selects row 0.
    void setLocalValue(const QVariant &value) override;
    QString extraText() const override;
    int itemCount() const override;

    ComboBoxModel *model() const { return m_model; }

private:
    void rememberRowBeforeReset();
    void restoreRowAfterReset();
    QVariant heldUnknownValue() const;
    void showUnknownValue(const QVariant &value);

    QPointer<QComboBox> m_comboBox;
    QPointer<ComboBoxModel> m_model;
    int m_rowBeforeReset = -1;
    QVariant m_valueBeforeReset;
    // The local value while no row carries it.
    QVariant m_unknownValue;
    bool m_blockedBeforeReset = false;
};

#endif // COMBOBOXMANAGER_H
