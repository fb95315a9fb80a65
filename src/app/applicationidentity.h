#ifndef APPLICATIONIDENTITY_H
#define APPLICATIONIDENTITY_H

#include <QString>

// The identity the application sets once at start-up and the rest of the
// program reads through the application object.
namespace ApplicationIdentity {

QString messagePattern();
QString organizationName();
QString organizationDomain();
// The name before a flavour is applied.
QString baseName();
// The version that stands, whatever the flavour file says.
QString version();
QString windowIcon();

// Sets the message pattern, the organisation's name and domain and the
// base name.
void apply();

} // namespace ApplicationIdentity

#endif // APPLICATIONIDENTITY_H
