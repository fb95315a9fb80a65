#ifndef SAFETYCOMMANDGENERATORFACTORY_H
#define SAFETYCOMMANDGENERATORFACTORY_H

#include <QObject>

class SafetyCatCommnadGenerator;

// Makes the command generator for a scanner version.
class SafetyCommandGeneratorFactory : public QObject
{
    Q_OBJECT
public:
    explicit SafetyCommandGeneratorFactory(QObject *parent = nullptr);

    // A new generator owned by `parent`. Every supported version uses the
    // current generator, so the version type does not change the result.
    virtual SafetyCatCommnadGenerator *create(int versionType, QObject *parent) const;
};

#endif // SAFETYCOMMANDGENERATORFACTORY_H
