/*
 * Reads the profile files of one folder during construction and serves them as a read-only table
 * and through product lookups. A file whose object has no product goes to the failure list, from
 * which loadWarning builds the text for the user. The other profiles are sorted once, and the
 * table rows and the "first match" of the lookups both follow that order. Since loading ends
 * before a view can be attached, no model reset is signalled.
 */
#include "sensorprofilemodel.h"

#include "boundeduncompress.h"
#include "configurationloader.h"
#include "labeltext.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace {

const QString productKey = QStringLiteral("product");
const QString orderKey = QStringLiteral("order");
const QString titleKey = QStringLiteral("title");
const QString versionKey = QStringLiteral("version");
const QString minRevisionKey = QStringLiteral("min_revision");
const QString supportedKey = QStringLiteral("supported");
const QString hasPnpKey = QStringLiteral("has_pnp");
const QString fileNameKey = QStringLiteral("filename");

// Strict test: only the JSON value true counts. A missing key, the number 1 and the string "true"
// all give false.
bool isTrue(const QJsonObject &object, const QString &key)
{
    return object.value(key) == QJsonValue(true);
}

} // namespace

SensorProfileModel::SensorProfileModel(const QString &applicationRevision, const QString &folder,
                                       QObject *parent)
    : QAbstractTableModel(parent), m_applicationRevision(applicationRevision)
{
    load(folder);
}

QString SensorProfileModel::applicationFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QStringLiteral("/plugins");
}

void SensorProfileModel::load(const QString &folder)
{
    const QDir dir(folder);
    m_folder = dir.absolutePath();
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.") + QStringLiteral("set")},
                                                  QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        QJsonObject profile = loadConfiguration(file.absoluteFilePath());
        // Only the key's presence is tested. An empty object and a filled one without a product
        // both end here, and failureReason tells them apart.
        if (!profile.contains(productKey)) {
            const char *reason = failureReason(file.absoluteFilePath(), profile);
            qWarning().noquote() << "Sensor profile" << file.absoluteFilePath()
                                 << "not loaded:" << QString::fromLatin1(reason);
            m_failures.append({file.fileName(), reason});
            continue;
        }
        // Replaces any "filename" the profile's own text holds, so the entry names the file it was
        // read from.
        profile.insert(fileNameKey, file.fileName());
        m_profiles.append(profile);
    }
    // A missing order counts as 0 and so comes before 1. Titles compare by character code, not by
    // locale, which puts "Z" before "a". Profiles alike in both have no guaranteed order, as
    // std::sort is not stable.
    std::sort(m_profiles.begin(), m_profiles.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const int orderA = a.value(orderKey).toInt();
        const int orderB = b.value(orderKey).toInt();
        if (orderA != orderB)
            return orderA < orderB;
        return a.value(titleKey).toString() < b.value(titleKey).toString();
    });
}

// The checks depend on their order, each text being right only once the earlier causes are ruled
// out. The results are string literals, so LoadFailure can keep the bare pointer, and loadWarning
// translates it when the text is built.
const char *SensorProfileModel::failureReason(const QString &path, const QJsonObject &profile)
{
    if (!profile.isEmpty())
        return QT_TR_NOOP("it names no product");
    const QFileInfo file(path);
    if (file.size() == 0)
        return QT_TR_NOOP("the file is empty");
    // Changing the limit stops the build here until the text is changed too. A file of exactly
    // 16777216 bytes still passes the size check; one byte more is too large.
    static_assert(maxConfigurationBytes == 16 * 1024 * 1024, "the text below names the limit");
    if (file.size() > maxConfigurationBytes)
        return QT_TR_NOOP("the file is too large (a profile holds at most 16 MB)");
    // The file is read a second time, because the empty object from loading does not tell an
    // unreadable file from text that fails to parse.
    if (readConfigurationFile(path).isEmpty())
        return QT_TR_NOOP("the file cannot be read or deciphered (damaged or cut short)");
    return QT_TR_NOOP("its text is not a valid profile (a JSON object)");
}

QString SensorProfileModel::loadWarning() const
{
    // The two parts are independent: if every file failed both appear, separated by a blank line,
    // while a folder without profile files gives only the second.
    QStringList parts;
    if (!m_failures.isEmpty()) {
        QStringList lines;
        for (const LoadFailure &failure : m_failures)
            lines.append(LabelText::labelled(failure.fileName, tr(failure.reason)));
        parts.append(tr("These sensor profiles could not be loaded:\n%1").arg(lines.join('\n')));
    }
    if (m_profiles.isEmpty()) {
        parts.append(tr("No sensor profile was loaded: the application has no scanner model. "
                        "It looked for profiles (*.set) in %1.")
                         .arg(QDir::toNativeSeparators(m_folder)));
    }
    return parts.join(QStringLiteral("\n\n"));
}

int SensorProfileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_profiles.size();
}

int SensorProfileModel::columnCount(const QModelIndex &parent) const
{
    // LastColumn is one past the last real column, so its value 5 is the count of columns 0 to 4.
    // A column added to the enum must go before it.
    return parent.isValid() ? 0 : LastColumn;
}

QVariant SensorProfileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Answered before the orientation check, so vertical headers get the alignment too, though
    // they have no text.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case OrderColumn:
        return tr("Order");
    case ProductColumn:
        return tr("Product");
    case VersionColumn:
        return tr("Version");
    case MinVersionColumn:
        return tr("Min Ver");
    case SupportedColumn:
        return tr("Supported");
    default:
        return QVariant();
    }
}

QVariant SensorProfileModel::data(const QModelIndex &index, int role) const
{
    // Besides validity this checks that row and column are in range, which the at() below relies
    // on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const QJsonObject &profile = m_profiles.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case OrderColumn:
            return QString::number(profile.value(orderKey).toInt());
        // Shows the title; the "product" value that findProfile compares does not appear in the
        // table.
        case ProductColumn:
            return profile.value(titleKey).toString();
        case VersionColumn:
            return profile.value(versionKey).toString();
        case MinVersionColumn:
            return profile.value(minRevisionKey).toInt();
        case SupportedColumn:
            return isTrue(profile, supportedKey) ? tr("Available") : tr("Import");
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    // The column is not looked at, so the whole row turns yellow.
    case Qt::BackgroundRole:
        if (needsNewerApplication(profile))
            return QBrush(Qt::yellow);
        return QVariant();
    default:
        return QVariant();
    }
}

bool SensorProfileModel::needsNewerApplication(const QJsonObject &profile) const
{
    // With application revision "120" a profile asking for 121 is marked and one asking for 120 is
    // not. Text that is no whole number, such as "1.2", converts to 0, as does a missing minimum.
    return m_applicationRevision.toInt() < profile.value(minRevisionKey).toInt();
}

QJsonObject SensorProfileModel::findProfile(const QString &product, bool onlySupported) const
{
    for (const QJsonObject &profile : m_profiles) {
        if (onlySupported && !isTrue(profile, supportedKey))
            continue;
        const QString name = profile.value(productKey).toString();
        // A profile for "ABC" with has_pnp true answers to "ABC" and "ABCP", and is returned
        // unchanged, still naming "ABC". An exact "ABCP" further down the list does not outrank
        // it.
        if (name == product || (isTrue(profile, hasPnpKey) && name + QLatin1Char('P') == product))
            return profile;
    }
    return QJsonObject();
}

QJsonObject SensorProfileModel::profileServingFor(const QString &product) const
{
    const QJsonObject found = findProfile(product, true);
    // Empty can stand for "no match" because a listed profile holds at least its product and file
    // name.
    if (!found.isEmpty())
        return found;
    for (const QJsonObject &profile : m_profiles) {
        if (isTrue(profile, supportedKey))
            return profile;
    }
    return QJsonObject();
}
