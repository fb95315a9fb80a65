#ifndef FILEERRORRESPONSE_H
#define FILEERRORRESPONSE_H

#include <QMetaType>
#include <QString>

// What went wrong with a file: an optional text and a type. The file objects
// send empty texts; receivers show the message of the type (typeMessage).
class FileErrorResponse
{
public:
    enum Type : int {
        NoErrorType = 0,
        WriteError = 1,
        ReadError = 2,
        CrcError = 3,
        NotFoundError = 4,
        AccessError = 5,
        OpenError = 6
    };

    FileErrorResponse() = default;
    // The text is kept only when it is not blank, the type only when it is not 0.
    explicit FileErrorResponse(const QString &text, int type = NoErrorType);

    QString text() const { return m_text; }
    int type() const { return m_type; }

    bool operator==(const FileErrorResponse &other) const;
    bool operator!=(const FileErrorResponse &other) const { return !(*this == other); }

    // The message shown for an error of the given type.
    static QString typeMessage(int type);

    // Registers the meta type "FileErrorResponse" for queued signals.
    static void registerMetaType();

private:
    QString m_text;
    int m_type = NoErrorType;
};

Q_DECLARE_METATYPE(FileErrorResponse)

#endif // FILEERRORRESPONSE_H
