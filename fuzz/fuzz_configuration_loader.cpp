// Reads arbitrary bytes as a flavour or profile file: the first byte picks
// the layer they enter at (the packed file, the ciphertext or plain text),
// then deciphering, comment stripping, include expansion in an empty folder
// and JSON parsing follow as the loader does them.
#include "boundeduncompress.h"
#include "configcipher.h"
#include "configurationcipherkey.h"
#include "configurationloader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    // An abort is what the fuzzer records as a crash, and the text goes straight to stderr, so the
    // message handler that drops Qt's output cannot hide it.
    if (!condition) {
        fprintf(stderr, "configuration loader invariant broken: %s\n", what);
        abort();
    }
}

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no layer to pick, and size - 1 below would wrap round.
    if (size == 0)
        return 0;
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so all of
    // these are static like the application itself.
    static int argc = 1;
    static char name[] = "fuzz_configuration_loader";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(silence);
    Q_UNUSED(previous)
    static QTemporaryDir emptyFolder;

    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    // 0 enters at the packed file, 1 at the ciphertext and 2 at plain text: a first byte of 5
    // gives 5 % 3 = 2, so the rest is taken as text.
    const int layer = data[0] % 3;
    QByteArray text;
    if (layer == 2) {
        text = bytes;
    } else {
        // Stays true for layer 1, where nothing is unpacked, so the check on failed unpacking only
        // bites on layer 0.
        bool unpacked = true;
        const QByteArray ciphertext
            = layer == 0 ? boundedUncompress(bytes, maxConfigurationBytes, &unpacked) : bytes;
        require(unpacked || ciphertext.isEmpty(), "a failed unpacking returned bytes");
        require(ciphertext.size() <= maxConfigurationBytes, "unpacked beyond the limit");
        ConfigCipher cipher(ConfigurationCipherKey::builtIn());
        text = cipher.decrypt(ciphertext);
        require(text.isEmpty() || cipher.lastError() == ConfigCipher::NoError,
                "text from a failed decipherment");
        require(text.size() <= qMax(ciphertext.size(), maxConfigurationBytes),
                "payload beyond the limit");
    }
    const QByteArray stripped = stripLineComments(text);
    require(stripped.size() <= text.size(), "stripping comments added bytes");
    require(!stripped.contains("//"), "a comment survived");

    // The expansion gets the text with its comments still in, so the comparison below also holds
    // it to stripping them exactly as stripLineComments does.
    const QByteArray expanded
        = expandIncludes(text, emptyFolder.path(), ConfigurationCipherKey::builtIn());
    require(expanded.size() <= maxConfigurationBytes, "expansion beyond the limit");
    // Searched in the stripped text, so a directive that stood only in a comment does not excuse a
    // difference.
    if (!stripped.contains("include("))
        require(expanded == stripped, "a text without directives changed");
    QJsonParseError error{};
    // Text that is no JSON is an acceptable outcome; only the parser's run over it matters here.
    const QJsonDocument document = QJsonDocument::fromJson(expanded, &error);
    Q_UNUSED(document)
    return 0;
}
