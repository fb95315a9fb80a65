/*
 * Works out which sections and keys of a project file would be lost on saving, and words the
 * messages about them. The content is read into settings, these are written to a buffer in plain
 * text, and sectionKeys lists the keys of both sides for comparison. What the buffer lacks becomes
 * an entry, and a newer writer version is noted separately. The message methods only format that
 * result.
 */
#include "unkeptcontent.h"

#include "safetyprojectfile05.h"
#include "safetysensorsettings.h"
#include "sectionedfile.h"
#include "sectionreader.h"
#include "sectionwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QVersionNumber>

namespace {

// A name from a file is shown up to this length.
constexpr int LongestShownName = 64;

// In lower case because it is compared with lower-cased headers; the key below must match in exact
// case.
const QString GeneralHeader = QStringLiteral("[general]");
const QString VersionKey = QStringLiteral("Application Version");

// Sections whose lines are no keys, or are not compared: the areas are
// written back from what was read, the trailer is made anew and [FRAM]
// holds the password.
bool isComparedSection(const QString &header)
{
    // Expects the header already in lower case.
    return header != QLatin1String("[areas]") && header != QLatin1String("[crc]")
           && header != QLatin1String("[fram]");
}

bool isHeader(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

QString shownName(const QString &name)
{
    const QString trimmed = name.trimmed();
    // A name of 65 characters is shown as its first 64 and an ellipsis.
    return trimmed.size() <= LongestShownName ? trimmed
                                              : trimmed.left(LongestShownName) + QChar(0x2026);
}

// A file's sections in order: each header line (trimmed) and the keys of its
// lines, as the readers see them: a section ends at an empty line or at the
// next header, and only the first section of a name counts.
struct SectionKeys
{
    QString header;
    QStringList keys;
};

// Lists key names only, without values. Lines above the first header, and lines with no "=" or
// with nothing before it, add nothing; a key repeated within a section is listed once.
QVector<SectionKeys> sectionKeys(const QByteArray &content, bool scrambled)
{
    QVector<SectionKeys> sections;
    QSet<QString> seen;
    SectionReader reader(&content, scrambled);
    bool inSection = false;
    while (!reader.atEnd()) {
        const QString line = reader.readDecodedLine();
        if (isHeader(line)) {
            const QString header = line.trimmed();
            // A repeated header switches collecting off, so its keys are not credited to the
            // section before it.
            inSection = !seen.contains(header.toLower());
            if (inSection) {
                seen.insert(header.toLower());
                sections.append({header, {}});
            }
            continue;
        }
        if (line.isEmpty()) {
            inSection = false;
            continue;
        }
        // The key ends at the first "=" and is not trimmed: "Name=a=b" gives "Name".
        const int equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0 && !sections.last().keys.contains(line.left(equals)))
            sections.last().keys.append(line.left(equals));
    }
    return sections;
}

// The version of an "Application Version" text ("Ver_1.2.0:Rev_31");
// null when it has none.
QVersionNumber writerVersion(const QString &text)
{
    // "Ver_1.2.0:Rev_31" is cut to "Ver_1.2.0" and then to "1.2.0". Without an underscore the
    // whole part before the colon is parsed.
    const QString named = text.section(QLatin1Char(':'), 0, 0);
    const int underscore = named.indexOf(QLatin1Char('_'));
    return QVersionNumber::fromString(underscore >= 0 ? named.mid(underscore + 1) : named);
}

} // namespace

UnkeptContent UnkeptContent::of(const QByteArray &content, const QString &ownVersion)
{
    UnkeptContent result;

    // What this version keeps: the settings it reads, written back.
    SafetyData::SafetySensorSettings settings;
    // The file is scrambled, while the buffer below is written and listed unscrambled; each flag
    // has to match its side.
    SectionReader fileReader(&content, true);
    SafetyProjectFile05::readSections(fileReader, &settings);
    QByteArray kept;
    QBuffer keptBuffer(&kept);
    if (!keptBuffer.open(QIODevice::WriteOnly))
        return result;
    SectionWriter writer(&keptBuffer, false, false);
    SafetyProjectFile05::writeSections(writer, settings, false);
    keptBuffer.close();
    // Keyed by lower-case header, so that sections match whatever their case.
    QHash<QString, QSet<QString>> keptKeys;
    for (const SectionKeys &section : sectionKeys(kept, false)) {
        const QStringList &keys = section.keys;
        keptKeys.insert(section.header.toLower(), QSet<QString>(keys.cbegin(), keys.cend()));
    }
    // These two count as known, with no keys, so they are not reported as whole sections;
    // isComparedSection keeps their lines from being reported.
    keptKeys.insert(QStringLiteral("[areas]"), {});
    keptKeys.insert(QStringLiteral("[crc]"), {});

    for (const SectionKeys &section : sectionKeys(content, true)) {
        const QString header = section.header.toLower();
        if (header == GeneralHeader) {
            // sectionKeys returns no values, so a second reader fetches the version text.
            SectionReader general(&content, true);
            for (const auto &pair : general.keyValues(section.header)) {
                if (pair.first != VersionKey)
                    continue;
                const QVersionNumber version = writerVersion(pair.second);
                // Versions compare by number, so 1.10.0 is newer than 1.9.0. An equal, older or
                // unreadable version leaves m_newerVersion empty.
                if (!version.isNull() && version > QVersionNumber::fromString(ownVersion))
                    result.m_newerVersion = version.toString();
            }
        }
        const auto known = keptKeys.constFind(header);
        // An unknown section gives one entry; its keys are not listed as well.
        if (known == keptKeys.cend()) {
            result.m_entries.append(shownName(section.header));
            continue;
        }
        if (!isComparedSection(header))
            continue;
        // Keys, unlike headers, are compared in exact case.
        for (const QString &key : section.keys)
            if (!known->contains(key))
                result.m_entries.append(shownName(section.header) + QLatin1Char(' ') + shownName(key));
    }
    return result;
}

UnkeptContent UnkeptContent::ofFile(const QString &path, const QString &ownVersion)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UnkeptContent();
    // Of a longer file only the first maxContentSize bytes are compared.
    return of(file.read(SectionedFile::maxContentSize), ownVersion);
}

QString UnkeptContent::entryLines() const
{
    QStringList lines;
    for (const QString &entry : m_entries.mid(0, MostNamed))
        lines << QStringLiteral("  - ") + entry;
    // With 15 entries, 12 are named and the last line counts the other 3. With 12 or fewer, more
    // is not positive and that line is left out.
    const int more = int(m_entries.size()) - MostNamed;
    if (more > 0)
        lines << QStringLiteral("  - ") + tr("and %1 more").arg(QLocale().toString(more));
    return lines.join(QLatin1Char('\n'));
}

QString UnkeptContent::openMessage(const QString &path) const
{
    const QString file = QDir::toNativeSeparators(path);
    if (!m_newerVersion.isEmpty()) {
        // Both values go into one arg call, so a "%2" within the path is not taken for a
        // placeholder.
        const QString head = tr("%1 was written by a newer version of this application (%2).")
                                 .arg(file, m_newerVersion);
        if (m_entries.isEmpty())
            return head + QLatin1Char('\n') + tr("This version knows everything it holds.");
        return head + QLatin1Char('\n')
               + tr("This version does not know the following and will not keep it when the "
                    "project is saved:")
               + QLatin1Char('\n') + entryLines();
    }
    if (m_entries.isEmpty())
        return QString();
    return tr("%1 holds settings this version does not know. It will not keep them when the "
              "project is saved:")
               .arg(file)
           + QLatin1Char('\n') + entryLines();
}

QString UnkeptContent::saveQuestion(const QString &path) const
{
    // Does not check for entries: ask dropsSomething first, or the list after the colon is empty.
    return tr("Saving the project leaves out what this version does not know of %1:")
               .arg(QDir::toNativeSeparators(path))
           + QLatin1Char('\n') + entryLines();
}
