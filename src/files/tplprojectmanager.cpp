/*
 * Supplies the template's own description and extension; the rest is inherited.
 */
#include "tplprojectmanager.h"

QString TplProjectManager::description() const
{
    return tr("Template file");
}

QString TplProjectManager::extension() const
{
    return QStringLiteral("tpl");
}
