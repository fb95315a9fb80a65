/*
 * Holds the keys of a measurement log, the tag line of each and the test for the line that starts
 * a record. The key list is built first and the tag table is derived from it; both are made once,
 * on first use, and then shared. The record start is kept in a plain and a scrambled form, so that
 * stored lines can be compared without descrambling them.
 */
#include "measurementtags.h"

#include "linescrambler.h"

#include <QHash>

namespace {

QStringList buildKeys()
{
    QStringList keys = {QStringLiteral("appVersion"),      QStringLiteral("model"),
                        QStringLiteral("serialNumber"),    QStringLiteral("startStep"),
                        QStringLiteral("endStep"),         QStringLiteral("frontStep"),
                        QStringLiteral("minDistance"),     QStringLiteral("maxDistance"),
                        QStringLiteral("totalSteps"),      QStringLiteral("scanMsec"),
                        QStringLiteral("captureMode"),     QStringLiteral("motorSpeed"),
                        QStringLiteral("grouping"),        QStringLiteral("version"),
                        QStringLiteral("detectArea"),      QStringLiteral("timestamp"),
                        QStringLiteral("logtime"),         QStringLiteral("scan"),
                        QStringLiteral("operationMode"),   QStringLiteral("areaNumber"),
                        QStringLiteral("detection"),       QStringLiteral("errorStatus"),
                        QStringLiteral("lastErrorNumber"), QStringLiteral("lockoutStatus")};
    const auto numbered = [&keys](const QString &pattern, int count) {
        for (int i = 1; i <= count; ++i)
            keys.append(pattern.arg(i));
    };
    // These counts are the highest numbers that have a tag; a record carries fewer, as
    // MeasurementRecordLayout sets out.
    numbered(QStringLiteral("ossd%1Status"), 8);
    numbered(QStringLiteral("warning%1Status"), 7);
    numbered(QStringLiteral("mutingStateOssd%1"), 8);
    numbered(QStringLiteral("resetRequest%1"), 8);
    keys << QStringLiteral("encoderSpeed") << QStringLiteral("patternNumber")
         << QStringLiteral("standbyStatus") << QStringLiteral("contaminationStatus")
         << QStringLiteral("laserOff");
    return keys;
}

QHash<QString, QString> buildTags()
{
    QHash<QString, QString> tags;
    for (const QString &key : MeasurementTags::keys())
        tags.insert(key, QLatin1Char('[') + key + QLatin1Char(']'));
    // These must come after the loop: insert() replaces the value already there, so the bracketed
    // key gives way to the special spelling. The last one differs only in its capital C.
    tags.insert(QStringLiteral("version"), QStringLiteral("[versionType]"));
    tags.insert(QStringLiteral("detectArea"), QStringLiteral("[detectAreaOnly]"));
    tags.insert(QStringLiteral("contaminationStatus"), QStringLiteral("[ContaminationStatus]"));
    return tags;
}

const QByteArray &storedRecordStart(bool scrambled)
{
    // The scrambled form can be a constant because it is made with a default LineScrambler and
    // each line starts again at the first key byte.
    static const QByteArray plain = MeasurementTags::recordStartTag().toLatin1();
    static const QByteArray hex = LineScrambler().scrambleBytes(plain);
    return scrambled ? hex : plain;
}

} // namespace

const QStringList &MeasurementTags::keys()
{
    static const QStringList keys = buildKeys();
    return keys;
}

QString MeasurementTags::tag(const QString &key)
{
    static const QHash<QString, QString> tags = buildTags();
    return tags.value(key);
}

const QStringList &MeasurementTags::headerKeys()
{
    // The order matters beyond writing: mandatoryHeaderFields counts from the front, so the 12
    // keys up to motorSpeed are required, and grouping, version and detectArea may be absent.
    static const QStringList keys = {QStringLiteral("appVersion"),   QStringLiteral("model"),
                                     QStringLiteral("serialNumber"), QStringLiteral("startStep"),
                                     QStringLiteral("endStep"),      QStringLiteral("frontStep"),
                                     QStringLiteral("minDistance"),  QStringLiteral("maxDistance"),
                                     QStringLiteral("totalSteps"),   QStringLiteral("scanMsec"),
                                     QStringLiteral("captureMode"),  QStringLiteral("motorSpeed"),
                                     QStringLiteral("grouping"),     QStringLiteral("version"),
                                     QStringLiteral("detectArea")};
    return keys;
}

QString MeasurementTags::recordStartTag()
{
    // Must stay equal to tag("timestamp"), which MeasurementRecordLayout expects as a record's
    // first line.
    return QStringLiteral("[timestamp]");
}

bool MeasurementTags::isRecordStart(const char *line, qint64 size, bool scrambled)
{
    const QByteArray &start = storedRecordStart(scrambled);
    if (size < start.size())
        return false;
    // Only the beginning is compared, so a plain "[timestamp]x" also starts a record here;
    // MeasurementRecordLayout compares the whole line and then finds that record garbled.
    if (scrambled)
        return qstrnicmp(line, start.constData(), static_cast<uint>(start.size())) == 0;
    return qstrncmp(line, start.constData(), static_cast<uint>(start.size())) == 0;
}

int MeasurementTags::recordStartLength(bool scrambled)
{
    return storedRecordStart(scrambled).size();
}
