/*
 * Checks how a configuration file becomes a JSON object: taken as plain text or deciphered
 * according to its name, stripped of line comments, its include directives replaced by the text of
 * other files, and then parsed. Tests that need files write them into a temporary folder made anew
 * for each run of a test, and call the loader or one of its stages directly. Failures are expected
 * to come back as an empty object or empty text, so the captured warnings and critical messages
 * are what tells one kind of failure from another.
 */
#include "boundeduncompress.h"
#include "configurationloader.h"
#include "includeexpander.h"
#include "support_configfiles.h"
#include "support_messagelog.h"
#include "testprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Differs from the key used when none is passed: builtInKeyByDefault() seals without a key and
// expects an empty object when loading with this one.
constexpr quint64 testKey = Q_UINT64_C(0x0123456789ABCDEF);

// Anything that is not a JSON object, broken text included, also gives an empty object here, so a
// typing error in an expected value would look like an expected failure.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// How many objects are nested under "n", starting at object.
int nesting(QJsonObject object)
{
    // toObject() turns any other value into an empty object, which has no "n" and ends the loop.
    // For {"n": {"n": {}}} the result is 2: the innermost empty object counts too.
    int depth = 0;
    while (object.contains(QStringLiteral("n"))) {
        object = object.value(QStringLiteral("n")).toObject();
        ++depth;
    }
    return depth;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. The column names and
// types it adds must match the QFETCH lines there, or the row fails at run time.
class TestConfigurationLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void plainOrEnciphered_data();
    void plainOrEnciphered();
    void builtInKeyByDefault();
    void failuresGiveEmptyObjects_data();
    void failuresGiveEmptyObjects();
    void oversizedFileIsRefused();
    void parseErrorIsLogged_data();
    void parseErrorIsLogged();

    void stripComments_data();
    void stripComments();
    void commentInsideStringBreaksJson();

    void includes_data();
    void includes();
    void rejectedNames_data();
    void rejectedNames();
    void unterminatedDirective_data();
    void unterminatedDirective();
    void cyclesEnd_data();
    void cyclesEnd();
    void depthIsLimited();
    void directiveCountIsLimited();
    void growthIsLimited();
    void replacementCanCompleteDirective();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString folder() const { return m_dir->path(); }

    // Replaced by init(); the old QTemporaryDir deletes its folder when it goes, so files of one
    // row are never seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfigurationLoader::init()
{
    // Runs before each test function and before each data row, so the rows may reuse file names
    // freely.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestConfigurationLoader::plainOrEnciphered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("config.txt") << "config.txt" << true;
    QTest::newRow("notes.mytxt") << "notes.mytxt" << true;
    QTest::newRow("profile.txt") << "profile.txt" << true;
    // Together the rows pin the rule: the name must end in "txt", with or without a dot before it,
    // in lower case, and nothing may follow. "config.TXT" and "config.txt.set" therefore count as
    // enciphered.
    QTest::newRow("no dot: configtxt") << "configtxt" << true;
    QTest::newRow("config.TXT") << "config.TXT" << false;
    QTest::newRow("config.set") << "config.set" << false;
    QTest::newRow("config.txt.set") << "config.txt.set" << false;
}

void TestConfigurationLoader::plainOrEnciphered()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);

    const QByteArray json("{\"flavor\": \"Test\"}");
    const QJsonObject expected = object(json);

    // The same JSON is tried in both forms under one name. Plain text under an enciphered name and
    // sealed text under a plain name must both give an empty object, since the name alone picks
    // the way of reading and no second way is tried.
    writePlainFile(folder(), name, json);
    QCOMPARE(isPlainConfigurationPath(path(name)), plain);
    QCOMPARE(loadConfiguration(path(name), testKey), plain ? expected : QJsonObject());

    writeSealedFile(folder(), name, json, testKey);
    QCOMPARE(loadConfiguration(path(name), testKey), plain ? QJsonObject() : expected);
}

void TestConfigurationLoader::builtInKeyByDefault()
{
    // Neither the writing nor the first two reads pass a key, so both sides fall back to their
    // default. The last read passes testKey and must fail, which proves that the default was
    // really used.
    writeSealedFile(folder(), QStringLiteral("a.set"), "{\"k\": 1}");
    QCOMPARE(loadConfiguration(path(QStringLiteral("a.set"))), object("{\"k\": 1}"));
    QCOMPARE(readConfigurationFile(path(QStringLiteral("a.set"))), QByteArray("{\"k\": 1}"));
    QCOMPARE(loadConfiguration(path(QStringLiteral("a.set")), testKey), QJsonObject());
}

void TestConfigurationLoader::failuresGiveEmptyObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("critical");
    QTest::addColumn<bool>("warned");

    // One valid sealed text is the source of the truncated, changed and twice packed rows, so each
    // of them differs from a loadable file in one respect only.
    const QByteArray sealed = ConfigSealer(testKey, 3).seal("{\"a\": 1}");
    QByteArray flipped = sealed;
    // The exclusive or flips one bit of the middle byte, so the byte is sure to change whatever
    // its value was.
    flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x10);

    // Empty files are expected to stay silent: an empty text is not reported as a parse error.
    QTest::newRow("empty plain file") << "e.txt" << QByteArray() << false << false;
    QTest::newRow("empty enciphered file") << "e.set" << QByteArray() << false << false;
    QTest::newRow("plain text named set") << "p.set" << QByteArray("{\"a\": 1}") << false << false;
    QTest::newRow("truncated") << "t.set" << sealed.left(sealed.size() - 3) << false << false;
    QTest::newRow("one byte changed") << "f.set" << flipped << false << false;
    // The only row that expects a warning: after one unpacking the content is still the sealed
    // form, not JSON text.
    QTest::newRow("packed twice") << "d.set" << qCompress(sealed) << false << true;
    // An array is a valid JSON document that merely holds no object, so nothing is logged.
    // QJsonDocument does not accept a bare number at the top level, so the next row is a parse
    // error and expects a critical message.
    QTest::newRow("top level array") << "a.txt" << QByteArray("[1, 2]") << false << false;
    QTest::newRow("top level number") << "n.txt" << QByteArray("12") << true << false;
    // The length is given because the data starts with zero bytes, at which the constructor would
    // otherwise stop: 4 escaped bytes and the 8 of "garbage!" make 12.
    QTest::newRow("garbage") << "g.set" << QByteArray("\x00\x00\x00\x10garbage!", 12) << false
                             << false;
    QTest::newRow("broken json") << "b.txt" << QByteArray("{\"a\": }") << true << false;
}

void TestConfigurationLoader::failuresGiveEmptyObjects()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, critical);
    QFETCH(bool, warned);

    // Writes the bytes just as they are, also under the ".set" names, so the damaged sealed texts
    // reach the loader unchanged.
    writePlainFile(folder(), name, bytes);
    MessageLog log;
    QCOMPARE(loadConfiguration(path(name), testKey), QJsonObject());
    // Counted before the two loads below, so this row's numbers hold only the messages of its own
    // file.
    QCOMPARE(log.criticals().size(), critical ? 1 : 0);
    QCOMPARE(log.warnings().size(), warned ? 1 : 0);
    // A file that does not exist and a path that is a folder must end in the same empty object as
    // damaged content.
    QCOMPARE(loadConfiguration(path(QStringLiteral("missing.set")), testKey), QJsonObject());
    QCOMPARE(loadConfiguration(folder(), testKey), QJsonObject());
}

void TestConfigurationLoader::oversizedFileIsRefused()
{
    // One byte over the limit, and still valid JSON: braces around blanks. A refusal can then only
    // come from the size, not from the content.
    QByteArray big(maxConfigurationBytes + 1, ' ');
    big[0] = '{';
    big[big.size() - 1] = '}';
    writePlainFile(folder(), QStringLiteral("big.txt"), big);
    writePlainFile(folder(), QStringLiteral("big.set"), big);

    MessageLog log;
    QCOMPARE(loadConfiguration(path(QStringLiteral("big.txt")), testKey), QJsonObject());
    QCOMPARE(decryptFile(testKey, path(QStringLiteral("big.set"))), QByteArray());
    // One warning for each file: the limit holds for the plain way of reading and for the
    // enciphered one.
    QCOMPARE(log.warnings().size(), 2);

    // Exactly at the limit it is read.
    big.chop(1);
    // chop() took the closing brace away, so the last blank becomes the new one and the text is
    // valid JSON again.
    big[big.size() - 1] = '}';
    writePlainFile(folder(), QStringLiteral("limit.txt"), big);
    QCOMPARE(loadConfiguration(path(QStringLiteral("limit.txt")), testKey), QJsonObject());
    // Braces around blanks load as an empty object, which looks the same as a refusal. Only the
    // size of the text read shows that the file was accepted at the limit.
    QCOMPARE(readConfigurationFile(path(QStringLiteral("limit.txt")), testKey).size(),
             maxConfigurationBytes);
}

void TestConfigurationLoader::parseErrorIsLogged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("offset");
    // The excerpt starts five bytes before the error offset, but not before the text, and is at
    // most ten bytes long.
    QTest::addColumn<QByteArray>("near");

    // 2 - 5 would lie before the text, so the excerpt starts at 0 and holds the two bytes there
    // are.
    QTest::newRow("offset 2, near clamped at the start")
        << QByteArray("{x") << "unterminated object" << 2 << QByteArray("{x");
    QTest::newRow("offset 5, from the start")
        << QByteArray("{\"a\":x}") << "illegal number" << 5 << QByteArray("{\"a\":x}");
    // The comma after the 1 is byte 27, so the excerpt starts at 27 - 5 = 22, the quote before k,
    // and its ten bytes end inside "more".
    QTest::newRow("ten bytes from five before")
        << QByteArray("{\"abcdefghij\": 12345, \"k\" 1, \"more\": 2}") << "missing name separator"
        << 27 << QByteArray("\"k\" 1, \"mo");
    // Also starts at byte 22, but the text is 28 bytes long, so only six bytes are left for the
    // excerpt.
    QTest::newRow("near the end") << QByteArray("{\"abcdefghij\": 12345, \"k\" 1}")
                                  << "missing name separator" << 27 << QByteArray("\"k\" 1}");
}

void TestConfigurationLoader::parseErrorIsLogged()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QFETCH(int, offset);
    QFETCH(QByteArray, near);

    const QString file = writePlainFile(folder(), QStringLiteral("broken.txt"), text);
    MessageLog log;
    QCOMPARE(loadConfiguration(file, testKey), QJsonObject());
    // Comparing whole lists also proves that exactly one critical message was logged. Wording,
    // order of the parts and the full path are all fixed by this text.
    QCOMPARE(log.criticals(), QStringList{QStringLiteral("File %1 JS Error: %2 Offset %3 Near: %4")
                                              .arg(file, error)
                                              .arg(offset)
                                              .arg(QString::fromUtf8(near))});
}

void TestConfigurationLoader::stripComments_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stripped");

    QTest::newRow("none") << QByteArray("{\"a\": 1}\n") << QByteArray("{\"a\": 1}\n");
    QTest::newRow("single slashes stay") << QByteArray("a/b/c") << QByteArray("a/b/c");
    // The line feed stays when a comment goes, so the lines after it keep their numbers.
    QTest::newRow("to the line end") << QByteArray("a // b\nc") << QByteArray("a \nc");
    QTest::newRow("to the text end") << QByteArray("x//y") << QByteArray("x");
    QTest::newRow("two in a line") << QByteArray("a // b // c\nd") << QByteArray("a \nd");
    QTest::newRow("whole lines") << QByteArray("//a\n//b\nc") << QByteArray("\n\nc");
    QTest::newRow("three slashes") << QByteArray("1///\n2") << QByteArray("1\n2");
    // The carriage return stands before the line feed and is therefore cut as part of the comment.
    QTest::newRow("carriage return goes") << QByteArray("a//b\r\nc") << QByteArray("a\nc");
    // Quotes give no protection: everything from the two slashes on goes, the closing quote and
    // the comma included. commentInsideStringBreaksJson() shows what this does to a whole file.
    QTest::newRow("inside a string") << QByteArray("\"http://x\",\n") << QByteArray("\"http:\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestConfigurationLoader::stripComments()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stripped);

    QCOMPARE(stripLineComments(text), stripped);
}

void TestConfigurationLoader::commentInsideStringBreaksJson()
{
    // The first line's comment is harmless. The slashes in the address cut off the closing quote
    // and brace, which leaves an unterminated string and one logged parse error.
    writePlainFile(folder(), QStringLiteral("url.txt"),
                   "{\"ok\": 1, // a comment\n \"url\": \"http://example\"}\n");
    MessageLog log;
    QCOMPARE(loadConfiguration(path(QStringLiteral("url.txt")), testKey), QJsonObject());
    QCOMPARE(log.criticals().size(), 1);

    // The same comment without an address in a string loads normally, so the comment itself was
    // not the cause above.
    writePlainFile(folder(), QStringLiteral("fine.txt"), "{\"ok\": 1, // a comment\n \"b\": 2}");
    QCOMPARE(loadConfiguration(path(QStringLiteral("fine.txt")), testKey),
             object("{\"ok\": 1, \"b\": 2}"));
}

void TestConfigurationLoader::includes_data()
{
    QTest::addColumn<QByteArray>("top");
    // Base names without ".set", paired by position with the entries of "contents".
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("one include") << QByteArray("{\"a\": include(base)}") << QStringList{"base"}
                                 << QStringList{"{\"b\": 1}"} << QByteArray("{\"a\": {\"b\": 1}}");
    // A missing file is replaced by {} so that the text around it stays valid JSON. includes()
    // also expects no warning for it.
    QTest::newRow("missing file") << QByteArray("{\"a\": include(missing)}") << QStringList()
                                  << QStringList() << QByteArray("{\"a\": {}}");
    // The text of "one" holds a directive itself, so included text has to be expanded as well.
    QTest::newRow("nested") << QByteArray("{\"a\": include(one)}") << QStringList{"one", "two"}
                            << QStringList{"{\"b\": include(two)}", "[2, 3]"}
                            << QByteArray("{\"a\": {\"b\": [2, 3]}}");
    // Comments are stripped from each file's own text: the directive behind the slashes is never
    // followed, and the comment after the 7 does not end up in the result.
    QTest::newRow("twice, comments stripped")
        << QByteArray("{\"a\": include(c), // include(gone)\n \"b\": include(c)}")
        << QStringList{"c"} << QStringList{"7 // a comment in the included file"}
        << QByteArray("{\"a\": 7, \"b\": 7}");
    QTest::newRow("name with blank")
        << QByteArray("{\"a\": include(my part)}") << QStringList{"my part"} << QStringList{"true"}
        << QByteArray("{\"a\": true}");
    // The file exists but does not decipher, and an empty "expected" stands for an empty result.
    // Unlike a missing file, it spoils the whole top-level object, even the valid "b".
    QTest::newRow("included plain text is no json")
        << QByteArray("{\"a\": include(plain), \"b\": 1}") << QStringList{"=plain"}
        << QStringList{"{\"x\": 1}"} << QByteArray();
}

void TestConfigurationLoader::includes()
{
    QFETCH(QByteArray, top);
    QFETCH(QStringList, names);
    QFETCH(QStringList, contents);
    QFETCH(QByteArray, expected);

    for (int i = 0; i < names.size(); ++i) {
        // A name starting with "=" is written as plain text under a ".set" name.
        if (names.at(i).startsWith(QLatin1Char('=')))
            writePlainFile(folder(), names.at(i).mid(1) + QStringLiteral(".set"),
                           contents.at(i).toUtf8());
        else
            writeSealedFile(folder(), names.at(i) + QStringLiteral(".set"), contents.at(i).toUtf8(),
                            testKey);
    }
    // The top-level file is plain; its includes are still deciphered.
    const QString file = writePlainFile(folder(), QStringLiteral("top.txt"), top);
    MessageLog log;
    QCOMPARE(loadConfiguration(file, testKey),
             expected.isEmpty() ? QJsonObject() : object(expected));
    // Holds for all rows: neither the missing file nor the one that does not decipher may log a
    // warning.
    QCOMPARE(log.warnings(), QStringList());
}

void TestConfigurationLoader::rejectedNames_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("parent folder") << QByteArray("../outside");
    QTest::newRow("sub folder") << QByteArray("sub/inner");
    QTest::newRow("absolute") << QByteArray("/tmp/outside");
    QTest::newRow("backslash") << QByteArray("sub\\inner");
    QTest::newRow("two dots") << QByteArray("a..b");
    // The explicit lengths keep the NUL bytes in the names. Cut at the NUL, these two names would
    // read "in" and "inner", for which rejectedNames() puts files in place.
    QTest::newRow("nul") << QByteArray("in\0ner", 6);
    QTest::newRow("nul at the end") << QByteArray("inner\0", 6);
}

void TestConfigurationLoader::rejectedNames()
{
    QFETCH(QByteArray, name);

    // Every name would lead to an existing file if it were followed.
    QVERIFY(QDir(folder()).mkpath(QStringLiteral("top/sub")));
    // The includes are resolved from this inner folder, so outside.set in its parent is what
    // "../outside" would reach.
    const QString top = path(QStringLiteral("top"));
    writeSealedFile(folder(), QStringLiteral("outside.set"), "1", testKey);
    writeSealedFile(top, QStringLiteral("sub/inner.set"), "2", testKey);
    writeSealedFile(top, QStringLiteral("sub\\inner.set"), "3", testKey);
    writeSealedFile(top, QStringLiteral("a..b.set"), "4", testKey);
    writeSealedFile(top, QStringLiteral(".set"), "5", testKey);
    writeSealedFile(top, QStringLiteral("in.set"), "6", testKey);
    writeSealedFile(top, QStringLiteral("inner.set"), "7", testKey);

    MessageLog log;
    // A refused name is replaced by {} like a missing file, but with one warning. If a file had
    // been followed, its number would stand in the brackets instead.
    QCOMPARE(expandIncludes("[include(" + name + ")]", top, testKey), QByteArray("[{}]"));
    QCOMPARE(log.warnings().size(), 1);
    // The size is passed so that a NUL inside the name reaches the check instead of ending the
    // string early.
    QVERIFY(!IncludeExpander::isPlainBaseName(QString::fromUtf8(name.constData(), name.size())));
}

void TestConfigurationLoader::unterminatedDirective_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expanded");

    // Without a closing bracket the directive is left as it stands, and the text is neither cut
    // nor emptied.
    QTest::newRow("alone") << QByteArray("[include(a, 1") << QByteArray("[include(a, 1");
    // The complete directive before it is still replaced; only the open one stays.
    QTest::newRow("after a directive")
        << QByteArray("[include(a), include(a") << QByteArray("[5, include(a");
    // Comments go first and take the bracket with them, so what is left is an open directive.
    QTest::newRow("comment hides the bracket")
        << QByteArray("[include(a // )\n]") << QByteArray("[include(a \n]");
}

void TestConfigurationLoader::unterminatedDirective()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expanded);

    writeSealedFile(folder(), QStringLiteral("a.set"), "5", testKey);
    QCOMPARE(expandIncludes(text, folder(), testKey), expanded);
}

void TestConfigurationLoader::cyclesEnd_data()
{
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QByteArray>("expected");

    // f0 is already open as the loaded file, so its first include of itself is cut and becomes {}.
    // With n files in the circle the result has n levels.
    QTest::newRow("includes itself")
        << QStringList{"{\"n\": include(f0)}"} << QByteArray("{\"n\": {}}");
    QTest::newRow("through another") << QStringList{"{\"n\": include(f1)}", "{\"n\": include(f0)}"}
                                     << QByteArray("{\"n\": {\"n\": {}}}");
    QTest::newRow("through two") << QStringList{"{\"n\": include(f1)}", "{\"n\": include(f2)}",
                                                "{\"n\": include(f0)}"}
                                 << QByteArray("{\"n\": {\"n\": {\"n\": {}}}}");
}

void TestConfigurationLoader::cyclesEnd()
{
    QFETCH(QStringList, contents);
    QFETCH(QByteArray, expected);

    for (int i = 0; i < contents.size(); ++i)
        writeSealedFile(folder(), QStringLiteral("f%1.set").arg(i), contents.at(i).toUtf8(),
                        testKey);
    MessageLog log;
    QCOMPARE(loadConfiguration(path(QStringLiteral("f0.set")), testKey), object(expected));
    // The circle is cut at one place, with one warning, however many files it runs through.
    QCOMPARE(log.warnings().size(), 1);
}

void TestConfigurationLoader::depthIsLimited()
{
    // A few files more than the limit needs, so that the chain ends because of the depth and not
    // because a file is missing.
    const int files = IncludeExpander::maxDepth + 4;
    for (int i = 0; i < files; ++i)
        writeSealedFile(folder(), QStringLiteral("f%1.set").arg(i),
                        QStringLiteral("{\"n\": include(f%1)}").arg(i + 1).toUtf8(), testKey);

    MessageLog log;
    const QJsonObject loaded = loadConfiguration(path(QStringLiteral("f0.set")), testKey);
    // f0 holds f1 ... f16; the include of f17 is left empty.
    QCOMPARE(nesting(loaded), IncludeExpander::maxDepth + 1);
    // The warning tells the limit from a missing file: both leave {}, but a missing file is
    // silent.
    QCOMPARE(log.warnings().size(), 1);
}

void TestConfigurationLoader::directiveCountIsLimited()
{
    writeSealedFile(folder(), QStringLiteral("leaf.set"), "1", testKey);
    const int directives = IncludeExpander::maxDirectives + 10;
    QByteArrayList items;
    for (int i = 0; i < directives; ++i)
        items.append("include(leaf)");
    const QString file
        = writePlainFile(folder(), QStringLiteral("many.txt"), "[" + items.join(',') + "]");

    MessageLog log;
    const QJsonObject loaded = loadConfiguration(file, testKey);
    // The top level is an array, so this is empty even when the expansion works. The directives
    // are therefore checked on the expanded text below.
    QCOMPARE(loaded, QJsonObject());
    const QByteArray expanded = expandIncludes("[" + items.join(',') + "]", folder(), testKey);
    const QJsonArray array = QJsonDocument::fromJson(expanded).array();
    QCOMPARE(array.size(), directives);
    // The last directive within the limit is still replaced by the leaf's 1, and the next one
    // already gives {}. The text stays valid JSON with all its entries.
    QCOMPARE(array.at(IncludeExpander::maxDirectives - 1), QJsonValue(1));
    QCOMPARE(array.at(IncludeExpander::maxDirectives), QJsonValue(QJsonObject()));
    QCOMPARE(log.warnings().size(), 2); // once per expansion
}

void TestConfigurationLoader::growthIsLimited()
{
    const int leafSize = 1024 * 1024 - 64;
    // The two quotes are part of the leaf, so filling it with leafSize - 2 letters makes the
    // file's text exactly leafSize bytes long.
    writeSealedFile(folder(), QStringLiteral("leaf.set"),
                    "\"" + QByteArray(leafSize - 2, 'x') + "\"", testKey);
    // The smallest number of leaves that together exceed the limit. With a limit of 10 and leaves
    // of 3 it would be 10 / 3 + 1 = 4: four take 12 bytes, three only 9.
    const int copies = maxConfigurationBytes / leafSize + 1;
    QByteArrayList items;
    for (int i = 0; i < copies; ++i)
        items.append("include(leaf)");

    MessageLog log;
    // Too much growth drops the whole text, unlike the depth and count limits, which only leave {}
    // for the directive concerned.
    QCOMPARE(expandIncludes("[" + items.join(',') + "]", folder(), testKey), QByteArray());
    QCOMPARE(log.warnings().size(), 1);
    items.removeLast();
    QVERIFY(expandIncludes("[" + items.join(',') + "]", folder(), testKey).size()
            < maxConfigurationBytes);
}

void TestConfigurationLoader::replacementCanCompleteDirective()
{
    // "inc" + "lude(y" + ")" is a new directive, found although it begins
    // before the replaced one.
    writeSealedFile(folder(), QStringLiteral("x.set"), "lude(y", testKey);
    // The trace: "[incinclude(x))]" becomes "[include(y)]" once x is put in, and then "[42]". A
    // search that went on only behind the replaced text would miss the second step.
    writeSealedFile(folder(), QStringLiteral("y.set"), "42", testKey);
    QCOMPARE(expandIncludes("[incinclude(x))]", folder(), testKey), QByteArray("[42]"));
}

ZW_TEST_GUILESS_MAIN(TestConfigurationLoader)
#include "tst_configurationloader.moc"
