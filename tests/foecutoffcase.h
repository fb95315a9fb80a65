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
// undone and the sentences that tell it: A goes back as a whole where no
// name holds a file of the user's; otherwise A is kept as a whole as
// "foe_config-previous.<ext>" (the first number free for both files), the
// save's own files at the names go, and the user's stay. The save may write
// A's own content again into the configuration ("kzf") or into both files
// ("both"): a file of that content at its name is A's, never the save's.
struct FoeCutOffCase
{
    FoeCutOffCase(const QString &folder, FoeFilePair::Step at, bool oldPair,
                  const QString &copiedIn, int previousNumber = 1,
                  const QString &equalContent = QString())
        : dir(folder), step(at), withOldPair(oldPair), copied(copiedIn), previous(previousNumber),
          equal(equalContent), paths{FoeFilePair(folder).bodyPath(),
                                     FoeFilePair(folder).configurationPath()}
    {}

    bool isCopied(std::size_t m) const
    {
        return copied == QLatin1String("pair") || copied == Extensions[m];
    }
    // The save writes the old file's content again.
    bool sameAsOld(std::size_t m) const
    {
        return withOldPair
               && (equal == QLatin1String("both") || (equal == Extensions[1] && m == 1));
    }
    QByteArray saveBytes(std::size_t m) const { return sameAsOld(m) ? OldBytes[m] : SaveBytes[m]; }

    // Writes A, cuts a save off at the step, copies B in; false when one of
    // these did not happen.
    bool setUp() const
    {
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (withOldPair && !FileBytes::write(paths[m], OldBytes[m]))
                return false;
        if (!cutOffSave(dir.path(), step, saveBytes(0), saveBytes(1)))
            return false;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (isCopied(m) && !FileBytes::write(paths[m], UserBytes[m]))
                return false;
        return true;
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
    // A file of the user's stands at a name: A is kept aside as a whole.
    bool keep() const { return isCopied(0) || isCopied(1); }
    // A's file is kept as a "-previous" copy (unless the user wrote over
    // it where it stood).
    bool keptOld(std::size_t m) const
    {
        return keep() && withOldPair && (setAside(m) || !isCopied(m));
    }
    bool putBack(std::size_t m) const { return !keep() && setAside(m); }
    // Only a file that the save put in and that is not the old one goes.
    bool removed(std::size_t m) const
    {
        return !isCopied(m) && putIn(m) && (keep() || !setAside(m)) && !sameAsOld(m);
    }

    // The content each file of the pair must have after the undoing
    // ("<missing>" for none).
    QByteArray expected(std::size_t m) const
    {
        if (isCopied(m))
            return UserBytes[m];
        return withOldPair && !keep() ? OldBytes[m] : QByteArray("<missing>");
    }
    QString oldCopy(std::size_t m) const
    {
        QString name = QStringLiteral("foe_config-previous");
        if (previous > 1)
            name += QLatin1Char('-') + QString::number(previous);
        return dir.filePath(name + QLatin1Char('.') + Extensions[m]);
    }
    // The old files kept under names of their own.
    QStringList copies() const
    {
        QStringList list;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (keptOld(m))
                list.append(oldCopy(m));
        return list;
    }
    // The files of the user's that the undoing kept as they are.
    QStringList kept() const
    {
        QStringList list;
        for (std::size_t m = 0; m < paths.size(); ++m)
            if (isCopied(m))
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
            if (putBack(m) || keptOld(m) || removed(m))
                return true;
        return false;
    }
    // What the undoing says before a question about replacing files.
    QString note() const
    {
        QString text
            = QStringLiteral("The last save of the FoE files in %1 was cut off.").arg(dir.path());
        const bool bothBack = putBack(0) && putBack(1);
        if (bothBack)
            text += QStringLiteral("\nBoth files were restored to what they were before that "
                                   "save.");
        if (!changed())
            text += QStringLiteral("\nIt had not changed the FoE files yet.");
        for (std::size_t m = 0; m < paths.size(); ++m) {
            if (putBack(m) && !bothBack)
                text += QStringLiteral("\n%1 was restored to what it was before that save.")
                            .arg(paths[m]);
            if (keptOld(m))
                text += QStringLiteral("\nThe file that was %1 before that save is now %2.")
                            .arg(paths[m], oldCopy(m));
            if (removed(m))
                text += QStringLiteral("\n%1 had been written by that save and was removed.")
                            .arg(paths[m]);
        }
        return text;
    }
    // The whole message of the undoing.
    QString message() const
    {
        QString text = note();
        for (const QString &path : kept())
            text += QStringLiteral("\n%1 was not written by that save and was kept as it is.")
                        .arg(path);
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
    int previous;
    QString equal;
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
