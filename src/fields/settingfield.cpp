/*
 * Builds one form row around a value editor and keeps the row's look in step with it. The manager
 * from createWidgetManager holds the local and remote values, and the row's value slots forward to
 * it. Its change signals come back here, first recolouring the row and then leaving as the row's
 * own signals. The palette's Window colour stores the background, shared by the dirty marking and
 * highlight(). A language change fans out through languageChanged to labels and tool tips, then
 * goes to the manager.
 */
#include "settingfield.h"

#include "descriptorkeys.h"
#include "valuehelpers.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QToolButton>

// The pictures of the row's buttons live in this static library.
static void loadFieldResources()
{
    // Q_INIT_RESOURCE must be expanded outside any namespace, so this wrapper stays out of the
    // anonymous one below. Without the call the linker can drop a static library's resources, and
    // the icons would be missing.
    Q_INIT_RESOURCE(fields);
}

namespace {

// "default_value" of a row: C-style integer texts, plain variants, and the
// integer 0 when it is absent.
QVariant rowDefaultValue(const QJsonObject &block)
{
    if (!block.contains(DescriptorKeys::DefaultValue))
        return 0;
    return jsonDefaultValue(block);
}

} // namespace

SettingField::SettingField(QWidget *parent, const QJsonObject &block, ExternalValueSource *source)
    : QWidget(parent), m_dirtyColor(Qt::yellow), m_resetButton(new QToolButton(this)),
      m_defaultButton(new QToolButton(this))
{
    loadFieldResources();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(5);
    // addTextLabel adds to layout(), so the row's layout has to be installed by now.
    m_title = addTextLabel(block, DescriptorKeys::Title, "title_label");

    const QString widgetType = block.value(DescriptorKeys::WidgetType).toString().toLower();
    m_manager = createWidgetManager(widgetType, this, source);
    // Without a manager only the title remains: isValid() stays false, and the buttons, which are
    // in no layout yet, are hidden.
    if (!m_manager) {
        m_resetButton->hide();
        m_defaultButton->hide();
        return;
    }
    m_valid = true;

    // Qt runs slots in connection order, so colour and Reset button are up to date before
    // listeners of the row's own signals hear of the change.
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::updateDirtyState);
    connect(m_manager, &WidgetManager::remoteValueChanged, this, &SettingField::updateDirtyState);
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::localValueChanged);
    connect(m_manager, &WidgetManager::remoteValueChanged, this, &SettingField::remoteValueChanged);

    if (QWidget *editor = m_manager->widget()) {
        layout->addWidget(editor, 1);
        m_title->setBuddy(editor);
        editor->installEventFilter(this);
    }
    if (block.contains(DescriptorKeys::Explanation))
        m_explanation = addTextLabel(block, DescriptorKeys::Explanation, "explanation_label");
    // Just a JSON true shows the row; false, 1 or the string "true" hides it.
    if (block.contains(DescriptorKeys::Visible)) {
        const QJsonValue visible = block.value(DescriptorKeys::Visible);
        setVisible(visible.isBool() && visible.toBool());
    }

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    layout->addLayout(buttons, 0);
    addButton(buttons, m_resetButton, "reset_button", ":/SettingFieldWidget/back",
              QT_TR_NOOP("Reset"));
    connect(m_resetButton, &QToolButton::clicked, m_manager, &WidgetManager::reset);

    const QVariant defaultValue = rowDefaultValue(block);

    addButton(buttons, m_defaultButton, "default_button", ":/SettingFieldWidget/default",
              QT_TR_NOOP("Default"));
    connect(m_defaultButton, &QToolButton::clicked, m_manager, &WidgetManager::setDefault);
    connect(m_manager, &WidgetManager::localValueChanged, m_defaultButton,
            [this](const QVariant &value) {
                m_defaultButton->setEnabled(value != m_manager->defaultValue());
            });

    // Comes after the connections, so that a signal sent while initializing reaches them.
    const QJsonValue values = block.value(DescriptorKeys::Values);
    if (values.isArray())
        m_manager->initialize(values.toArray(), defaultValue);
    else if (values.isObject())
        m_manager->initialize(values.toObject(), defaultValue);
}

QLabel *SettingField::addTextLabel(const QJsonObject &block, const QString &key,
                                   const char *objectName)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(objectName));
    // Descriptor texts come from profile files: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(localizedJsonText(block, key, shownDescriptorLanguage()));
    layout()->addWidget(label);
    // The lambda keeps its own copy of the block to look the text up again in another language;
    // with the label as context, the connection ends when the label is deleted.
    connect(this, &SettingField::languageChanged, label,
            [label, block, key](const QString &language) {
                label->setText(localizedJsonText(block, key, language));
            });
    return label;
}

void SettingField::addButton(QHBoxLayout *layout, QToolButton *button, const char *objectName,
                             const char *icon, const char *toolTip)
{
    layout->addWidget(button);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setToolTip(tr(toolTip));
    // The bare toolTip pointer is kept for later translation, so callers must pass a literal or
    // other text that outlives the button.
    connect(this, &SettingField::languageChanged, button,
            [button, toolTip] { button->setToolTip(tr(toolTip)); });
}

QVariant SettingField::localValue() const
{
    return m_manager ? m_manager->localValue() : QVariant();
}

QColor SettingField::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

// Transparent stands for "not modified"; the Reset button is enabled exactly while the manager
// reports a modification.
void SettingField::updateDirtyState()
{
    const bool modified = m_manager && m_manager->isModified();
    const QColor color = modified ? m_dirtyColor : QColor(Qt::transparent);
    if (color != backgroundColor())
        setBackgroundColor(color);
    if (m_resetButton)
        m_resetButton->setEnabled(modified);
}

void SettingField::setDirtyColor(const QColor &dirtyColor)
{
    if (dirtyColor == m_dirtyColor)
        return;
    m_dirtyColor = dirtyColor;
    emit dirtyColorChanged(dirtyColor);
}

void SettingField::setBackgroundColor(const QColor &color)
{
    if (backgroundColor() == color)
        return;
    QPalette changed = palette();
    changed.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    // For transparent the fill is switched off, so the parent shows through.
    setAutoFillBackground(color != QColor(Qt::transparent));
    setPalette(changed);
    emit backgroundColorChanged(color);
}

// Copies the remote value over the local one; clean() copies the other way.
void SettingField::reset()
{
    if (m_manager)
        m_manager->setLocalValue(m_manager->remoteValue());
}

void SettingField::clean()
{
    if (m_manager)
        m_manager->setRemoteValue(m_manager->localValue());
}

void SettingField::setRemoteValue(const QVariant &value)
{
    if (m_manager)
        m_manager->setRemoteValue(value);
}

void SettingField::setLocalValue(const QVariant &localValue)
{
    if (m_manager)
        m_manager->setLocalValue(localValue);
}

void SettingField::setLanguage(const QString &language)
{
    emit languageChanged(language);
    if (m_manager)
        m_manager->setLanguage(language);
}

void SettingField::highlight(const QColor &color, int duration)
{
    const QColor start = backgroundColor();
    auto *group = new QSequentialAnimationGroup(this);
    // Drives the backgroundColor property by name, so every step passes through
    // setBackgroundColor(). With a duration of 300 the whole fade takes 600 ms; the group then
    // deletes itself and both animations, its children.
    auto *towards = new QPropertyAnimation(this, "backgroundColor", group);
    towards->setDuration(duration);
    towards->setStartValue(start);
    towards->setEndValue(color);
    auto *back = new QPropertyAnimation(this, "backgroundColor", group);
    back->setDuration(duration);
    back->setStartValue(color);
    back->setEndValue(start);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SettingField::hideResetButton()
{
    setResetButtonVisible(false);
}

void SettingField::showResetButton()
{
    setResetButtonVisible(true);
}

void SettingField::setResetButtonVisible(bool state)
{
    if (m_resetButton)
        m_resetButton->setVisible(state);
}

void SettingField::setDefaultButtonVisible(bool state)
{
    if (m_defaultButton)
        m_defaultButton->setVisible(state);
}

void SettingField::reInitialize()
{
    if (m_manager)
        m_manager->reInitialize();
}

bool SettingField::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel must scroll the page, never change a value in passing.
    if (event->type() == QEvent::Wheel) {
        // Returning true keeps the event from the editor; leaving it ignored makes Qt offer it to
        // the parent widgets.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // QLocale() is the application's default locale, which must already be set when this event
    // arrives.
    const QString language = descriptorLanguage(QLocale());
    emit languageChanged(language);
    if (m_manager)
        m_manager->setLanguage(language);
}
