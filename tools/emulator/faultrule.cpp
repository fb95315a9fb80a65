/*
 * Turns the text form of a fault into a FaultRule and decides which requests a rule applies to.
 * parse() splits off the prefix, then the count, then the value, and looks the kind up in
 * KindNames; setValue() checks the value and fills in defaults. make() builds a rule from code and
 * goes through the same defaults.
 */
#include "faultrule.h"

#include <QStringList>

namespace {

struct KindName
{
    FaultRule::Kind kind;
    const char *name;
    const char *help;
};

// Both parse() and syntaxHelp() read this table, so a kind without an entry can be made only from
// code. Names match by exact case.
const KindName KindNames[] = {
    {FaultRule::WrongCrc, "crc", "wrong CRC"},
    {FaultRule::LowerCaseCrc, "lowercrc", "the CRC in lower-case letters"},
    {FaultRule::WrongLength, "len", "wrong LEN (the CRC matches it)"},
    {FaultRule::WrongDataLength, "datalen", "=N: N more data characters, LEN and CRC right"},
    {FaultRule::Status, "status", "=XX: status field XX"},
    {FaultRule::Delay, "delay", "=MS: reply MS milliseconds late"},
    {FaultRule::NoReply, "noreply", "no reply"},
    {FaultRule::Split, "split", "=A,B/MS: cut at byte offsets A, B with MS ms pauses"},
    {FaultRule::Merge, "merge", "send together with the next reply"},
    {FaultRule::Duplicate, "duplicate", "=MS: a second copy MS ms later"},
    {FaultRule::Garbage, "garbage", "=TEXT: TEXT ahead of the frame"},
    {FaultRule::StrayEtx, "etx", "a stray ETX ahead of the frame"},
    {FaultRule::Unsolicited, "unsolicited", "=PAYLOAD: an extra frame ahead of the reply"},
    {FaultRule::Drop, "drop", "close the connection instead of replying"},
};

bool setValue(FaultRule &rule, const QString &value, QString *error)
{
    bool ok = true;
    switch (rule.kind) {
    case FaultRule::WrongDataLength:
        rule.number = value.isEmpty() ? 1 : value.toInt(&ok);
        // A negative number takes characters away; 0 would change nothing and is refused.
        ok = ok && rule.number != 0;
        break;
    case FaultRule::Delay:
        // Past the client's one-second reply time-out unless told otherwise.
        rule.number = value.isEmpty() ? 1500 : value.toInt(&ok);
        ok = ok && rule.number >= 0;
        break;
    case FaultRule::Duplicate:
        rule.number = value.isEmpty() ? 50 : value.toInt(&ok);
        ok = ok && rule.number >= 0;
        break;
    case FaultRule::Status:
        rule.text = value.toLatin1();
        ok = rule.text.size() == 2;
        break;
    case FaultRule::Garbage:
        rule.text = value.isEmpty() ? QByteArrayLiteral("#garbage#") : value.toLatin1();
        break;
    case FaultRule::Unsolicited:
        rule.text = value.isEmpty() ? QByteArrayLiteral("NM0000") : value.toLatin1();
        break;
    case FaultRule::Split: {
        const QStringList parts = value.split(QLatin1Char('/'));
        // For 12,40/50 the cuts are 12 and 40 and the pause is 50. An empty value still splits
        // into one part, so parts.at(0) exists.
        rule.number = parts.size() > 1 ? parts.at(1).toInt(&ok) : 50;
        for (const QString &cut : parts.at(0).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A flag of its own, since toInt() would overwrite a failure already noted in ok.
            bool cutOk = false;
            rule.cuts.append(cut.toInt(&cutOk));
            ok = ok && cutOk && rule.cuts.last() > 0;
        }
        ok = ok && !rule.cuts.isEmpty() && parts.size() <= 2 && rule.number >= 0;
        break;
    }
    default:
        // The other kinds take no value, so crc=1 is an error.
        ok = value.isEmpty();
        break;
    }
    if (!ok && error)
        *error = QStringLiteral("bad value \"%1\"").arg(value);
    return ok;
}

} // namespace

bool FaultRule::matches(const QByteArray &request) const
{
    // Always is -1 and so never counts as used up. An empty prefix matches every request.
    return remaining != 0 && request.startsWith(prefix);
}

FaultRule FaultRule::make(const QByteArray &prefix, Kind kind, int count)
{
    FaultRule rule;
    rule.prefix = prefix;
    rule.kind = kind;
    rule.remaining = count;
    // The empty value selects the defaults. Status and Split have none, so the caller has to set
    // text or cuts itself.
    setValue(rule, QString(), nullptr);
    return rule;
}

std::optional<FaultRule> FaultRule::parse(const QString &text, QString *error)
{
    // The first colon ends the prefix; later ones belong to the value.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        if (error)
            *error = QStringLiteral("expected PREFIX:KIND");
        return std::nullopt;
    }
    FaultRule rule;
    rule.prefix = text.left(colon).toLatin1();
    QString rest = text.mid(colon + 1);

    // The last star starts the count, so a value with a star in it needs an explicit count:
    // garbage=a*b*1 gives the text a*b once.
    const int star = rest.lastIndexOf(QLatin1Char('*'));
    if (star >= 0) {
        const QString count = rest.mid(star + 1);
        bool ok = true;
        rule.remaining = count == QLatin1String("always") ? Always : count.toInt(&ok);
        // 0 would never match. -1 passes as another way to write always, and anything below it is
        // refused.
        if (!ok || rule.remaining == 0 || rule.remaining < Always) {
            if (error)
                *error = QStringLiteral("bad count \"%1\"").arg(count);
            return std::nullopt;
        }
        rest.truncate(star);
    }
    const int equals = rest.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? rest : rest.left(equals);
    const QString value = equals < 0 ? QString() : rest.mid(equals + 1);
    for (const KindName &entry : KindNames) {
        if (name == QLatin1String(entry.name)) {
            rule.kind = entry.kind;
            if (!setValue(rule, value, error))
                return std::nullopt;
            return rule;
        }
    }
    if (error)
        *error = QStringLiteral("unknown fault \"%1\"").arg(name);
    return std::nullopt;
}

QString FaultRule::syntaxHelp()
{
    QStringList lines;
    // Names are padded to 12 characters to line up the help texts.
    for (const KindName &entry : KindNames)
        lines.append(QStringLiteral("  %1  %2")
                         .arg(QLatin1String(entry.name), -12)
                         .arg(QLatin1String(entry.help)));
    return lines.join(QLatin1Char('\n'));
}
