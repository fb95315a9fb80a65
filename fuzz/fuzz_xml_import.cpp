// Parses arbitrary bytes as an XML area exchange file and checks what the
// reader collects.
#include "xmlfilehandler.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlFileHandler handler;
    handler.parse(&buffer);
    for (const XmlFileHandler::Operation &operation : handler.operations()) {
        if (operation.kind == XmlFileHandler::Operation::ApplyArea
            && !operation.area.contains(QStringLiteral("Type"))) {
            fprintf(stderr, "an area without a type is applied\n");
            abort();
        }
    }
    return 0;
}
