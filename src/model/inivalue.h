#ifndef INIVALUE_H
#define INIVALUE_H

#include <QString>
#include <QVariant>

// One value of a settings file in the text form Qt's settings store writes
// (IniDocument gives the text), read as the type its key holds, and a value
// written back in that form.
//
// Of the serialised forms ("@ByteArray(...)", "@Variant(...)", "@Rect(...)"
// ...) only a byte array on a key that holds one is taken, and only when it
// begins as the window writes it; "@String(...)" and "@@" give a text. None
// of them ever reaches a decoder of Qt's own: any other form, on any key,
// cannot be read.
class IniValue
{
public:
    enum class Type {
        // A widget's saved geometry and a main window's saved state: byte
        // arrays that begin with the window's magic number and marker.
        Geometry,
        WindowState,
        Bool,
        Int,
        Real,
        Text
    };

    // The stored text as a value of the type; invalid when it cannot be
    // read as one (a null text is none).
    static QVariant read(Type type, const QString &stored);
    // A value of one of the types as the file holds it.
    static QString stored(const QVariant &value);
};

#endif // INIVALUE_H
