// Feeds arbitrary bytes as a transfer image to the loader of SD-card data:
// whatever the bytes, the result is the empty one or a valid one.
#include "transferimageformat.h"
#include "transferxorbyte.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process with abort when a rule is broken, since a crash is what the fuzzer records
// together with its input; unlike assert, it also works in builds with NDEBUG.
void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "transfer image invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char *>(data), int(size));
    const SDCardSettings read = TransferImageFormat::read(image, TransferXorByte::builtIn());
    // A refused image must leave both lists empty, so that nothing half read can pass for a
    // result.
    if (!read.present) {
        require(read.devices.isEmpty() && read.frames.isEmpty(), "an empty result holds data");
        return 0;
    }
    // Comes before the next check because first() may not be called on an empty list.
    require(!read.frames.isEmpty(), "devices without the flash-start frame");
    require(read.frames.first() == TransferImageFormat::flashStartFrame(),
            "the frames do not start at the flash-write start");
    for (const QByteArray &frame : read.frames)
        require(frame.endsWith('\x03'), "a frame without ETX");
    // An image without devices passes here: only the frames are required.
    for (const auto &device : read.devices) {
        require(device.first.size() == TransferImageFormat::ShortSerialLength
                    || device.first.size() == TransferImageFormat::LongSerialLength,
                "a serial number of another width");
        require(device.second.size() == TransferImageFormat::PasswordLength,
                "a password of another width");
    }
    return 0;
}
