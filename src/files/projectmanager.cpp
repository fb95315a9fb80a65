/*
 * Supplies the neutral defaults that the file managers override, and keeps the data pushed in for
 * them. The settings pointer is kept valid for them: it starts at a set of the manager's own and
 * returns to it whenever null is pushed.
 */
#include "projectmanager.h"

#include "safetysensorsettings.h"

// The default set is a Qt child of the manager and is deleted with it. It must be declared before
// m_settings, whose initial value is copied from it.
ProjectManager::ProjectManager(QWidget *parent)
    : QWidget(parent), m_ownSettings(new SafetyData::SafetySensorSettings(this)),
      m_settings(m_ownSettings)
{
    FileErrorResponse::registerMetaType();
    SafetyErrorData::registerMetaType();
    registerXmlImportErrorMetaTypes();
}

QString ProjectManager::description() const
{
    return QString();
}

QString ProjectManager::extension() const
{
    return QString();
}

ProjectManager::OperationError ProjectManager::load(const QString &fileName,
                                                    ProjectUnsupportErrors *unsupported)
{
    // A manager that does not override this reports success without touching the file or the
    // unsupported flags.
    Q_UNUSED(fileName)
    Q_UNUSED(unsupported)
    return NoError;
}

ProjectManager::OperationError ProjectManager::save(const QString &fileName, bool flag)
{
    Q_UNUSED(fileName)
    Q_UNUSED(flag)
    return NoError;
}

void ProjectManager::setScrambled(bool scrambled)
{
    m_scrambled = scrambled;
}

bool ProjectManager::scrambled() const
{
    return m_scrambled;
}

void ProjectManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // The set pushed before is merely let go, not deleted, as it belongs to someone else.
    m_settings = settings ? settings : m_ownSettings;
}

void ProjectManager::setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels)
{
    m_patternLabels = labels;
}

void ProjectManager::setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels)
{
    m_patternExLabels = labels;
}
