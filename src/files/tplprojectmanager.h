#ifndef TPLPROJECTMANAGER_H
#define TPLPROJECTMANAGER_H

#include "kzpprojectmanager.h"

// The project manager under the template file extension.
class TplProjectManager : public KzpProjectManager
{
    Q_OBJECT

public:
    using KzpProjectManager::KzpProjectManager;

    QString description() const override;
    QString extension() const override;
};

#endif // TPLPROJECTMANAGER_H
