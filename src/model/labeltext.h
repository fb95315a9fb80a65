#ifndef LABELTEXT_H
#define LABELTEXT_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The punctuation that joins texts composed in code, in the language
// installed: a name and its value ("Version: 1.2" in English and Japanese,
// "版本：1.2" in Chinese), a label before its field, a list of such pairs and
// a remark in brackets. Composing a label through these keeps one colon
// style per language on the screen and in the reports.
class LabelText
{
    Q_DECLARE_TR_FUNCTIONS(LabelText)

public:
    // "name: value".
    static QString labelled(const QString &name, const QString &value);
    // "name:", a label before the field it names.
    static QString label(const QString &name);
    // "a, b, c".
    static QString list(const QStringList &items);
    // "text (remark)".
    static QString aside(const QString &text, const QString &remark);
};

#endif // LABELTEXT_H
