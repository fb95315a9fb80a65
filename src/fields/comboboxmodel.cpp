/*
 * Builds the rows of a list model from JSON entries: an entry with a value becomes one item, any
 * other is expanded as a generator. A new set of entries or another language is prepared in a
 * separate Content that replaceContent() then swaps in, so that views are told in one place. Rows
 * are counted by the texts of the current language, and a row number indexes texts, values and
 * fields alike, which ties the order of those lists together.
 */
#include "comboboxmodel.h"

#include "descriptorkeys.h"
#include "generatoritems.h"
#include "valuehelpers.h"

#include <utility>

namespace {

// currentTexts() returns a reference, so the empty result needs an object that outlives the call.
const QStringList NoTexts;

} // namespace

ComboBoxModel::ComboBoxModel(QObject *parent) : QAbstractListModel(parent)
{
    m_content.language = QStringLiteral("en");
}

// With texts for "en" and "de" only, the language "fr" finds neither itself nor the language-free
// key and gets no rows, though the values remain.
const QStringList &ComboBoxModel::Content::currentTexts() const
{
    auto found = texts.constFind(language);
    if (found == texts.constEnd())
        found = texts.constFind(DescriptorKeys::NoLanguage);
    return found == texts.constEnd() ? NoTexts : found.value();
}

int ComboBoxModel::rowCount(const QModelIndex &) const
{
    return m_content.currentTexts().size();
}

QVariant ComboBoxModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_content.currentTexts().value(index.row());
    case Qt::UserRole:
        return value(index.row());
    default:
        return QVariant();
    }
}

void ComboBoxModel::setItems(const QJsonArray &entries)
{
    Content content;
    content.language = m_content.language;
    for (const QJsonValue &element : entries) {
        // toObject() turns an element that is no object into an empty one, which is skipped.
        const QJsonObject entry = element.toObject();
        if (!entry.isEmpty())
            content.addEntry(entry);
    }
    replaceContent(std::move(content));
}

void ComboBoxModel::setItems(const QJsonObject &entry)
{
    Content content;
    content.language = m_content.language;
    content.addEntry(entry);
    replaceContent(std::move(content));
}

void ComboBoxModel::setLanguage(const QString &language)
{
    if (language == m_content.language)
        return;
    Content content = m_content;
    content.language = language;
    replaceContent(std::move(content));
}

void ComboBoxModel::replaceContent(Content content)
{
    const int rows = content.currentTexts().size();
    if (rows != rowCount()) {
        beginResetModel();
        // The swap stands between the two calls because listeners to modelAboutToBeReset still
        // read the old rows, as ComboBoxManager does.
        m_content = std::move(content);
        endResetModel();
        return;
    }
    m_content = std::move(content);
    // The empty role list stands for all roles; without rows there is no index to name.
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), {});
}

QVariant ComboBoxModel::value(int row) const
{
    return m_content.values.value(row);
}

int ComboBoxModel::indexOfValue(const QVariant &value) const
{
    // QVariant compares numbers by value, so an int 3 finds a stored 3.0; the first match wins and
    // no match gives -1.
    return m_content.values.indexOf(value);
}

QString ComboBoxModel::field(int row) const
{
    return m_content.fields.value(row);
}

int ComboBoxModel::maximumValue() const
{
    if (m_content.values.isEmpty())
        return 0;
    // Starting from the first value rather than 0 matters for lists of negative numbers: -5 and -2
    // give -2.
    int maximum = m_content.values.constFirst().toInt();
    for (const QVariant &value : m_content.values)
        maximum = qMax(maximum, value.toInt());
    return maximum;
}

void ComboBoxModel::Content::addEntry(const QJsonObject &entry)
{
    if (entry.contains(DescriptorKeys::Value))
        addItem(entry);
    else
        addGenerated(entry);
}

void ComboBoxModel::Content::addItem(const QJsonObject &item)
{
    const QJsonValue rawValue = item.value(DescriptorKeys::Value);
    int repeatOf = -1;
    if (rawValue.isString()) {
        values.append(cStyleIntegerOrText(rawValue.toString()));
    } else {
        // Numbers as floating point, null as no value.
        const QVariant value = rawValue.isDouble() ? QVariant(rawValue.toDouble())
                               : rawValue.isNull() ? QVariant()
                                                   : rawValue.toVariant();
        // Of the numbers 1, 2, 1 the third gets repeatOf 0: the values stay at two, and its text
        // replaces the first.
        repeatOf = values.indexOf(value);
        if (repeatOf < 0)
            values.append(value);
    }

    // A repeat replaces the texts of the earlier item; a language without a
    // text at that place gets none, so no list outgrows the values.
    const auto storeText = [&](const QString &language, const QString &text) {
        QStringList &list = texts[language];
        if (repeatOf < 0)
            list.append(text);
        else if (repeatOf < list.size())
            list[repeatOf] = text;
    };
    const QJsonValue title = item.value(DescriptorKeys::Title);
    if (title.isObject()) {
        const QJsonObject perLanguage = title.toObject();
        for (auto it = perLanguage.constBegin(); it != perLanguage.constEnd(); ++it)
            storeText(it.key(), it.value().toString());
    } else if (title.isString()) {
        storeText(DescriptorKeys::NoLanguage, title.toString());
    }
    fields.append(item.value(DescriptorKeys::Field).toString());
}

void ComboBoxModel::Content::addGenerated(const QJsonObject &generator)
{
    QHash<QString, QString> templates;
    const QJsonValue title = generator.value(DescriptorKeys::Title);
    if (title.isObject()) {
        const QJsonObject perLanguage = title.toObject();
        for (auto it = perLanguage.constBegin(); it != perLanguage.constEnd(); ++it)
            templates.insert(it.key(), it.value().toString());
    } else if (title.isString()) {
        templates.insert(DescriptorKeys::NoLanguage, title.toString());
    }

    const QVector<GeneratedItem> items = generatedItems(generator);
    values.reserve(values.size() + items.size());
    for (const GeneratedItem &item : items) {
        // The row's value comes from itemValue, the "${value}" in its text from computedValue.
        values.append(item.itemValue);
        if (templates.isEmpty())
            continue;
        // Texts count from 1, so index 0 shows as "1". The widening comes before the addition, so
        // the sum cannot overflow an int.
        const QString indexText = QString::number(qint64(item.index) + 1);
        const QString valueText = QString::number(item.computedValue);
        for (auto it = templates.constBegin(); it != templates.constEnd(); ++it) {
            QString text = it.value();
            text.replace(QLatin1String("${index}"), indexText);
            text.replace(QLatin1String("${value}"), valueText);
            texts[it.key()].append(text);
        }
    }
}
