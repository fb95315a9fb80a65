/*
 * Hosts an editor that is built at run time from a JSON model and translates its values to version
 * types. setModel() creates the editor, stores the offered versions and the default, then
 * initializes it; the queries read that state and use -1 for "no version" while there is no
 * editor. Changes made in the editor arrive through localValueChanged and leave as
 * versionSelectionChanged.
 */
#include "versionselectionwidget.h"

#include "descriptorkeys.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLocale>

namespace {

const QString widgetTypeKey = QStringLiteral("widget_type");
const QString versionsKey = QStringLiteral("versions");
const QString defaultVersionKey = QStringLiteral("default_version");

constexpr int editorSpacing = 5;

} // namespace

VersionSelectionWidget::VersionSelectionWidget(QWidget *parent) : QWidget(parent)
{
    registerVersionTypeMetaType();
}

VersionType VersionSelectionWidget::versionType() const
{
    return m_editor ? toVersionType(m_editor->localValue()) : -1;
}

bool VersionSelectionWidget::offers(VersionType type) const
{
    return m_editor ? m_versions.contains(type) : type == -1;
}

VersionType VersionSelectionWidget::defaultVersionType() const
{
    return m_editor ? m_defaultVersion : -1;
}

void VersionSelectionWidget::setVersionSelection(VersionType type)
{
    if (m_editor)
        m_editor->setLocalValue(type);
}

void VersionSelectionWidget::setModel(const QJsonObject &model)
{
    if (!model.contains(widgetTypeKey) || !model.contains(versionsKey)
        || !model.contains(defaultVersionKey))
        return;
    // Created before the old editor is touched, so an unknown type leaves the current one in
    // place.
    WidgetManager *editor
        = createWidgetManager(model.value(widgetTypeKey).toString(), this, nullptr);
    if (!editor)
        return;

    if (m_editor) {
        // Fetched before the manager is deleted, since the widget is deleted separately.
        QWidget *previous = m_editor->widget();
        delete m_editor;
        delete previous;
    }
    // A widget that has a layout refuses a second one, so the old one must go first; on the first
    // call this deletes null, which does nothing.
    delete layout();
    m_editor = editor;

    // Connected before initialize(), so a selection made there is signalled too; the version list
    // and default are filled by then, and a receiver can already call offers().
    connect(editor, &WidgetManager::localValueChanged, this,
            [this](const QVariant &value) { emit versionSelectionChanged(toVersionType(value)); });
    editor->setLanguage(shownDescriptorLanguage());
    const QJsonValue versions = model.value(versionsKey);
    const QVariant defaultVersion = model.value(defaultVersionKey).toVariant();
    m_versions.clear();
    for (const QJsonValue &item : versions.toArray())
        m_versions.append(toVersionType(item.toObject().value(DescriptorKeys::Value).toVariant()));
    m_defaultVersion = toVersionType(defaultVersion);
    if (versions.isArray())
        editor->initialize(versions.toArray(), defaultVersion);
    else
        editor->initialize(versions.toObject(), defaultVersion);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(editorSpacing);
    row->addWidget(editor->widget());
}

void VersionSelectionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_editor)
        m_editor->setLanguage(descriptorLanguage(QLocale()));
    QWidget::changeEvent(event);
}

// A value of 2 or "2" gives 2; "abc" or an absent value gives -1.
VersionType VersionSelectionWidget::toVersionType(const QVariant &value)
{
    bool ok = false;
    const int type = value.toInt(&ok);
    return ok ? type : -1;
}
