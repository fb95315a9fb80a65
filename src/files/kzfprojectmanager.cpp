/*
 * Supplies only the description and extension; saving and loading are inherited.
 */
#include "kzfprojectmanager.h"

QString KzfProjectManager::description() const
{
    return tr("FoE File");
}

QString KzfProjectManager::extension() const
{
    return QStringLiteral("kzf");
}
