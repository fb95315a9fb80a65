// Feeds arbitrary bytes, split into chunks whose sizes the input chooses, to
// the receive path of the frame codec: the receive buffer, frame extraction
// and parsing, as the protocol engine runs them.
#include "safetyprotocolformat.h"

#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "frame codec invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;

    // The first byte picks the chunk sizes: 1 to 64 bytes, varying.
    const int chunkSeed = data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));

    SafetyProtocolFormat format;
    QByteArray buffer;
    // A receive buffer kept across chunks, as the protocol engine keeps one,
    // must cut exactly what the byte buffer cuts.
    SafetyProtocolFormat keptFormat;
    FrameReceiveBuffer kept;
    int at = 0;
    int chunk = 0;
    while (at < stream.size()) {
        const int length = 1 + (chunkSeed * 7 + chunk * 13) % 64;
        buffer += stream.mid(at, length);
        kept.append(stream.mid(at, length));
        at += length;
        ++chunk;

        // Every call that yields a frame removes it, so this ends.
        for (int rounds = 0;; ++rounds) {
            require(rounds <= stream.size(), "extraction does not end");
            const int before = buffer.size();
            const QByteArray content = format.extractFrame(buffer, true);
            require(keptFormat.extractFrame(kept, true) == content && kept.bytes() == buffer,
                    "the kept receive buffer cuts differently");
            if (content.isEmpty())
                break;
            require(buffer.size() < before, "a cut frame stayed in the buffer");
            require(!content.contains(SafetyProtocolFormat::STX)
                        && !content.contains(SafetyProtocolFormat::ETX),
                    "a frame holds STX or ETX");

            const auto parsed = format.parse(content);
            if (parsed.first.isEmpty()) {
                require(parsed.second.isEmpty(), "a rejected frame has data");
                continue;
            }
            require(parsed.first.size() == 2, "the header is not two characters");
            const QByteArray payload = parsed.first + parsed.second;
            require(content.mid(4, content.size() - 8) == payload,
                    "the payload is not what the frame carries");
            // What the codec sends of that payload parses back to the same.
            QByteArray again = format.wrap(payload);
            const auto reparsed = format.parse(format.extractFrame(again, true));
            require(again.isEmpty() && reparsed == parsed,
                    "an accepted payload does not round-trip");
        }
        require(buffer.size() < SafetyProtocolFormat::MaxFrameLength, "the buffer grows");
    }

    // The hexadecimal helpers take any text.
    SafetyProtocolFormat::hexField(stream, chunkSeed % 9, chunkSeed & 1);
    SafetyProtocolFormat::hexToShort(stream.left(chunkSeed % 20));
    SafetyProtocolFormat::hexToLongLong(stream.left(chunkSeed % 20));
    return 0;
}
