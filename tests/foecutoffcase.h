#ifndef FOECUTOFFCASE_H
#define FOECUTOFFCASE_H

#include "childprocess.h"
#include "filebytes.h"
#include "foefilepair.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <array>

#include <unistd.h>

// The steps of a save by name, for the names of test rows.
inline const std::array<const char *, FoeFilePair::StepCount> StepNames{
    "write body",
    "write configuration",
    "write journal",
    "set old body aside",
    "set old configuration aside",
    "put body in",
    "put configuration in",
    "commit",
    "drop old copies"};

// Every entry of a folder, hidden ones and dangling links included.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Saves the pair in the folder in a child process that ends at the step, as
// a save cut off there; true when it ended there.
inline bool cutOffSave(const QString &folder, FoeFilePair::Step at,
                       const QByteArray &body = QByteArrayLiteral("new body"),
                       const QByteArray &configuration = QByteArrayLiteral("new configuration"))
{
    constexpr int EndedAtStep = 42;
    const int exitCode = runInChild([folder, at, body, configuration] {
        FoeFilePair::setStepHook([at](FoeFilePair::Step now) {
            if (now == at)
                ::_exit(EndedAtStep);
            return true;
        });
        FoeFilePair(folder).save(body, configuration);
        return QByteArray();
    });
    return exitCode == EndedAtStep;
}

// A folder with or without a pair A in which a save was cut off (its
// process ended) at a step after its journal, and into which the user then
// copied a pair B, or only one file of it, into the file standing there, if
// one does. It knows what each file must be once the cut-off save is
// undone and the sentences that tell it: an old file goes back only where
// the save's own file or nothing stands at its name, and one whose name a
// file of B holds is kept beside it as "foe_config-previous.<ext>".
struct FoeCutOffCase
{
    FoeCutOffCase(const QString &folder, FoeFilePair::Step at, bool oldPair,
                  const QString &copiedIn)
        : dir(folder), step(at), withOldPair(oldPair),
          copied(copiedIn), paths{FoeFilePair(folder).bodyPath(),
                                  FoeFilePair(folder).configurationPath()}
    {}

    bool isCopied(std::size_t m) const
    {
        return copied == QLatin1String("pair") || copied == Extensions[m];
    }

    // Writes A, cuts a save off at the step, copies B in; false when one of
    // these did not happen.
    bool setUp() const
    {
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (withOldPair && !FileBytes::write(paths[m], OldBytes[m]))
                return false;
        if (!cutOffSave(dir.path(), step, SaveBytes[0], SaveBytes[1]))
            return false;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (isCopied(m) && !FileBytes::write(paths[m], UserBytes[m]))
                return false;
        return true;
    }

    // The content each file of the pair must have after the undoing
    // ("<missing>" for none).
    QByteArray expected(std::size_t m) const
    {
        if (isCopied(m))
            return UserBytes[m];
        return withOldPair ? OldBytes[m] : QByteArray("<missing>");
    }
    bool setAside(std::size_t m) const
    {
        return withOldPair
               && step > (m == 0 ? FoeFilePair::SetOldBodyAside
                                 : FoeFilePair::SetOldConfigurationAside);
    }
    bool putIn(std::size_t m) const
    {
        return step > (m == 0 ? FoeFilePair::PutBodyIn : FoeFilePair::PutConfigurationIn);
    }
    QString oldCopy(std::size_t m) const
    {
        return dir.filePath(QStringLiteral("foe_config-previous.") + Extensions[m]);
    }
    // The old files kept under names of their own.
    QStringList copies() const
    {
        QStringList list;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (isCopied(m) && setAside(m))
                list.append(oldCopy(m));
        return list;
    }
    // The files of the user's that the undoing kept as they are: where
    // the save had found none, or had set the old one aside.
    QStringList kept() const
    {
        QStringList list;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (isCopied(m) && (!withOldPair || setAside(m)))
                list.append(paths[m]);
        return list;
    }
    // The files of the pair in the folder after the undoing.
    QStringList present() const
    {
        QStringList list;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (expected(m) != "<missing>")
                list.append(paths[m]);
        return list;
    }
    // The undoing put a file back, removed one or kept one under a new
    // name.
    bool changed() const
    {
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (setAside(m) || (!withOldPair && !isCopied(m) && putIn(m)))
                return true;
        return false;
    }
    // Files of the user's that the undoing left as they are where the save
    // had found none.
    QStringList keptSentences() const
    {
        QStringList list;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (!withOldPair && isCopied(m))
                list.append(QStringLiteral("%1 was not written by that save and was kept as it is.")
                                .arg(paths[m]));
        return list;
    }
    // What the undoing says before a question about replacing files.
    QString note() const
    {
        const bool bothBack = !isCopied(0) && !isCopied(1) && setAside(0) && setAside(1);
        if (bothBack)
            return QStringLiteral("The last save of the FoE files in %1 was cut off. Both files "
                                  "were put back as they were before it.")
                .arg(dir.path());
        QString text
            = QStringLiteral("The last save of the FoE files in %1 was cut off.").arg(dir.path());
        if (!changed() && keptSentences().isEmpty())
            text += QStringLiteral("\nIt had not changed the FoE files yet.");
        for (std::size_t m = 0; m < paths.size(); ++m) {
            if (isCopied(m) && setAside(m))
                text += QStringLiteral("\n%1 was not written by that save and was left in place; "
                                       "the file that was there before that save was kept as %2.")
                            .arg(paths[m], oldCopy(m));
            else if (!isCopied(m) && setAside(m))
                text += QStringLiteral("\n%1 was put back as it was before it.").arg(paths[m]);
            else if (!isCopied(m) && !withOldPair && putIn(m))
                text += QStringLiteral("\n%1 had been written by that save and was removed.")
                            .arg(paths[m]);
        }
        return text;
    }
    // The whole message of the undoing.
    QString message() const
    {
        QString text = note();
        for (const QString &sentence : keptSentences())
            text += QLatin1Char('\n') + sentence;
        return text;
    }
    // Every entry the folder must hold once the undoing is done.
    QStringList entries(const QStringList &pairFiles) const
    {
        QStringList names;
        for (const QString &path : pairFiles + copies())
            names.append(QFileInfo(path).fileName());
        names.sort();
        return names;
    }

    static inline const std::array<QString, 2> Extensions{QStringLiteral("foe"),
                                                          QStringLiteral("kzf")};
    static inline const std::array<QByteArray, 2> OldBytes{"old body A", "old configuration A"};
    // What the cut-off save writes.
    static inline const std::array<QByteArray, 2> SaveBytes{"new body", "new configuration"};
    static inline const std::array<QByteArray, 2> UserBytes{
        "the user's body B, copied in", "the user's configuration B, copied in"};

    QDir dir;
    FoeFilePair::Step step;
    bool withOldPair;
    QString copied;
    std::array<QString, 2> paths;
};

// Undoes a cut-off save in next's folder: with an open, or with a save that
// then fails at its first step, so that what the undoing did stays.
inline void undoCutOffSave(FoeFilePair &next, bool nextIsSave)
{
    if (nextIsSave) {
        FoeFilePair::setStepHook([](FoeFilePair::Step at) { return at != FoeFilePair::WriteBody; });
        QVERIFY(!next.save("newer body", "newer configuration"));
        QCOMPARE(next.failedFile(), next.bodyPath());
    } else {
        QVERIFY(next.recover());
        QVERIFY(next.failureMessage().isEmpty());
    }
    QVERIFY(next.restored());
}

#endif // FOECUTOFFCASE_H
