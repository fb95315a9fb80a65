/*
 * Feeds messages, lists and paths in English, Japanese and Chinese to SensibleLineBreaks and
 * checks the lines that come back. The wrapping tests measure with the application's font and,
 * apart from the one for short lines, give the limit as a number of kana widths, so a row does not
 * depend on one font's pixel sizes. They split the result at the line feeds, then check the width
 * of the lines, the text put together again, and either whole words or the indent of continuation
 * lines. A separate table decides which words with a slash count as paths.
 */
#include "sensiblelinebreaks.h"
#include "testprogram.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

// Long message lines broken for the message boxes: no line wider than the
// limit, nothing lost, and no word of the message cut in two.
class TestSensibleLineBreaks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills the
    // table, then the test runs once per row. Renaming one without the other breaks the pair.
    void breaksBetweenWords_data();
    void breaksBetweenWords();
    void shortAndEmptyLinesStay_data();
    void shortAndEmptyLinesStay();
    void pathsOnlyWhereTheyArePaths_data();
    void pathsOnlyWhereTheyArePaths();
    void sentencesWithASlashBreakAsText_data();
    void sentencesWithASlashBreakAsText();
    void continuationLinesKeepTheirIndent_data();
    void continuationLinesKeepTheirIndent();
};

void TestSensibleLineBreaks::breaksBetweenWords_data()
{
    // QFETCH looks a column up by this name and type, so both must agree with the fetching lines
    // of the test.
    QTest::addColumn<QString>("text");
    // The limit in widths of the kana "あ".
    QTest::addColumn<int>("limit");
    // Each of these must be found uncut within a single line of the result.
    QTest::addColumn<QStringList>("words");

    QTest::newRow("ja open failure")
        << QString::fromUtf8("/home/user/p.kzp を開けませんでした: "
                             "このアプリケーションのプロジェクトファイルでも計測ファイルでもありま"
                             "せん。")
        << 16
        << QStringList{"/home/user/p.kzp", QString::fromUtf8("アプリケーション"),
                       QString::fromUtf8("プロジェクトファイル"), QString::fromUtf8("計測ファイル"),
                       QString::fromUtf8("開けませんでした")};
    QTest::newRow("ja two sentences")
        << QString::fromUtf8("正常に終了しなかった記録が途中ファイルとして残っています。"
                             "最後の完全なレコードまで再生できます。")
        << 20
        << QStringList{QString::fromUtf8("途中ファイル"), QString::fromUtf8("レコード"),
                       QString::fromUtf8("再生できます")};
    QTest::newRow("zh open failure")
        << QString::fromUtf8(
               "文件 /home/user/p.kzp 无法打开，原因：既不是本应用程序的项目文件，也不是测量文件。")
        << 16
        << QStringList{"/home/user/p.kzp", QString::fromUtf8("应用程序"),
                       QString::fromUtf8("项目文件"), QString::fromUtf8("测量文件")};
    // The expected words include their punctuation, so a break between "opened" and its colon
    // fails as well.
    QTest::newRow("en open failure")
        << "/home/user/projects/p.kzp could not be opened: it is not a project file of this "
           "application."
        << 16 << QStringList{"/home/user/projects/p.kzp", "application.", "project", "opened:"};
    // With no blank to break at, the path itself is wider than the limit and has to be divided,
    // but between its folder names and not inside them.
    QTest::newRow("path without blanks")
        << "/home/user/a-rather-long-folder/another-folder/and-a-third-one/recording.dsx.part" << 14
        << QStringList{"a-rather-long-folder", "another-folder", "recording.dsx.part"};
}

void TestSensibleLineBreaks::breaksBetweenWords()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QStringList, words);
    const QFontMetricsF metrics(QApplication::font());
    // The limit is turned into pixels here: with a kana 13 pixels wide, a limit of 16 gives 208
    // pixels.
    const qreal width = limit * metrics.horizontalAdvance(QString::fromUtf8("あ"));
    // A row that fits the limit would need no break and prove nothing, so such a row fails here.
    QVERIFY(metrics.horizontalAdvance(text) > width);

    const QStringList lines = SensibleLineBreaks::wrap(text, metrics, width).split('\n');
    QVERIFY(lines.size() > 1);
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
    // A break may replace a blank, so blanks are left out on both sides. A character lost, doubled
    // or moved still shows up.
    QCOMPARE(lines.join(QString()).remove(' '), QString(text).remove(' '));
    for (const QString &word : words) {
        const bool whole = std::any_of(lines.cbegin(), lines.cend(), [&word](const QString &line) {
            return line.contains(word);
        });
        QVERIFY2(whole, qPrintable(word + " cut in: " + lines.join(" | ")));
    }
}

void TestSensibleLineBreaks::shortAndEmptyLinesStay_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("short ja") << QString::fromUtf8("変更を保存しますか？");
    // The line feeds of the text, including the pair that makes an empty line, must come back
    // unchanged.
    QTest::newRow("lines of their own") << QString::fromUtf8("次のファイル:\n/tmp/a.kzp\n\n終わり");
}

void TestSensibleLineBreaks::shortAndEmptyLinesStay()
{
    QFETCH(QString, text);
    const QFontMetricsF metrics(QApplication::font());
    // Here 500 is a plain width in the units of the metrics, not a number of kana. Comparing with
    // the input itself also catches a trimmed blank.
    QCOMPARE(SensibleLineBreaks::wrap(text, metrics, 500), text);
}

void TestSensibleLineBreaks::pathsOnlyWhereTheyArePaths_data()
{
    // A leading slash or a drive makes a path in whatever script its names are, while a slash
    // between Japanese or Chinese words does not.
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("path");
    QTest::newRow("absolute") << "/home/user/p.kzp" << true;
    QTest::newRow("absolute, Japanese names")
        << QString::fromUtf8("/home/ユーザー/計測/記録.dsx") << true;
    QTest::newRow("drive, backslashes") << QString::fromUtf8("C:\\Users\\山田\\p.kzp") << true;
    QTest::newRow("drive, slashes") << QString::fromUtf8("D:/計測/記録.dsx") << true;
    // The brackets around the path belong to the word and must not hide the slash that starts the
    // path.
    QTest::newRow("in brackets") << QString::fromUtf8("「/tmp/a.kzp」") << true;
    QTest::newRow("relative, Latin") << "projects/line-2/p.kzp" << true;
    // Taken alone, a Latin pair cannot be told from a relative path, so it counts as one.
    QTest::newRow("English pair") << "master/slave" << true;
    QTest::newRow("ja sentence") << QString::fromUtf8(
        "マスター/スレーブ通信エラーの個別設定は無効になりました。")
                                 << false;
    QTest::newRow("zh sentence") << QString::fromUtf8("主/从通信错误的独立设置已禁用。") << false;
    // Latin letters after the slash are not enough when the rest of the word is Japanese.
    QTest::newRow("ja term") << QString::fromUtf8("リセット/RES_REQ信号") << false;
    QTest::newRow("no slash") << "p.kzp" << false;
    QTest::newRow("a slash alone") << "/" << false;
}

void TestSensibleLineBreaks::pathsOnlyWhereTheyArePaths()
{
    QFETCH(QString, word);
    QFETCH(bool, path);
    QCOMPARE(SensibleLineBreaks::isPath(word), path);
}

void TestSensibleLineBreaks::sentencesWithASlashBreakAsText_data()
{
    QTest::addColumn<QString>("text");
    // The limit in widths of the kana "あ".
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("words");

    // The setting-change message's line: it once broke after "マスター/",
    // the rest of a long sentence on the next line.
    QTest::newRow("ja master/slave")
        << QString::fromUtf8("  - マスター/スレーブ通信エラーの個別設定は無効になりました。") << 20
        << QStringList{QString::fromUtf8("通信エラー"), QString::fromUtf8("個別設定"),
                       QString::fromUtf8("マスター/スレーブ")};
    QTest::newRow("zh master/slave")
        << QString::fromUtf8("  - 主/从通信错误的独立设置已禁用，原因：该文件不支持当前设置。")
        << 16 << QStringList{QString::fromUtf8("主/从")};
    // Both uses of the slash in one text: the path stays whole, and the slash in the sentence
    // after it offers no place to break.
    QTest::newRow("ja path and sentence")
        << QString::fromUtf8("/home/user/projects/line-2/p.kzp を開けませんでした: "
                             "マスター/スレーブ通信エラーの個別設定は無効になりました。")
        << 24
        << QStringList{"/home/user/projects/line-2/p.kzp", QString::fromUtf8("通信エラー"),
                       QString::fromUtf8("個別設定")};
    QTest::newRow("ja drive path")
        << QString::fromUtf8("C:\\Users\\山田\\プロジェクト\\p.kzp を開けませんでした: "
                             "このアプリケーションのプロジェクトファイルではありません。")
        << 22
        << QStringList{QString::fromUtf8("C:\\Users\\山田\\プロジェクト\\p.kzp"),
                       QString::fromUtf8("アプリケーション")};
    QTest::newRow("en master/slave")
        << "  - Independent setting for master/slave communication error is disabled." << 14
        << QStringList{"master/slave", "communication"};
}

// A sentence whose "/" is text breaks where a sentence does: no line ends at
// the slash (the first line once held "  - マスター/" alone), and the words
// stay whole.
void TestSensibleLineBreaks::sentencesWithASlashBreakAsText()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QStringList, words);
    const QFontMetricsF metrics(QApplication::font());
    const qreal width = limit * metrics.horizontalAdvance(QString::fromUtf8("あ"));
    QVERIFY(metrics.horizontalAdvance(text) > width);

    const QStringList lines = SensibleLineBreaks::wrap(text, metrics, width).split('\n');
    // A failing check prints the whole result with its breaks visible, not just the line at fault.
    const QString shown = lines.join(" | ");
    QVERIFY2(lines.size() > 1, qPrintable(shown));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(shown));
        // The last line is exempt, because it ends where the text ends and not at a chosen break.
        if (i + 1 < lines.size())
            QVERIFY2(!line.endsWith('/'), qPrintable(shown));
    }
    // Leaving out the blanks also leaves out any indent that wrapping put before a continuation
    // line.
    QCOMPARE(lines.join(QString()).remove(' '), QString(text).remove(' '));
    for (const QString &word : words)
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&word](const QString &line) { return line.contains(word); }),
                 qPrintable(word + " cut in: " + shown));
}

void TestSensibleLineBreaks::continuationLinesKeepTheirIndent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");

    // The hints box and the setting-change message: list lines of "  - ",
    // each continuation under the text after the bullet.
    QTest::newRow("en hint")
        << "Area configuration is incomplete.\nHints:\n  - Reference area should have at least 1 "
           "section with 0.75deg or 2 sections with 0.25deg each.\n  - Sections of Protection "
           "should be at least 1.75deg."
        << 16;
    QTest::newRow("ja hint") << QString::fromUtf8(
        "エリア構成が完了していません。\nHints:\n  - "
        "基準エリアには0.75deg以上の区間を1つ、または0.25deg以上の区間を2つ以"
        "上設定してください。")
                             << 14;
    QTest::newRow("zh tolerance line")
        << QString::fromUtf8("该文件不支持当前设置。\n  - "
                             "编码器输入功能的误差容差已改为45%。\n  - "
                             "主/从通信错误的独立设置已禁用。")
        << 10;
    // The lead is four blanks alone, so continuation lines must be indented without any bullet to
    // go by.
    QTest::newRow("indent without a bullet")
        << "Keep these:\n    the first value of the list, the second value and the third one" << 12;
    // This bullet has no blank after it, so the indent has to match the width of the bullet
    // itself.
    QTest::newRow("ja bullet") << QString::fromUtf8(
        "・エンコーダ入力機能の誤差許容値は45%に変更されました。")
                               << 12;
}

void TestSensibleLineBreaks::continuationLinesKeepTheirIndent()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    const QFontMetricsF metrics(QApplication::font());
    const qreal width = limit * metrics.horizontalAdvance(QString::fromUtf8("あ"));
    const QString wrapped = SensibleLineBreaks::wrap(text, metrics, width);
    // The replacement works in place, hence the copy: the checks below still need the real line
    // feeds.
    const QString shown = QString(wrapped).replace('\n', " | ");
    // At least one line feed must have been added to those the text brought along, or the row
    // tests no continuation line.
    QVERIFY2(wrapped.count('\n') > text.count('\n'), qPrintable(shown));
    // The text is wrapped line by line: each given line on its own.
    const QStringList given = text.split('\n');
    for (const QString &line : given) {
        // A line wrapped alone must give the same pieces as inside the whole text, so no line may
        // affect how another one is broken.
        const QStringList pieces = SensibleLineBreaks::wrap(line, metrics, width).split('\n');
        QVERIFY2(wrapped.contains(pieces.join('\n')), qPrintable(shown));
        // Blanks, then perhaps a bullet: "  - Sections" gives "  - ", and "Hints:" gives an empty
        // lead. The pattern matches every line, so captured(0) is at worst empty.
        static const QRegularExpression leadPattern(QString::fromUtf8("^ *(- |・)?"));
        const QString lead = leadPattern.match(line).captured(0);
        QVERIFY2(pieces.first().startsWith(lead), qPrintable(shown));
        QString joined = pieces.first();
        for (int i = 1; i < pieces.size(); ++i) {
            // Under the text after the bullet: blanks as wide as the
            // bullet and the blanks before and after it.
            const QString &piece = pieces.at(i);
            // The indent is what trimming takes away: a piece of 7 characters that trims to 3 has
            // an indent of 4. This counts on pieces that end without a blank, since trimming
            // shortens both ends.
            const QString indent = piece.left(piece.size() - QString(piece).trimmed().size());
            // A line that starts without blanks or bullet must continue without an indent.
            QVERIFY2(!lead.isEmpty() || indent.isEmpty(), qPrintable(shown));
            // Whole blanks can meet the width of a bullet only to the nearest blank, so half a
            // blank is allowed. With blanks of 4 pixels and a lead of 13, three blanks make 12,
            // which is 1 off and within 2. The 0.01 takes up rounding.
            QVERIFY2(qAbs(metrics.horizontalAdvance(indent) - metrics.horizontalAdvance(lead))
                         <= metrics.horizontalAdvance(' ') / 2 + 0.01,
                     qPrintable(shown));
            // The added indent is dropped, so that the pieces can be compared with the given line.
            joined += piece.mid(indent.size());
        }
        QCOMPARE(QString(joined).remove(' '), QString(line).remove(' '));
        // The limit applies to the piece with its indent, not just to its text.
        for (const QString &piece : pieces)
            QVERIFY2(metrics.horizontalAdvance(piece) <= width, qPrintable(shown));
    }
}

// The moc include after this is needed because the class with Q_OBJECT is declared in a .cpp file.
ZW_TEST_MAIN(TestSensibleLineBreaks)
#include "tst_sensiblelinebreaks.moc"
