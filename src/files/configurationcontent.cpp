#include "configurationcontent.h"

#include "areaobject.h"
#include "areassection.h"
#include "crctrailer.h"
#include "safetyprojectfile05.h"
#include "sectionwriter.h"

#include <QBuffer>
#include <QStringList>

QByteArray ConfigurationContent::of(const SafetyData::SafetySensorSettings &settings,
                                    const QVector<QSharedPointer<AreaObject>> &areas)
{
    QByteArray content;
    QBuffer buffer(&content);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    // As the file managers open every file: scrambled, with a copy kept for
    // the trailer's checksum.
    SectionWriter writer(&buffer, true, true);
    SafetyProjectFile05::writeSections(writer, settings, true);
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : areas)
        if (area)
            texts.append(area->content());
    AreasSection::write(writer, texts);
    if (!CrcTrailer::write(writer) || !writer.ok())
        return QByteArray();
    buffer.close();
    return content;
}
