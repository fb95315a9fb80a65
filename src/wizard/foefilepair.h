#ifndef FOEFILEPAIR_H
#define FOEFILEPAIR_H

#include <QString>

#include <functional>

// Writes the two FoE transfer files of one save into a folder so that the
// folder never holds a pair from two saves: both files go to temporaries
// in the folder first and replace "foe_config.foe" and "foe_config.kzf"
// only when both were written. A failure before the renames keeps both old
// files; a failure between them removes the first new file.
class FoeFilePair
{
public:
    // Writes one file; true when it holds the whole content.
    using Writer = std::function<bool(const QString &fileName)>;
    // Moves a file over another; true on success.
    using Rename = std::function<bool(const QString &from, const QString &to)>;

    static QString fileName(const QString &extension);

    explicit FoeFilePair(const QString &folder);

    // The body file is written first, then the configuration file (its
    // temporary ends in the configuration file's extension).
    bool save(const Writer &writeBody, const Writer &writeConfiguration);

    // Replaces the rename used between the two files (for tests).
    void setRename(const Rename &rename) { m_rename = rename; }

    QString bodyPath() const;
    QString configurationPath() const;

private:
    // A new empty file of a unique name in the folder, empty on failure.
    QString reserveTemporary(const QString &extension) const;

    QString m_folder;
    Rename m_rename;
};

#endif // FOEFILEPAIR_H
