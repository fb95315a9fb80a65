/*
 * Translates the adaptation flags of a loaded project into messages for the user. Two parallel
 * tables pair each flag with its text by position, and flagTexts does the selection and
 * translation from them.
 */
#include "projectunsupporterrors.h"

#include "flagtexts.h"

// Flags combine as bits: 0x10010 is 0x10 plus 0x10000 and gives the 70mm width message followed by
// the one about the area comment. A value of 0 has no flag set and so no message.
QStringList projectUnsupportTexts(ProjectUnsupportErrors errors)
{
    // The order here is the order of the messages, from the lowest bit up. A new flag needs an
    // entry here and one at the same position in texts, or the later flags would be paired with
    // the wrong messages.
    static const ProjectUnsupportError flags[] = {
        ProjectScanSkipCountDisabled,
        ProjectLaserOffModeDisabled,
        ProjectUpsideDownDisabled,
        ProjectReferenceResponseTimeModified,
        ProjectMinimumWidth70Modified,
        ProjectMinimumWidth150Modified,
        ProjectEncoderToleranceModified,
        ProjectEncoderVelocityReset,
        ProjectMasterSlaveDisabled,
        ProjectInputEDisabled,
        ProjectEthernetReset,
        ProjectEncoderInputDisabled,
        ProjectAuxiliaryOutputDisabled,
        ProjectIndependentCommErrorDisabled,
        ProjectIndependentCheckDisabled,
        ProjectEncoderModeDisabled,
        ProjectAreaCommentModified,
    };
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it untranslated,
    // so a static table can hold it. Neighbouring literals without a comma between them join into
    // one text, as in the master slave message; a comma lost between two entries would join them
    // too and shift all that follow.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("ProjectManager", "Scan skip count function is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Laser off mode is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Upside down configuration is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager",
                          "Response time of reference monitor function is modified to 1sec."),
        QT_TRANSLATE_NOOP("ProjectManager", "Minimum detection width is modified to 70mm."),
        QT_TRANSLATE_NOOP("ProjectManager", "Minimum detection width is modified to 150mm."),
        QT_TRANSLATE_NOOP("ProjectManager",
                          "Error tolerance of encoder input function is modified to 45%."),
        QT_TRANSLATE_NOOP("ProjectManager", "Unsupported encoder velocity is reset to default."),
        QT_TRANSLATE_NOOP("ProjectManager", "Operation mode is modified to Protection 1 + "
                                            "Warning 1, 2 and master slave function is "
                                            "disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Input E enable setting is not supported, 8 "
                                            "patterns configuration is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Ethernet information is reset to default."),
        QT_TRANSLATE_NOOP("ProjectManager", "Encoder input function is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Auxiliary output function is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Independent setting for master/slave "
                                            "communication error is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Independent check function is disabled."),
        QT_TRANSLATE_NOOP("ProjectManager", "Operation mode is modified to Protection 1 + "
                                            "Warning 1, 2 and encoder input function is "
                                            "disabled."),
        QT_TRANSLATE_NOOP("ProjectManager",
                          "Unsupported characters from the area comment is removed."),
    };
    // The context must be the one named in the marks above, as Qt finds a translation by context
    // and source text together.
    return flagTexts(errors, "ProjectManager", flags, texts);
}
