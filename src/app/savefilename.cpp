/*
 * Turns the name confirmed in a save dialog into the name to write, asking a second question only
 * when completing the suffix has led to another file that exists.
 */
#include "savefilename.h"

#include "prompts.h"

#include <QFileInfo>

QString SaveFileName::withSuffix(const QString &name, const QString &suffix)
{
    // Only what follows the last dot is compared: with suffix "set", "a.SET" stays as it is and
    // "a.b" becomes "a.b.set". The suffix is passed without its dot.
    if (QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return name;
    return name + QLatin1Char('.') + suffix;
}

QString SaveFileName::ask(QWidget *parent, const QString &caption, const QString &proposal,
                          const QString &filter, const QString &suffix)
{
    const QString confirmed = prompts().saveFileName(parent, caption, proposal, filter, suffix);
    if (confirmed.isEmpty())
        return QString();
    const QString name = withSuffix(confirmed, suffix);
    if (name != confirmed && QFileInfo::exists(name)) {
        const QMessageBox::StandardButton answer = prompts().question(
            parent, QCoreApplication::applicationName(),
            tr("%1 already exists.").arg(QFileInfo(name).fileName()),
            tr("Do you want to replace it?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return QString();
    }
    return name;
}
