#ifndef KZFPROJECTMANAGER_H
#define KZFPROJECTMANAGER_H

#include "kzpprojectmanager.h"

// The project manager under the FoE file extension: the configuration saved
// for transfer to the scanner over EtherCAT.
class KzfProjectManager : public KzpProjectManager
{
    Q_OBJECT

public:
    using KzpProjectManager::KzpProjectManager;

    QString description() const override;
    QString extension() const override;
};

#endif // KZFPROJECTMANAGER_H
