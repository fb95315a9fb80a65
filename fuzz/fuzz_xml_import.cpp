// Imports arbitrary bytes as an XML area exchange file into a small area
// model: whatever the file holds, a failed import leaves every local area's
// text as it was, and a good one leaves areas whose export imports back
// unchanged and without a warning.
#include "areaobject.h"
#include "areatablemodel.h"
#include "regionfactory.h"
#include "xmlprojectmanager.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList localTexts(const AreaTableModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.localAreaContent(row));
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_xml_import";
    static char *argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    Q_UNUSED(platform)
    static QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("input.xml"));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    RegionFactory factory;
    AreaTableModel model;
    model.setRegionFactory(&factory);
    model.setMaxRange(30000);
    model.setRegionCount(1);
    model.setItemCount(4);
    model.localArea(0)->setAreaType(AreaObject::ReferenceAreaType);
    model.localArea(2)->setMutingEnabled(true);
    // Every area in use, as the application holds them.
    for (int row = 0; row < model.rowCount(); ++row)
        model.localArea(row)->setEnabled(true);
    const QStringList before = localTexts(model);

    XmlProjectManager manager;
    manager.setAreaModel(&model);
    const ProjectManager::OperationError result = manager.load(fileName, nullptr);
    if (result != ProjectManager::NoError) {
        if (localTexts(model) != before) {
            fprintf(stderr, "a failed import changed the areas\n");
            abort();
        }
        return 0;
    }

    const QStringList imported = localTexts(model);
    const QString exported = dir.filePath(QStringLiteral("exported.xml"));
    if (manager.save(exported, false) != ProjectManager::NoError)
        abort();
    bool warned = false;
    QObject::connect(&manager, &ProjectManager::currentAreasUnsupported,
                     [&warned] { warned = true; });
    QObject::connect(&manager, &ProjectManager::xmlFileImportErrors, [&warned] { warned = true; });
    if (manager.load(exported, nullptr) != ProjectManager::NoError || warned
        || localTexts(model) != imported) {
        fprintf(stderr, "the export of an import did not come back unchanged\n");
        abort();
    }
    return 0;
}
