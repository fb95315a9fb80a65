/*
 * Reads a JSON descriptor array into names, defaults, allowed values and field names, and holds
 * the current values against it. setModel loads a descriptor and replays the old values as texts.
 * setParametersContent reads each text as the kind of value already held and hands it to setValue,
 * which accepts, snaps or refuses it. storeValue writes an accepted value together with its field
 * name. Changes run between beginUpdate and endUpdate, whose hooks hold signals back and then
 * announce parametersChanged.
 */
#include "regionparams.h"

#include "generatoritems.h"
#include "valuehelpers.h"

namespace {

const QString HysteresisKey = QStringLiteral("Hysteresis");

// The values of a generator entry; empty for a malformed one.
QVariantList generatedValues(const QJsonObject &entry)
{
    QVariantList values;
    const QVector<GeneratedItem> items = generatedItems(entry);
    for (const GeneratedItem &item : items)
        values.append(item.itemValue);
    return values;
}

// Takes an array of entries or a single entry object. A generator inside an array adds its list as
// one element, while one standing alone adds its values singly: the values 1, 2, 3 give [[1, 2,
// 3]] in the first case and [1, 2, 3] in the second.
QVariantList allowedValuesOf(const QJsonObject &item)
{
    const QJsonValue values = item.value(QLatin1String("values"));
    QVariantList allowed;
    if (values.isArray()) {
        for (const QJsonValue &element : values.toArray()) {
            const QJsonObject entry = element.toObject();
            if (entry.isEmpty())
                continue;
            if (entry.contains(QLatin1String("value")))
                allowed.append(jsonValueToVariant(entry.value(QLatin1String("value"))));
            else
                allowed.append(QVariant(generatedValues(entry)));
        }
    } else if (values.isObject()) {
        const QJsonObject entry = values.toObject();
        if (entry.contains(QLatin1String("value")))
            allowed.append(jsonValueToVariant(entry.value(QLatin1String("value"))));
        else
            allowed.append(generatedValues(entry));
    }
    return allowed;
}

// The type counts as well as the value, because convertLike reads texts as the type currently
// held. Without a default an item starts as the int 0.
QVariant defaultOf(const QJsonObject &item)
{
    const auto found = item.constFind(QLatin1String("default_value"));
    if (found == item.constEnd())
        return 0;
    return jsonValueToVariantElementwise(found.value());
}

// The "field" of the first value entry whose value equals value.
QString fieldOfEntry(const QJsonObject &item, const QVariant &value)
{
    const QJsonValue values = item.value(QLatin1String("values"));
    if (!values.isArray())
        return QString();
    for (const QJsonValue &element : values.toArray()) {
        const QJsonObject entry = element.toObject();
        if (entry.contains(QLatin1String("value"))
            && jsonValueToVariant(entry.value(QLatin1String("value"))) == value)
            return entry.value(QLatin1String("field")).toString();
    }
    return QString();
}

QString valueText(const QVariant &value)
{
    if (value.userType() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(valueText(element));
        return parts.join(QLatin1Char(','));
    }
    return value.toString();
}

// Reads text as a value of the same kind as current.
QVariant convertLike(const QString &text, const QVariant &current)
{
    switch (current.userType()) {
    case QMetaType::Double:
        return text.toDouble();
    case QMetaType::QString:
        return text;
    case QMetaType::QVariantList: {
        const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QVariantList elements = current.toList();
        // Elements are converted pairwise, so the lengths must match. The invalid QVariant
        // returned otherwise holds no number for setValue to snap.
        if (parts.size() != elements.size())
            return QVariant();
        QVariantList list;
        for (int i = 0; i < parts.size(); ++i)
            list.append(convertLike(parts.at(i), elements.at(i)));
        return list;
    }
    default:
        // Base 10 is fixed, so "010" reads as 10; text that is no whole number gives 0.
        return text.toInt(nullptr, 10);
    }
}

// What a descriptor array gives every region that takes it: the names in
// model order (duplicates kept), the defaults, the allowed values and the
// field names of the defaults (the last item of a name wins).
struct DescriptorContent
{
    QJsonArray model;
    QStringList names;
    QHash<QString, QVariant> defaults;
    QHash<QString, QVariantList> allowed;
    // Covers the defaults only; after a change storeValue looks the field up in the model again.
    QHash<QString, QString> fields;
};

// Walks groups depth first into the same content, so nested parameters end up in one flat list.
void addItems(DescriptorContent &content, const QJsonArray &elements)
{
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        if (object.contains(QLatin1String("items"))) {
            addItems(content, object.value(QLatin1String("items")).toArray());
            continue;
        }
        const QJsonValue nameValue = object.value(QLatin1String("name"));
        if (!nameValue.isString())
            continue;
        const QString name = nameValue.toString();
        const QVariant defaultValue = defaultOf(object);
        content.names.append(name);
        content.defaults.insert(name, defaultValue);
        content.allowed.insert(name, allowedValuesOf(object));
        content.fields.insert(name, fieldOfEntry(object, defaultValue));
    }
}

// Every region of every area takes one of a few descriptors: each is read
// once and its content shared (the containers are implicitly shared).
DescriptorContent descriptorContent(const QJsonArray &model)
{
    constexpr int Kept = 8;
    static thread_local QVector<DescriptorContent> read;
    for (int i = 0; i < read.size(); ++i) {
        // Compared by content, not identity. A hit moves to the front, so a ninth descriptor
        // pushes out the one unused for longest.
        if (read.at(i).model == model) {
            if (i > 0)
                read.move(i, 0);
            return read.at(0);
        }
    }
    DescriptorContent content;
    content.model = model;
    addItems(content, model);
    read.prepend(content);
    if (read.size() > Kept)
        read.removeLast();
    return content;
}

} // namespace

RegionParams::RegionParams(QObject *parent) : QObject(parent) {}

void RegionParams::onBeginUpdate()
{
    blockSignals(true);
}

void RegionParams::onEndUpdate()
{
    // Unblocking has to come first, or the signal below would be swallowed.
    blockSignals(false);
    emit parametersChanged();
}

void RegionParams::copy(const RegionParams &other)
{
    if (&other == this)
        return;
    beginUpdate();
    m_model = other.m_model;
    m_parameterNames = other.m_parameterNames;
    m_values = other.m_values;
    m_defaultValues = other.m_defaultValues;
    m_fieldNames = other.m_fieldNames;
    // Without the allowed values a copy would refuse every later change.
    m_allowedValues = other.m_allowedValues;
    endUpdate();
}

QVariant RegionParams::value(const QString &key, const QVariant &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

// Compares with the present defaults, so setDefaultValue can change the answer while the values
// stay. An empty set counts as default.
bool RegionParams::isDefault() const
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (it.value() != m_defaultValues.value(it.key()))
            return false;
    }
    return true;
}

QStringList RegionParams::parametersContent() const
{
    QStringList content;
    for (const QString &name : m_parameterNames)
        content.append(QStringLiteral("%1=%2").arg(name, valueText(m_values.value(name))));
    return content;
}

// Applies the entries in list order; parameters that are not mentioned keep their values.
void RegionParams::setParametersContent(QStringList list)
{
    beginUpdate();
    for (const QString &entry : qAsConst(list)) {
        // "a=5" gives two parts, while "a=" gives one and "a=b=c" three, so the last two are
        // skipped.
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        const QString name = parts.at(0).trimmed();
        QString text = parts.at(1).trimmed();
        if (name == HysteresisKey) {
            // Older files wrote the hysteresis in millimetres.
            if (text == QLatin1String("6.25"))
                text = QStringLiteral("128");
            else if (text == QLatin1String("3.125") || text == QLatin1String("3.17"))
                text = QStringLiteral("64");
        }
        if (m_values.contains(name)) {
            setValue(name, convertLike(text, m_values.value(name)));
        } else if (name == HysteresisKey && m_values.contains(QStringLiteral("HysteresisType"))
                   && m_values.contains(QStringLiteral("HysteresisPercent"))) {
            // Here the model has a type and a percentage in place of the single parameter. The
            // type is set first, and the number then goes to the parameter named by that type's
            // field.
            setValueWithField(
                QStringLiteral("HysteresisType"), QStringLiteral("%"),
                convertLike(text, m_values.value(QStringLiteral("HysteresisPercent"))));
        }
    }
    endUpdate();
}

void RegionParams::storeValue(const QString &key, const QVariant &value)
{
    beginUpdate();
    m_values.insert(key, value);
    // The field depends on the value, so it is renewed in the same batch; setValueWithField needs
    // it current right after setValue.
    m_fieldNames.insert(key, fieldFor(key, value));
    endUpdate();
}

// Returns true for an unknown key, a value already held or an allowed one. It returns false
// otherwise, even when a lower value was stored in place of the request, so false does not mean
// that nothing changed.
bool RegionParams::setValue(QString key, QVariant value)
{
    if (!m_values.contains(key))
        return true;
    if (m_values.value(key) == value)
        return true;
    const QVariantList allowed = m_allowedValues.value(key);
    for (const QVariant &candidate : allowed) {
        if (candidate == value) {
            // The descriptor's own value: equal, and of the descriptor's type.
            storeValue(key, candidate);
            return true;
        }
    }
    bool isNumber = false;
    const double requested = value.toDouble(&isNumber);
    if (!isNumber || allowed.isEmpty())
        return false;
    // Snap down: every allowed value below the request is stored in turn, so
    // the last one in list order stays.
    for (const QVariant &candidate : allowed) {
        bool candidateIsNumber = false;
        const double number = candidate.toDouble(&candidateIsNumber);
        // With 10, 20, 30 allowed and 25 requested, 10 and then 20 are stored. A request of 5
        // finds nothing below it, and the current value stays.
        if (candidateIsNumber && number < requested)
            storeValue(key, candidate);
    }
    return false;
}

void RegionParams::setDefaultValue(QString key, QVariant defaultValue)
{
    if (!m_defaultValues.contains(key) || m_defaultValues.value(key) == defaultValue)
        return;
    beginUpdate();
    m_defaultValues.insert(key, defaultValue);
    endUpdate();
}

// The value goes to the parameter that key's current value names, not to key itself; without such
// a name the call does nothing.
void RegionParams::setValueForField(QString key, QVariant value)
{
    const QString field = m_fieldNames.value(key);
    if (!field.isEmpty())
        setValue(field, value);
}

void RegionParams::setValueWithField(QString key, QVariant value, QVariant fieldValue)
{
    beginUpdate();
    setValue(key, value);
    // Read after setValue, since a new value may name another field. If the request was refused,
    // this is the field of the value that stayed.
    const QString field = m_fieldNames.value(key);
    if (!field.isEmpty())
        setValue(field, fieldValue);
    endUpdate();
}

void RegionParams::reset()
{
    beginUpdate();
    for (const QString &name : qAsConst(m_parameterNames))
        m_values.insert(name, m_defaultValues.value(name));
    endUpdate();
}

void RegionParams::setModel(QJsonArray model)
{
    if (model == m_model)
        return;
    // Taken before the model is replaced, so values survive by name and are checked against the
    // new lists: a kept 25 comes back as 20 where only 10 and 20 are allowed.
    const QStringList kept = parametersContent();
    beginUpdate();
    m_model = model;
    const DescriptorContent content = descriptorContent(m_model);
    m_parameterNames = content.names;
    m_values = content.defaults;
    m_defaultValues = content.defaults;
    m_allowedValues = content.allowed;
    m_fieldNames = content.fields;
    endUpdate();
    // Stands outside the batch, which would block it. The defaults are in place at this point, and
    // the kept values follow in a batch of their own.
    emit modelChanged(model);
    setParametersContent(kept);
}

QJsonObject RegionParams::findItem(const QJsonArray &elements, const QString &name,
                                   bool *found) const
{
    // The caller must pass *found as false: the recursion reads it to tell a hit inside a group
    // from a miss.
    for (const QJsonValue &element : elements) {
        const QJsonObject object = element.toObject();
        if (object.contains(QLatin1String("items"))) {
            // A group that does not hold the name lets the search go on.
            const QJsonObject item
                = findItem(object.value(QLatin1String("items")).toArray(), name, found);
            if (*found)
                return item;
        } else if (object.value(QLatin1String("name")) == QJsonValue(name)) {
            *found = true;
            return object;
        }
    }
    return QJsonObject();
}

// Empty when the name is not in the model or no entry carries the value; setValueForField and
// setValueWithField take that as no partner.
QString RegionParams::fieldFor(const QString &key, const QVariant &value) const
{
    bool found = false;
    const QJsonObject item = findItem(m_model, key, &found);
    return found ? fieldOfEntry(item, value) : QString();
}
