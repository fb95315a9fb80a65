// zonewright-docpdf [--edition N] DOCS_FOLDER PROGRAM_FOLDER
// Builds the user manual and the XML format document of every language from
// their sources below DOCS_FOLDER into the program folder.

#include "helpdocumentset.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Text layout needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Zonewright"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the help documents into the program folder."));
    parser.addHelpOption();
    const QCommandLineOption edition(QStringLiteral("edition"),
                                     QStringLiteral("The manual's edition number."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(edition);
    parser.addPositionalArgument(QStringLiteral("docs"), QStringLiteral("The docs folder."));
    parser.addPositionalArgument(QStringLiteral("program"),
                                 QStringLiteral("The folder of the executable."));
    parser.process(application);

    QTextStream err(stderr);
    bool ok = false;
    const int number = parser.value(edition).toInt(&ok);
    if (parser.positionalArguments().size() != 2 || !ok || number < 0) {
        err << parser.helpText();
        return 2;
    }
    HelpDocumentSet documents(parser.positionalArguments().at(0), number);
    if (!documents.build(parser.positionalArguments().at(1))) {
        err << "zonewright-docpdf: " << documents.error() << '\n';
        return 1;
    }
    return 0;
}
