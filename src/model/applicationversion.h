#ifndef APPLICATIONVERSION_H
#define APPLICATIONVERSION_H

#include <QString>

// The application's version and revision, and the stamp the files it writes
// carry ("Ver_1.0.0:Rev_244" in a project's, an FoE file's and a
// measurement log's "Application Version").
namespace ApplicationVersion {

// The version that stands, whatever the flavour file says.
QString number();
// The revision of the released application, also compared with the
// profiles' lowest revision.
QString revision();
// "Ver_<version>:Rev_<revision>", the version the application object was
// given (number() before it is set).
QString stamp();

} // namespace ApplicationVersion

#endif // APPLICATIONVERSION_H
