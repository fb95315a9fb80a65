/*
 * Holds a file error as a plain value and looks up the translated message for its type only on
 * request.
 */
#include "fileerrorresponse.h"

#include <QCoreApplication>

FileErrorResponse::FileErrorResponse(const QString &text, int type)
{
    // Trimming serves the test alone: " disk " is stored with its blanks, while "  " leaves m_text
    // empty.
    if (!text.trimmed().isEmpty())
        m_text = text;
    // No range check is made: 42 is stored as it is and gets the default message in typeMessage.
    if (type != NoErrorType)
        m_type = type;
}

bool FileErrorResponse::operator==(const FileErrorResponse &other) const
{
    return m_text == other.m_text && m_type == other.m_type;
}

QString FileErrorResponse::typeMessage(int type)
{
    switch (type) {
    case WriteError:
        return QCoreApplication::translate("FileErrorResponse",
                                           "An error occurred when writing to the file.");
    case ReadError:
        return QCoreApplication::translate("FileErrorResponse",
                                           "An error occurred when reading from the file.");
    case CrcError:
        return QCoreApplication::translate("FileErrorResponse", "CRC error occurred.");
    case NotFoundError:
        return QCoreApplication::translate("FileErrorResponse", "The file could not be found.");
    case AccessError:
        return QCoreApplication::translate("FileErrorResponse", "The file could not be accessed.");
    case OpenError:
        return QCoreApplication::translate("FileErrorResponse", "The file could not be opened.");
    // NoErrorType (0) also ends here, so a caller must rule it out first to avoid reporting an
    // error.
    default:
        return QCoreApplication::translate("FileErrorResponse", "The exceptional error occurred.");
    }
}

void FileErrorResponse::registerMetaType()
{
    // Must run before a queued connection delivers this type, since Qt needs it registered to copy
    // the argument.
    qRegisterMetaType<FileErrorResponse>("FileErrorResponse");
}
