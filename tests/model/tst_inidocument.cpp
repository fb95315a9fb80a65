/*
 * Checks IniDocument's text form against QSettings in both directions and feeds it damaged text.
 * For each value row QSettings writes a file in a fresh temporary folder; its line is compared
 * byte for byte with the escaped text and reread through IniDocument, and then IniDocument's own
 * output is read by QSettings. The damaged rows need no store, as they carry the keys and the
 * value expected for "K". A last test writes a document and rereads it, fixing the key order and
 * the refused keys.
 */
#include "inidocument.h"
#include "testprogram.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The line Qt's settings store writes for the one key "K" holding text.
QByteArray storeLine(const QString &folder, const QString &text)
{
    const QString path = folder + QStringLiteral("/store.ini");
    // QSettings keeps entries a file already has, so an old file has to go first.
    QFile::remove(path);
    {
        QSettings store(path, QSettings::IniFormat);
        store.setValue(QStringLiteral("K"), text);
        store.sync();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Splitting at line feeds cannot cut the value short, since the store writes a line feed
    // inside a value as an escape.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("K="))
            return line;
    }
    return QByteArray();
}

// What Qt's settings store reads for the key "K" from text.
QString storeValue(const QString &folder, const QByteArray &text)
{
    const QString path = folder + QStringLiteral("/read.ini");
    {
        // The inner block closes the file, and so flushes it, before QSettings opens the same
        // path.
        QFile file(path);
        // A failed write returns a text that no row holds, so the caller's comparison fails with a
        // readable reason.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QStringLiteral("(not written)");
    }
    const QSettings store(path, QSettings::IniFormat);
    return store.value(QStringLiteral("K")).toString();
}

// The text the store puts in a file for a text value: one holding a nul
// character inside "@String(...)".
QString storeForm(const QString &text)
{
    // QSettings unpacks this wrapper when reading while IniDocument leaves it in place, so the
    // test adds it by hand on the IniDocument side.
    return text.contains(QChar::Null) ? QStringLiteral("@String(") + text + QLatin1Char(')') : text;
}

} // namespace

// The INI text form of the settings file, read and written without Qt's
// settings store: values as the store writes and reads them, and any text,
// however broken, read to an end with what could be read.
class IniDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesTakeTheStoresForm_data();
    void valuesTakeTheStoresForm();
    void brokenTextReadsWhatItCan_data();
    void brokenTextReadsWhatItCan();
    void writtenTextReadsBack();
};

void IniDocumentTest::valuesTakeTheStoresForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("plain text");
    QTest::newRow("empty") << QString(QLatin1String(""));
    QTest::newRow("outer blanks") << QStringLiteral("  padded ");
    QTest::newRow("comma") << QStringLiteral("a,b");
    QTest::newRow("semicolon and equals") << QStringLiteral("x;y=z");
    QTest::newRow("quote and backslash") << QStringLiteral("say \"C:\\dir\"");
    // The literal is split because "\x01a" would otherwise be one hex escape.
    QTest::newRow("control characters") << QStringLiteral("tab\tline\ncr\rbell\a\x01"
                                                          "a\x1f");
    // The split keeps "\012" from becoming one octal escape, and the length 8 keeps the text from
    // ending at the nul. In the file, too, the digits after the nul must not be read as part of
    // its escape.
    QTest::newRow("nul before digits") << QString::fromLatin1("nul\0"
                                                              "12ab",
                                                              8);
    QTest::newRow("Latin-1") << QString::fromUtf8("caf\xc3\xa9 \xc3\xbc\x7f");
    QTest::newRow("Japanese path")
        << QString::fromUtf8("/home/\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88/Zone Wright");
    // The lambda is called on the spot and yields the 256 characters U+0000 to U+00FF, which are
    // code points and not UTF-8 bytes.
    QTest::newRow("every byte") << [] {
        QString all;
        for (int code = 0; code < 256; ++code)
            all += QChar(code);
        return all;
    }();
    QTest::newRow("byte array form")
        << QString::fromLatin1("@ByteArray(\x01\xd9\xd0\xcb\0\x03)", 17);
}

void IniDocumentTest::valuesTakeTheStoresForm()
{
    QFETCH(QString, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // Written as the store writes it, byte for byte.
    const QByteArray line = storeLine(folder.path(), text);
    QVERIFY(!line.isEmpty());
    // The store's line has lost its line feed in the split, so only "K=" has to be put in front.
    QCOMPARE(QByteArray("K=" + IniDocument::escaped(storeForm(text))), line);

    // What the store wrote reads back as the text, and what this writes
    // the store reads as the text.
    QCOMPARE(IniDocument::fromText("[General]\n" + line + '\n').value(QStringLiteral("K")),
             storeForm(text));
    // The wrapped form goes in and the bare text comes out, because here QSettings is the reader.
    IniDocument document;
    document.setValue(QStringLiteral("K"), storeForm(text));
    QCOMPARE(storeValue(folder.path(), document.toText()), text);
}

void IniDocumentTest::brokenTextReadsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("text");
    // The top-level keys read, in order, and the value of "K" (null:
    // missing or not readable).
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("value");

    const QStringList k{QStringLiteral("K")};
    QTest::newRow("no final line end") << QByteArray("[General]\nK=v") << k << "v";
    QTest::newRow("CR LF") << QByteArray("[General]\r\nK=v\r\nL=w\r\n") << QStringList{"K", "L"}
                           << "v";
    QTest::newRow("CR alone") << QByteArray("[General]\rK=v\rL=w") << QStringList{"K", "L"} << "v";
    QTest::newRow("before any section")
        << QByteArray("K=1\n[General]\nL=2\n") << QStringList{"K", "L"} << "1";
    QTest::newRow("duplicate key, last counts") << QByteArray("K=1\nK=2\n") << k << "2";
    // Sections of the same name are merged, so the later K=3 replaces K=1, while the keys of
    // [Other] do not show among the top-level ones.
    QTest::newRow("duplicate sections")
        << QByteArray("[General]\nK=1\n[Other]\nK=9\nX=1\n[General]\nK=3\n") << k << "3";
    QTest::newRow("other section only")
        << QByteArray("[Other]\nK=1\n") << QStringList() << QString();
    QTest::newRow("section never closed") << QByteArray("[General\nK=1\n") << k << "1";
    QTest::newRow("comment line") << QByteArray(";K=1\n  ; K=2\n") << QStringList() << QString();
    QTest::newRow("comment after the value") << QByteArray("K=1 ; two") << k << "1";
    QTest::newRow("quoted semicolon") << QByteArray("K=\"a;b\" ") << k << "a;b";
    // An open quote ends with its line: the blank before the line end stays in the value and L is
    // still read as a key.
    QTest::newRow("quote never closed")
        << QByteArray("K=\"abc \nL=1") << QStringList{"K", "L"} << "abc ";
    QTest::newRow("hex escape cut short") << QByteArray("K=ab\\x") << k << "ab";
    QTest::newRow("backslash at the end") << QByteArray("K=ab\\") << k << "ab";
    // Only the low 16 bits of an overlong escape count: 0x1234567 gives 0x4567.
    QTest::newRow("long hex escape") << QByteArray("K=\\x1234567") << k << QString(QChar(0x4567));
    // Ten octal sevens are 30 set bits, whose low 16 are 0xffff.
    QTest::newRow("long octal escape")
        << QByteArray("K=\\7777777777") << k << QString(QChar(0xffff));
    // Both the backslash and the unknown letter are dropped.
    QTest::newRow("unknown escape") << QByteArray("K=a\\qb") << k << "ab";
    // An unquoted comma makes the value a list: the key is listed, but its value as text is null.
    QTest::newRow("list") << QByteArray("K=a,b") << k << QString();
    // Explicit lengths carry the nuls through. Each byte becomes the character of the same code,
    // and a nul alone is accepted as a key.
    QTest::newRow("binary bytes") << QByteArray("K=\xff\0\x01z\n\0=\xfe", 9)
                                  << QStringList{"K", QString(QChar(0))}
                                  << QString::fromLatin1("\xff\0\x01z", 4);
    QTest::newRow("line without equals") << QByteArray("junk line\nK=1\n") << k << "1";
    QTest::newRow("empty key") << QByteArray("=5\n  =6\nK=1\n") << k << "1";
    QTest::newRow("key with blanks") << QByteArray("  K  =  1  \n") << k << "1";
    QTest::newRow("overlong line")
        << QByteArray("K=" + QByteArray(512 * 1024, 'a')) << k << QString(512 * 1024, 'a');
    // The escapes are decoded but nothing is deserialised, so 18 plain characters remain.
    QTest::newRow("serialised form stays text")
        << QByteArray("K=@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)") << k
        << QString::fromLatin1("@Variant(\0\0\0G\x7f\xff\xff\xff)", 18);
    QTest::newRow("empty") << QByteArray() << QStringList() << QString();
}

void IniDocumentTest::brokenTextReadsWhatItCan()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, keys);
    QFETCH(QString, value);

    const IniDocument document = IniDocument::fromText(text);
    QCOMPARE(document.keys(), keys);
    QCOMPARE(document.value(QStringLiteral("K")), value);
    // QCOMPARE takes a null and an empty string as equal, so a missing value needs this separate
    // check.
    QCOMPARE(document.value(QStringLiteral("K")).isNull(), value.isNull());
}

void IniDocumentTest::writtenTextReadsBack()
{
    IniDocument document;
    document.setValue(QStringLiteral("First"), QStringLiteral("a,b;c"));
    document.setValue(QStringLiteral("Second"), QStringLiteral(" x "));
    // Setting a key again replaces its value but keeps its place, so First is still written ahead
    // of Second.
    document.setValue(QStringLiteral("First"), QStringLiteral("again"));
    // A key the file form cannot hold as it is stays out.
    document.setValue(QStringLiteral("a=b"), QStringLiteral("1"));
    // Written out, "a=b" would split at its own equals sign and this one would look like a section
    // heading.
    document.setValue(QStringLiteral("[General]"), QStringLiteral("1"));
    QCOMPARE(document.toText(), QByteArray("[General]\nFirst=again\nSecond=\" x \"\n"));
    const IniDocument again = IniDocument::fromText(document.toText());
    QCOMPARE(again.keys(), document.keys());
    QCOMPARE(again.value(QStringLiteral("Second")), QStringLiteral(" x "));
    // Without entries not even the section heading is written.
    QVERIFY(IniDocument().toText().isEmpty());
}

ZW_TEST_GUILESS_MAIN(IniDocumentTest)
#include "tst_inidocument.moc"
