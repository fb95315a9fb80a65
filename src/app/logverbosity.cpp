/*
 * Turns the command line and one environment value into logging filter rules; requested() and
 * withoutSwitch() both compare with switchName(), so the two agree on what the switch is.
 */
#include "logverbosity.h"

#include <QLoggingCategory>

namespace LogVerbosity {

QString switchName()
{
    return QStringLiteral("--verbose");
}

const char *environmentVariable()
{
    return "ZW_VERBOSE";
}

bool requested(const QStringList &arguments, const QByteArray &environmentValue)
{
    if (!environmentValue.isEmpty() && environmentValue != "0")
        return true;
    // Starting at index 1 skips the program's own name; a switch that is absent gives -1.
    return arguments.indexOf(switchName(), 1) > 0;
}

QStringList withoutSwitch(const QStringList &arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) != switchName())
            kept << arguments.at(i);
    }
    return kept;
}

QString filterRules(bool verbose)
{
    return verbose ? QString() : QStringLiteral("*.debug=false\n*.info=false");
}

void apply(bool verbose)
{
    QLoggingCategory::setFilterRules(filterRules(verbose));
}

} // namespace LogVerbosity
