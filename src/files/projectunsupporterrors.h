#ifndef PROJECTUNSUPPORTERRORS_H
#define PROJECTUNSUPPORTERRORS_H

#include <QFlags>
#include <QMetaType>
#include <QStringList>

// Settings of a loaded project that had to be adapted to the current scanner
// version. The loads of this generation adapt only area comments that hold
// characters the scanner does not take.
enum ProjectUnsupportError : int {
    ProjectScanSkipCountDisabled = 0x1,
    ProjectLaserOffModeDisabled = 0x2,
    ProjectUpsideDownDisabled = 0x4,
    ProjectReferenceResponseTimeModified = 0x8,
    ProjectMinimumWidth70Modified = 0x10,
    ProjectMinimumWidth150Modified = 0x20,
    ProjectEncoderToleranceModified = 0x40,
    ProjectEncoderVelocityReset = 0x80,
    ProjectMasterSlaveDisabled = 0x100,
    ProjectInputEDisabled = 0x200,
    ProjectEthernetReset = 0x400,
    ProjectEncoderInputDisabled = 0x800,
    ProjectAuxiliaryOutputDisabled = 0x1000,
    ProjectIndependentCommErrorDisabled = 0x2000,
    ProjectIndependentCheckDisabled = 0x4000,
    ProjectEncoderModeDisabled = 0x8000,
    // An area comment held characters that the area editor and the scanner
    // do not take; they were removed.
    ProjectAreaCommentModified = 0x10000
};
Q_DECLARE_FLAGS(ProjectUnsupportErrors, ProjectUnsupportError)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProjectUnsupportErrors)

// The message of every flag that is set, in flag order.
QStringList projectUnsupportTexts(ProjectUnsupportErrors errors);

Q_DECLARE_METATYPE(ProjectUnsupportErrors)

#endif // PROJECTUNSUPPORTERRORS_H
