#pragma once

#include <QObject>

// The interface of every settings report.
class ISafetyProjectReport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};
