#ifndef SENSORERRORCATALOGUE_H
#define SENSORERRORCATALOGUE_H

#include <QHash>
#include <QString>
#include <QVector>

// The user texts of the scanner's error codes (error number + 64). Each row
// covers a run of codes with one cause and one remedy; codes between rows
// have no text. The texts belong to the sensor object's translation context.
class SensorErrorCatalogue
{
public:
    static constexpr const char *TranslationContext = "SafetySensor";

    struct Row
    {
        int firstCode;
        int lastCode;
        const char *cause;
        // Null when the text is the cause alone.
        const char *remedy;
    };

    // The rows in ascending code order, untranslated.
    static const QVector<Row> &rows();
    // A new table of code to "cause\nremedy", translated now.
    static QHash<int, QString> details();
};

#endif // SENSORERRORCATALOGUE_H
