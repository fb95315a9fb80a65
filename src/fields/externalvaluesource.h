#ifndef EXTERNALVALUESOURCE_H
#define EXTERNALVALUESOURCE_H

#include <QJsonObject>

// An outside object that knows about other settings and can tell whether a
// descriptor item is available. Editors take an optional one; none is
// supplied in the application, so items are never filtered there.
class ExternalValueSource
{
public:
    ExternalValueSource() = default;
    ExternalValueSource(const ExternalValueSource &) = delete;
    ExternalValueSource &operator=(const ExternalValueSource &) = delete;
    virtual ~ExternalValueSource();

    // Whether one "dependency" object holds.
    virtual bool isDependencyMet(const QJsonObject &dependency) const = 0;

    // An item without "dependency" is available; an object dependency is
    // asked; an array fails on the first object element that fails (other
    // elements are ignored); of other values only false rejects.
    bool isItemAvailable(const QJsonObject &item) const;
};

#endif // EXTERNALVALUESOURCE_H
