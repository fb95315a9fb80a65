#ifndef INTERFACEFONT_H
#define INTERFACEFONT_H

#include <QString>
#include <QStringList>

// The face that draws the Han characters of the interface language. Japanese
// and Chinese write many of the same characters in different shapes, and the
// system's own fallback chooses by the process's locale, not by the language
// the user picked in the menu: the application font therefore keeps its own
// face for Latin text and names the language's face right behind it. Widgets
// that set a family of their own keep it and inherit the list behind it.
class InterfaceFont
{
public:
    // The faces for a language code, the preferred one first; none for a
    // language without Han characters.
    static QStringList hanFamilies(const QString &code);

    // Makes the application font follow the language code. The face the
    // platform gave the application at the first call stays the first one.
    static void apply(const QString &code);
};

#endif // INTERFACEFONT_H
