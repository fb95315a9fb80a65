/*
 * Turns a descriptor array into rows and group boxes, and lets rows react to each other's values
 * through scripts. setContainerLayout() has to come before setModel(), which recurses through
 * buildArray, buildGroup and buildRow and appends one record per row to m_records. A row's local
 * change enters onValueChanged, which runs the matching rules of other rows; a rule that sets a
 * value re-enters it, and m_ruleDepth bounds that recursion. Scripts, prompts and signal receivers
 * can run other code meanwhile, so rows are looked up again by index or pointer before they are
 * touched.
 */
#include "settingscontainerwidget.h"

#include "descriptorkeys.h"
#include "functionexecutionsupport.h"
#include "prompts.h"
#include "settingfield.h"
#include "valuehelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace {

// "writeBefore" and "readBefore": one name, or the string elements of an
// array.
QStringList nameList(const QJsonValue &value)
{
    // "a" gives one name, ["a", 3, "b"] gives a and b, and any other kind of value gives an empty
    // list.
    if (value.isString())
        return {value.toString()};
    QStringList names;
    const QJsonArray elements = value.toArray();
    for (const QJsonValue &element : elements) {
        if (element.isString())
            names.append(element.toString());
    }
    return names;
}

// The rows a rule depends on; an element that is not a string names no row.
QStringList dependsOnNames(const QJsonObject &rule)
{
    const QJsonValue dependsOn = rule.value(DescriptorKeys::DependsOn);
    if (!dependsOn.isArray())
        return {dependsOn.toString()};
    QStringList names;
    const QJsonArray elements = dependsOn.toArray();
    for (const QJsonValue &element : elements)
        names.append(element.toString());
    return names;
}

// Uses another conversion than the row's own default in SettingField, so the two values need not
// be identical. An absent default is the integer 0 in both.
QVariant recordValue(const QJsonObject &block)
{
    if (!block.contains(DescriptorKeys::DefaultValue))
        return 0;
    return jsonValueToVariantElementwise(block.value(DescriptorKeys::DefaultValue));
}

} // namespace

SettingsContainerWidget::SettingsContainerWidget(QWidget *parent)
    : QWidget(parent), m_language(descriptorLanguage(QLocale()))
{
    // Queued connections and string-based lookups find a type by its name as written, so the
    // record is registered under both the qualified and the short spelling.
    qRegisterMetaType<ParameterRecord>("SettingsContainerWidget::ParameterRecord");
    qRegisterMetaType<ParameterRecord>("ParameterRecord");
    qRegisterMetaType<SettingField *>();
}

void SettingsContainerWidget::setContainerLayout(QLayout *layout)
{
    m_layout = layout;
}

// A linear search that returns the first match, so among rows sharing a name the earliest built
// one counts; end means there is none.
SettingsContainerWidget::RecordIterator
SettingsContainerWidget::findParameterRecord(RecordIterator begin, RecordIterator end,
                                             const QString &name)
{
    return std::find_if(begin, end, [&name](const ParameterRecord &record) {
        return QString::fromLatin1(record.name) == name;
    });
}

void SettingsContainerWidget::setModel(const QJsonArray &model)
{
    if (model != m_model) {
        m_model = model;
        // Records hold raw field pointers, so they are cleared before emptyLayout deletes the
        // widgets.
        m_texts.clear();
        m_records.clear();
        if (m_layout) {
            emptyLayout(m_layout);
            m_layout->update();
            buildArray(m_layout, m_model, this, 0);
        } else {
            qWarning() << "Settings container without a layout: no rows built";
        }
    }
    // Runs for an unchanged model too. Each record is copied, and the index checked again
    // afterwards, because rules and receivers may change m_records. Visibility is read from the
    // list, not from the copy, since a rule may have updated it.
    for (int i = 0; i < m_records.size(); ++i) {
        const ParameterRecord record = m_records.at(i);
        applyRules(record);
        emit settingFieldChanged(record);
        if (i < m_records.size() && m_records.at(i).field)
            m_records.at(i).field->setVisible(m_records.at(i).visible);
    }
    applyTexts();
}

void SettingsContainerWidget::emptyLayout(QLayout *layout)
{
    // takeAt hands over the item and moves the rest down, so index 0 is taken until nothing is
    // left. A nested layout is its own item and goes with the last delete; a group box takes its
    // child rows with it.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *nested = item->layout())
            emptyLayout(nested);
        delete item->widget();
        delete item;
    }
}

void SettingsContainerWidget::buildArray(QLayout *layout, const QJsonArray &blocks, QWidget *parent,
                                         int depth)
{
    for (const QJsonValue &element : blocks) {
        if (!element.isObject())
            continue;
        const QJsonObject block = element.toObject();
        // The presence of "items" alone makes a block a group. Top-level blocks are at depth 0, so
        // their groups get depth 1; groups at depth 16 are still built, those at 17 are not.
        if (block.contains(DescriptorKeys::Items))
            buildGroup(layout, block, depth + 1);
        else
            buildRow(layout, block, parent);
    }
}

void SettingsContainerWidget::buildGroup(QLayout *layout, const QJsonObject &block, int depth)
{
    if (!layout)
        return;
    if (depth > MaxGroupDepth) {
        qWarning() << "Setting groups nested deeper than" << MaxGroupDepth
                   << "levels are not built";
        return;
    }
    auto *box = new QGroupBox(this);
    // The number is the count of items already in this layout: after two rows the box is
    // GroupBox_2. It is unique within one layout, not across the form.
    box->setObjectName(QStringLiteral("GroupBox_%0").arg(layout->count()));
    box->setTitle(localizedJsonText(block, DescriptorKeys::Title, m_language));
    const QJsonValue title = block.value(DescriptorKeys::Title);
    // Only a title given per language is kept for applyTexts(); a plain string stays as set above.
    if (title.isObject()) {
        QHash<QString, QString> texts;
        const QJsonObject perLanguage = title.toObject();
        for (auto it = perLanguage.constBegin(); it != perLanguage.constEnd(); ++it) {
            if (it.value().isString())
                texts.insert(it.key(), it.value().toString());
        }
        m_texts.append(qMakePair(QPointer<QWidget>(box), texts));
    }
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(box);
    const QJsonValue items = block.value(DescriptorKeys::Items);
    if (items.isArray())
        buildArray(boxLayout, items.toArray(), box, depth);
    else if (items.isObject())
        buildRow(boxLayout, items.toObject(), box);
}

void SettingsContainerWidget::buildRow(QLayout *layout, const QJsonObject &block, QWidget *parent)
{
    if (!layout)
        return;
    // A faulty block is reported to the user and skipped; the blocks after it are still built.
    if (!block.contains(DescriptorKeys::Name)) {
        reportProblem(tr("Invalid setting block found."));
        return;
    }
    const QString name = block.value(DescriptorKeys::Name).toString();
    if (!block.contains(DescriptorKeys::WidgetType)) {
        reportProblem(tr("Invalid setting block name[\"%1\"]").arg(name));
        return;
    }
    auto *field = new SettingField(parent, block, nullptr);
    if (!field->isValid()) {
        reportProblem(tr("Unsupported widget_type[\"%1\"] for setting[\"%2\"]")
                          .arg(block.value(DescriptorKeys::WidgetType).toString(), name));
        delete field;
        return;
    }
    field->setLanguage(m_language);
    const QJsonValue visible = block.value(DescriptorKeys::Visible);
    // An absent "visible" shows the row, whereas a present one must be a JSON true.
    const bool shown = visible.isUndefined() || (visible.isBool() && visible.toBool());
    field->setVisible(shown);
    layout->addWidget(field);

    ParameterRecord record;
    record.field = field;
    // The group is found through the layout's parent widget, which for a nested layout is the box
    // made in buildGroup.
    record.group = layout == m_layout ? nullptr : qobject_cast<QGroupBox *>(layout->parentWidget());
    record.visible = shown;
    record.name = name.toLatin1();
    record.value = recordValue(block);
    record.onValueChanged = block.value(DescriptorKeys::OnValueChanged).toArray();
    record.onValueWritten = block.value(DescriptorKeys::OnValueWritten).toObject();
    record.writeBefore = nameList(block.value(DescriptorKeys::WriteBefore));
    record.readBefore = nameList(block.value(DescriptorKeys::ReadBefore));

    // The connections keep the record as built.
    connect(field, &SettingField::localValueChanged, this,
            [this, record] { onValueChanged(record); });
    // A new remote value is only reported; it runs no rules.
    connect(field, &SettingField::remoteValueChanged, this,
            [this, record] { emit settingFieldChanged(record); });
    m_records.append(record);
    emit settingFieldAdded(field);
}

// Depth counts the nested calls: a user's edit runs at 1, a value set by its rules at 2, and so
// on. At depth 32 applyRule drops further value changes and notes the row. The outermost call,
// back at 0, logs all dropped names in one warning.
void SettingsContainerWidget::onValueChanged(const ParameterRecord &param)
{
    ++m_ruleDepth;
    applyRules(param);
    --m_ruleDepth;
    emit settingFieldChanged(param);
    if (m_ruleDepth == 0 && !m_droppedRows.isEmpty()) {
        qWarning().noquote() << "Setting rules nested deeper than" << MaxRuleDepth
                             << "levels; value changes dropped for:"
                             << m_droppedRows.join(QLatin1String(", "));
        m_droppedRows.clear();
    }
}

void SettingsContainerWidget::applyRules(const ParameterRecord &changed)
{
    const QString changedName = QString::fromLatin1(changed.name);
    for (int i = 0; i < m_records.size(); ++i) {
        // A row never reacts to its own change; the test is by name, so a namesake is passed over
        // as well.
        if (m_records.at(i).name == changed.name || !m_records.at(i).field)
            continue;
        // Read once before the row's rules run, so each of them gets the value from before any of
        // them changed it.
        const QVariant ownValue = m_records.at(i).field->localValue();
        const QJsonArray rules = m_records.at(i).onValueChanged;
        for (const QJsonValue &element : rules) {
            const QJsonObject rule = element.toObject();
            if (dependsOnNames(rule).contains(changedName))
                applyRule(i, rule, ownValue);
            // The list may have become shorter while the rule ran.
            if (i >= m_records.size())
                return;
        }
    }
}

// Names without a row are left out, so later arguments move up: for a, x, b with no row x the
// script gets two values.
QVariantList SettingsContainerWidget::dependencyValues(const QStringList &names) const
{
    QVariantList values;
    for (const QString &name : names) {
        const auto found = findParameterRecord(m_records.cbegin(), m_records.cend(), name);
        if (found != m_records.cend() && found->field)
            values.append(found->field->localValue());
    }
    return values;
}

void SettingsContainerWidget::applyRule(int recordIndex, const QJsonObject &rule,
                                        const QVariant &ownValue)
{
    FunctionExecutionSupport *scripts = globalFunctionExecutionSupport();
    const QVariantList arguments = dependencyValues(dependsOnNames(rule));
    const auto run = [&](const QLatin1String &key, const QString &language) {
        return scripts->executeFunction(rule.value(key).toString(), ownValue, arguments, language);
    };
    // Looked up anew at each use, since a script or message may have led to a rebuild; null once
    // the index is past the end.
    const auto row = [&]() -> SettingField * {
        return recordIndex < m_records.size() ? m_records.at(recordIndex).field : nullptr;
    };

    if (rule.contains(DescriptorKeys::ShowMessage))
        showMessageText(run(DescriptorKeys::ShowMessage, m_language));
    // A failing script has been logged; it changes nothing of the row.
    if (rule.contains(DescriptorKeys::SetEnabled)) {
        const QJSValue result = run(DescriptorKeys::SetEnabled, QString());
        if (!result.isError() && row())
            row()->setEnabled(result.toBool());
    }
    if (rule.contains(DescriptorKeys::SetVisible)) {
        const QJSValue result = run(DescriptorKeys::SetVisible, QString());
        if (!result.isError() && row()) {
            row()->setVisible(result.toBool());
            // Remembered in the record so that setModel() applies the same visibility again.
            m_records[recordIndex].visible = result.toBool();
        }
    }
    // Setting the value comes last because it can re-enter onValueChanged and run other rows'
    // rules before it returns.
    if (rule.contains(DescriptorKeys::SetValue)) {
        const QJSValue result = run(DescriptorKeys::SetValue, QString());
        if (result.isError() || !row())
            return;
        if (m_ruleDepth >= MaxRuleDepth) {
            const QString name = QString::fromLatin1(m_records.at(recordIndex).name);
            if (!m_droppedRows.contains(name))
                m_droppedRows.append(name);
            return;
        }
        row()->setLocalValue(result.toVariant());
    }
}

void SettingsContainerWidget::showMessageText(const QJSValue &result)
{
    // A script can stay silent by returning an empty string.
    const QString text = result.toString();
    if (!text.isEmpty())
        prompts().information(this, QCoreApplication::applicationName(), text);
}

void SettingsContainerWidget::reportProblem(const QString &message)
{
    prompts().critical(this, QCoreApplication::applicationName(), message);
}

// Compares pointers without following them, so it may be asked about a field that is already
// deleted. Null gives -1.
int SettingsContainerWidget::indexOfField(const SettingField *field) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (field && m_records.at(i).field == field)
            return i;
    }
    return -1;
}

void SettingsContainerWidget::onValueWritten(const ParameterRecord &record, const QVariant &val)
{
    // A record of rows that are gone is ignored.
    if (indexOfField(record.field) < 0)
        return;
    FunctionExecutionSupport *scripts = globalFunctionExecutionSupport();
    const QJsonObject actions = record.onValueWritten;
    if (actions.contains(DescriptorKeys::ShowMessage))
        showMessageText(scripts->executeFunctionWithValue(
            actions.value(DescriptorKeys::ShowMessage).toString(), val, m_language));
    if (actions.contains(DescriptorKeys::SetEnabled)) {
        const QJSValue result = scripts->executeFunctionWithValue(
            actions.value(DescriptorKeys::SetEnabled).toString(), val, QString());
        // This action can enable a row but never disable it: an enabled row stays enabled when the
        // script returns false.
        if (!result.isError() && indexOfField(record.field) >= 0)
            record.field->setEnabled(record.field->isEnabled() || result.toBool());
    }
    if (actions.contains(DescriptorKeys::SetValue)) {
        const QJSValue result = scripts->executeFunctionWithValue(
            actions.value(DescriptorKeys::SetValue).toString(), val, QString());
        if (!result.isError() && indexOfField(record.field) >= 0)
            record.field->setLocalValue(result.toVariant());
    }
    // "readValue" asks an outside source that this application does not have.
}

// Refreshes the existing rows in build order: each is initialized again, then the rows depending
// on it are updated, then it is reported. Nothing is rebuilt.
void SettingsContainerWidget::updateDependencies()
{
    for (int i = 0; i < m_records.size(); ++i) {
        const ParameterRecord record = m_records.at(i);
        if (record.field)
            record.field->reInitialize();
        applyRules(record);
        emit settingFieldChanged(record);
    }
}

void SettingsContainerWidget::applyTexts()
{
    // The entries hold guarded pointers, so a deleted widget reads as null, fails both casts and
    // is passed over.
    for (const auto &entry : qAsConst(m_texts)) {
        const QString text = entry.second.value(m_language);
        if (auto *label = qobject_cast<QLabel *>(entry.first.data()))
            label->setText(text);
        else if (auto *box = qobject_cast<QGroupBox *>(entry.first.data()))
            box->setTitle(text);
    }
}

void SettingsContainerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The rows handle this event themselves; here the new language serves the group titles and
    // later script messages.
    m_language = descriptorLanguage(QLocale());
    applyTexts();
}
