#ifndef VERSIONSELECTIONWIDGET_H
#define VERSIONSELECTIONWIDGET_H

#include "versiontype.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>

class WidgetManager;

// The selector of the firmware version type whose settings the edition page
// shows: one editor built from a profile's version model ("widget_type",
// "versions" and "default_version"), none until such a model is set.
class VersionSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VersionSelectionWidget(QWidget *parent = nullptr);

    // The selected version type; -1 without an editor or without a
    // selection.
    VersionType versionType() const;
    // Whether the model's list holds type; without an editor only -1 is
    // held.
    bool offers(VersionType type) const;
    // The model's "default_version"; -1 without an editor.
    VersionType defaultVersionType() const;

public slots:
    // Selects type when an editor exists.
    void setVersionSelection(VersionType type);
    // Builds a new editor from model, replacing the one before; a model
    // without one of the three keys, or of an unknown "widget_type", is
    // ignored.
    void setModel(const QJsonObject &model);

signals:
    // Every change of the selection, also those while a model is set.
    void versionSelectionChanged(VersionType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    static VersionType toVersionType(const QVariant &value);

    QPointer<WidgetManager> m_editor;
    // The "value"s of the model's version items.
    QList<VersionType> m_versions;
    VersionType m_defaultVersion = -1;
};

#endif // VERSIONSELECTIONWIDGET_H
