#ifndef LOGVERBOSITY_H
#define LOGVERBOSITY_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Which of the program's log lines reach the terminal. Debug and info lines
// trace the program's own steps for its developers and stay off; warnings and
// critical messages always pass. The switch "--verbose" on the command line,
// or the environment variable ZW_VERBOSE set to anything but empty or "0",
// turns the trace on. Qt's own QT_LOGGING_RULES still override both.
namespace LogVerbosity {

QString switchName();
const char *environmentVariable();

// Whether the arguments (after the program's name) or the environment value
// ask for the trace.
bool requested(const QStringList &arguments, const QByteArray &environmentValue);

// The arguments without the switch, so that it never counts as a file.
QStringList withoutSwitch(const QStringList &arguments);

// The logging filter rules for the choice (empty when verbose) and their
// installation.
QString filterRules(bool verbose);
void apply(bool verbose);

} // namespace LogVerbosity

#endif // LOGVERBOSITY_H
