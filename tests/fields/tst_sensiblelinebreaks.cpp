#include "sensiblelinebreaks.h"
#include "testprogram.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QtTest>

#include <algorithm>

// Long message lines broken for the message boxes: no line wider than the
// limit, nothing lost, and no word of the message cut in two.
class TestSensibleLineBreaks : public QObject
{
    Q_OBJECT

private slots:
    void breaksBetweenWords_data();
    void breaksBetweenWords();
    void shortAndEmptyLinesStay_data();
    void shortAndEmptyLinesStay();
};

void TestSensibleLineBreaks::breaksBetweenWords_data()
{
    QTest::addColumn<QString>("text");
    // The limit in widths of the kana "あ".
    QTest::addColumn<int>("limit");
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
    QTest::newRow("en open failure")
        << "/home/user/projects/p.kzp could not be opened: it is not a project file of this "
           "application."
        << 16 << QStringList{"/home/user/projects/p.kzp", "application.", "project", "opened:"};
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
    const qreal width = limit * metrics.horizontalAdvance(QString::fromUtf8("あ"));
    QVERIFY(metrics.horizontalAdvance(text) > width);

    const QStringList lines = SensibleLineBreaks::wrap(text, metrics, width).split('\n');
    QVERIFY(lines.size() > 1);
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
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
    QTest::newRow("lines of their own") << QString::fromUtf8("次のファイル:\n/tmp/a.kzp\n\n終わり");
}

void TestSensibleLineBreaks::shortAndEmptyLinesStay()
{
    QFETCH(QString, text);
    const QFontMetricsF metrics(QApplication::font());
    QCOMPARE(SensibleLineBreaks::wrap(text, metrics, 500), text);
}

ZW_TEST_MAIN(TestSensibleLineBreaks)
#include "tst_sensiblelinebreaks.moc"
