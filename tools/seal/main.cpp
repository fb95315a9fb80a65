// zonewright-seal: JSON text in, enciphered ".set" file out.
#include "boundeduncompress.h"
#include "configsealer.h"
#include "configurationcipherkey.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Returns the exit status, so main() can report a problem and leave in one statement.
int fail(const QString &message)
{
    fprintf(stderr, "zonewright-seal: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

// Checks the arguments, flags and key before opening the input, and leaves the output to
// sealToFile(), so a bad command line touches no file. Exits with 0 on success and 1 on a failure
// reported through fail().
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zonewright-seal"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Seals JSON text into the enciphered form of the flavour and sensor "
                       "profile files."));
    parser.addHelpOption();
    const QCommandLineOption flagsOption(
        QStringLiteral("flags"),
        QStringLiteral("1 packs the payload, 2 adds a CRC-16, 4 a SHA-1 digest (default %1).")
            .arg(ConfigSealer::defaultFlags),
        QStringLiteral("0-7"), QString::number(ConfigSealer::defaultFlags));
    const QCommandLineOption keyOption(
        QStringLiteral("key"),
        QStringLiteral("The cipher key, 16 hexadecimal digits (default: the built-in key)."),
        QStringLiteral("hex"));
    parser.addOption(flagsOption);
    parser.addOption(keyOption);
    parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The JSON text."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The sealed file."));
    // process() ends the program itself for --help or an unknown option, so the code below sees
    // only options that parsed.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return fail(QStringLiteral("give one input and one output file (see --help)"));

    bool flagsOk = false;
    const int flags = parser.value(flagsOption).toInt(&flagsOk);
    // toInt() reads decimal and clears flagsOk on anything else. The flags add up: 3 is 1 + 2, a
    // packed payload with a CRC-16.
    if (!flagsOk || flags < 0 || flags > ConfigSealer::allFlags)
        return fail(
            QStringLiteral("--flags takes a number from 0 to %1").arg(ConfigSealer::allFlags));

    // The built-in key stays in use unless --key is given; a --key that does not parse stops the
    // program instead of falling back to it.
    quint64 key = ConfigurationCipherKey::builtIn();
    if (parser.isSet(keyOption) && !ConfigurationCipherKey::parse(parser.value(keyOption), &key))
        return fail(QStringLiteral("--key takes exactly %1 hexadecimal digits")
                        .arg(ConfigurationCipherKey::Digits));

    QFile input(files.at(0));
    // Opened without text mode, so line endings are sealed exactly as they stand in the input.
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(files.at(0), input.errorString()));
    // One byte beyond the limit is enough to refuse a text that is too large.
    const QByteArray text = input.read(qint64(maxConfigurationBytes) + 1);

    QString error;
    // A text that filled the extra byte is refused here by the size check in sealToFile(), which
    // sets error whenever it returns false.
    if (!ConfigSealer(key, flags).sealToFile(text, files.at(1), &error))
        return fail(QStringLiteral("cannot write %1: %2").arg(files.at(1), error));
    return 0;
}
