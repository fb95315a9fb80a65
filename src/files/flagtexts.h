#ifndef FLAGTEXTS_H
#define FLAGTEXTS_H

#include <QCoreApplication>
#include <QStringList>

// The translated text of every flag that is set, in the order of the table.
template<typename Flags, typename Flag, int count>
QStringList flagTexts(Flags errors, const char *context, const Flag (&flags)[count],
                      const char *const (&texts)[count])
{
    QStringList result;
    for (int i = 0; i < count; ++i) {
        if (errors.testFlag(flags[i]))
            result.append(QCoreApplication::translate(context, texts[i]));
    }
    return result;
}

#endif // FLAGTEXTS_H
