#ifndef INTERFACEFONT_H
#define INTERFACEFONT_H

#include <QString>
#include <QStringList>

class QWidget;

// The faces of the application font. Japanese and Chinese write many of the
// same characters in different shapes, and the system's own fallback chooses
// by the process's locale, not by the language the user picked in the menu;
// on a Japanese or Chinese system the face the platform hands over is
// moreover a Han face whose Latin letters and kana all have one width. The
// application font therefore names a proportional Latin face first and the
// interface language's Han faces right behind it, the platform's face last
// for what neither draws. Widgets that set a family of their own keep it and
// inherit the list behind it.
class InterfaceFont
{
public:
    // The faces for a language code, the preferred one first; none for a
    // language without Han characters.
    static QStringList hanFamilies(const QString &code);

    // Whether the installed face suits Latin text: it draws Latin letters in
    // widths of their own ("i" narrower than "M"; measured, not asked: a Han
    // face with letters of one width does not call itself fixed-pitch) and
    // no Han characters, which must come from the language's face.
    static bool suitsLatin(const QString &family);

    // The face for Latin text: the platform's when it suits, else the first
    // installed face of a short list that does, else still the platform's.
    static QString latinFamily(const QString &platformFamily);

    // The application font's faces for a language code, in order.
    static QStringList families(const QString &platformFamily, const QString &code);

    // Makes the application font follow the language code. The face the
    // platform gave the application at the first call stays its platform
    // face.
    static void apply(const QString &code);
    // The same with the platform's face named.
    static void apply(const QString &platformFamily, const QString &code);

private:
    // A widget with a style sheet takes its font when it is polished and
    // keeps it when the application font changes: the outermost ones below
    // the widget are polished again, each polish reaching the widgets inside.
    static void repolishStyledWidgets(QWidget *widget);
};

#endif // INTERFACEFONT_H
