// zonewright-emulator: a stand-in scanner on 127.0.0.1 or a pty, for trying
// the application and the link without hardware.

#include "faultrule.h"
#include "passwordtracemasker.h"
#include "scanneremulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Prints traffic with passwords hidden, one direction per masker.
class TrafficPrinter
{
public:
    // Masks before it replaces the framing bytes, so the masker gets the bytes just as the signal
    // delivered them. One call prints one line, whether bytes holds part of a frame or several
    // frames.
    void print(const char *direction, PasswordTraceMasker &masker, const QByteArray &bytes)
    {
        QByteArray shown = masker.mask(bytes);
        shown.replace('\x02', "<STX>").replace('\x03', "<ETX>");
        m_err << direction << ' ' << QString::fromLatin1(shown) << Qt::endl;
    }

    // Each direction needs its own masker, so that text from one is not mixed with text from the
    // other.
    PasswordTraceMasker in;
    PasswordTraceMasker out;

private:
    // Separate from the stream in main(), though both write to stderr. The flush in Qt::endl after
    // each line keeps the output of the two in order.
    QTextStream m_err{stderr};
};

} // namespace

// Returns 2 for a bad option value or an unreadable --load file, 1 when the pty or port cannot be
// opened, and otherwise the result of the event loop. The options that set up the emulator are
// applied before a channel opens, so a bad one ends the program before anything is served.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zonewright-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Emulates a safety laser scanner on 127.0.0.1 (TCP) or a pty. Its scans show "
            "a room and an object that walks into the warning and protection "
            "regions and out again every 8 s.\n\n"
            "Fault rules (--fault PREFIX:KIND[=VALUE][*COUNT], COUNT a number "
            "or \"always\"):\n")
        + FaultRule::syntaxHelp());
    parser.addHelpOption();
    // The help text spells the port out, while the value used comes from DefaultPort, so the two
    // must be changed together.
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("TCP port to listen on (default 10940)."),
        QStringLiteral("port"), QString::number(ScannerEmulator::DefaultPort));
    const QCommandLineOption ptyOption(QStringLiteral("pty"),
                                       QStringLiteral("Serve a pty pair instead of TCP."));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Misbehave as RULE says (repeatable)."),
                                         QStringLiteral("rule"));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("Do not print the traffic."));
    // Has no default value in the parser: without the option the emulator keeps the field it set
    // up itself. The same goes for --serial.
    const QCommandLineOption modelOption(
        QStringLiteral("model"),
        QStringLiteral("The model name the version reply gives (default QXR-50EC)."),
        QStringLiteral("name"));
    const QCommandLineOption serialOption(
        QStringLiteral("serial"),
        QStringLiteral("The serial number the version reply gives (default SN000123)."),
        QStringLiteral("number"));
    const QCommandLineOption loadOption(
        QStringLiteral("load"),
        QStringLiteral("Start holding the configuration that FILE writes: one setting or zone "
                       "write payload a line (SW, PW, WW, MW, RW, as the program sends them), "
                       "taken as in setting mode; empty lines are skipped."),
        QStringLiteral("file"));
    parser.addOptions(
        {portOption, ptyOption, faultOption, quietOption, modelOption, serialOption, loadOption});
    // Ends the program itself on --help or an unknown option.
    parser.process(app);

    QTextStream err(stderr);
    ScannerEmulator emulator;
    // Nothing here reads the request history; it stays small however long
    // the program serves.
    emulator.setHistoryLimit(256);
    // Scans at a real scanner's pace, showing the room and the walking
    // object as time goes by.
    emulator.state().measurement.replyDelayMs = MeasurementScript::ScanMs;
    emulator.state().scene.clock().run();
    if (parser.isSet(modelOption)) {
        const QByteArray model = parser.value(modelOption).toLatin1();
        // rightJustified() pads but does not cut, so a 17-character name would widen the field; it
        // is refused here. "QXR-50EC" has 8 characters and gets 8 spaces in front.
        if (model.isEmpty() || model.size() > 16) {
            err << "bad --model " << parser.value(modelOption) << Qt::endl;
            return 2;
        }
        // The field is 16 characters wide, the name at its right.
        emulator.state().versionFields[0] = model.rightJustified(16, ' ');
    }
    if (parser.isSet(serialOption)) {
        const QByteArray serial = parser.value(serialOption).toLatin1();
        if (serial.isEmpty() || serial.size() > 16) {
            err << "bad --serial " << parser.value(serialOption) << Qt::endl;
            return 2;
        }
        emulator.state().versionFields[5] = serial.rightJustified(16, ' ');
    }
    if (parser.isSet(loadOption)) {
        QFile file(parser.value(loadOption));
        // Opened without the Text flag, so line endings reach payloadLines() as they stand in the
        // file.
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot read --load " << file.fileName() << ": " << file.errorString()
                << Qt::endl;
            return 2;
        }
        QString error;
        if (!emulator.holdWrites(ScannerEmulator::payloadLines(file.readAll()), &error)) {
            err << "bad --load " << file.fileName() << ", " << error << Qt::endl;
            return 2;
        }
    }
    // values() gives every --fault in command-line order, and the first bad rule ends the program.
    for (const QString &rule : parser.values(faultOption)) {
        QString error;
        if (!emulator.addFaultRule(rule, &error)) {
            err << "bad --fault " << rule << ": " << error << Qt::endl;
            return 2;
        }
    }

    // With --pty a --port value is neither used nor checked.
    if (parser.isSet(ptyOption)) {
        if (!emulator.openPty()) {
            err << "cannot open a pty: " << emulator.errorString() << Qt::endl;
            return 1;
        }
        err << "serving " << emulator.ptyPath() << Qt::endl;
    } else {
        bool ok = false;
        const uint port = parser.value(portOption).toUInt(&ok);
        // The upper limit keeps the cast below from wrapping: 65536 would become port 0. Negative
        // numbers and text already leave ok false.
        if (!ok || port > 65535) {
            err << "bad --port " << parser.value(portOption) << Qt::endl;
            return 2;
        }
        if (!emulator.listen(static_cast<quint16>(port))) {
            err << "cannot listen: " << emulator.errorString() << Qt::endl;
            return 1;
        }
        // Prints the port the emulator reports, not the option's text.
        err << "listening on 127.0.0.1:" << emulator.serverPort() << Qt::endl;
    }

    // The lambdas below hold references to this object, so it must live as long as the event loop
    // runs.
    TrafficPrinter printer;
    // With --quiet the signals are not connected at all, so no masking is done either. Protocol
    // faults are still printed.
    if (!parser.isSet(quietOption)) {
        QObject::connect(
            &emulator, &ScannerEmulator::bytesReceived, &app,
            [&printer](const QByteArray &bytes) { printer.print("<<", printer.in, bytes); });
        QObject::connect(
            &emulator, &ScannerEmulator::bytesSent, &app,
            [&printer](const QByteArray &bytes) { printer.print(">>", printer.out, bytes); });
    }
    // Faults are reported once per connection, when the client leaves, and then cleared so that
    // the next client's report does not repeat them.
    QObject::connect(&emulator, &ScannerEmulator::clientDisconnected, &app, [&] {
        for (const QString &fault : emulator.protocolFaults())
            err << "fault: " << fault << Qt::endl;
        emulator.clearProtocolFaults();
    });
    return app.exec();
}
