#ifndef SAVEFILENAME_H
#define SAVEFILENAME_H

#include <QCoreApplication>
#include <QString>

class QWidget;

// Asks for the name of a file to write, through the prompts. A name typed
// without the suffix gets a dot and the suffix (any letter case counts);
// when that made another name than the one the dialog confirmed and a file
// of that name exists, the user is asked whether to replace it. An empty
// result means the user gave up.
class SaveFileName
{
    Q_DECLARE_TR_FUNCTIONS(SaveFileName)

public:
    static QString ask(QWidget *parent, const QString &caption, const QString &proposal,
                       const QString &filter, const QString &suffix);
    // The name with ".suffix" appended unless its suffix already is that.
    static QString withSuffix(const QString &name, const QString &suffix);
};

#endif // SAVEFILENAME_H
