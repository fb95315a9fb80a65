#include "dialogbound.h"
#include "messageboxprompts.h"
#include "scriptedprompts.h"
#include "testprogram.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <algorithm>

class TestPrompts : public QObject
{
    Q_OBJECT

private slots:
    void boxShowsPlainText_data();
    void boxShowsPlainText();
    void boxDefaultButton();
    void boxKeepsShortLinesWhole_data();
    void boxKeepsShortLinesWhole();
    void boxBreaksLongLinesBetweenWords_data();
    void boxBreaksLongLinesBetweenWords();
    void boxKeepsPathsWhole_data();
    void boxKeepsPathsWhole();
    void boxKeepsListIndents_data();
    void boxKeepsListIndents();
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();
    void saveDialogDefaultSuffix();
    void dialogsStayUsableUnderADisabledPanel_data();
    void dialogsStayUsableUnderADisabledPanel();
    void boxAskedWhileOneIsOpenWaitsForIt();
    void cancelClosesTheDialogsOfAWidget_data();
    void cancelClosesTheDialogsOfAWidget();
    void boxWaitingBehindACancelledOneIsShown();
    void boxAskedUnderAQuestionWaitsForIt_data();
    void boxAskedUnderAQuestionWaitsForIt();
    void heldBoxesWaitForTheRelease();
    void heldBoxesWaitOnlyForQuestionsTheLinkCloses_data();
    void heldBoxesWaitOnlyForQuestionsTheLinkCloses();
    void linkQuestionClosesWithTheLink_data();
    void linkQuestionClosesWithTheLink();
    void ownDialogClosesWithTheLink_data();
    void ownDialogClosesWithTheLink();
    void scriptedPromptsRunOwnDialogs();
    void scriptedPromptsFailADialogNothingAnswers();
    void scriptedPromptsBoundTheShowingsTheTestTakes_data();
    void scriptedPromptsBoundTheShowingsTheTestTakes();
    void scriptedPromptsReadWithTheirLoopRunning();
    void scriptedPromptsInstallAndRestore();
    void scriptedPromptsAnswerInOrder();

private:
    // The application's own boxes and file dialogs run here for real, each
    // answered by a timer of its test: one the timer missed fails the test.
    ModalDialogBound m_boxesAnswered;
};

void TestPrompts::boxShowsPlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");

    QTest::newRow("markup in text") << "<b>bold</b> &amp;"
                                    << "";
    QTest::newRow("markup in both") << "<i>x</i>"
                                    << "<a href=\"file:///\">link</a>";
    QTest::newRow("plain") << "Transmission succeeded."
                           << "Please restart the sensor.";
}

void TestPrompts::boxShowsPlainText()
{
    QFETCH(QString, text);
    QFETCH(QString, informative);
    const auto box
        = MessageBoxPrompts::buildMessageBox(QMessageBox::Warning, nullptr, "Title", text,
                                             informative, QMessageBox::Ok, QMessageBox::Ok);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->informativeText(), informative);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    int shown = 0;
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().isEmpty() || (label->text() != text && label->text() != informative))
            continue;
        QCOMPARE(label->textFormat(), Qt::PlainText);
        ++shown;
    }
    QCOMPARE(shown, informative.isEmpty() ? 1 : 2);
}

void TestPrompts::boxDefaultButton()
{
    const auto box = MessageBoxPrompts::buildMessageBox(
        QMessageBox::Warning, nullptr, "Zonewright", "The application is quitting.",
        "Do you want to save your changes?",
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowTitle(), QString("Zonewright"));
}

void TestPrompts::boxKeepsShortLinesWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");

    // The question of the switch to the edition mode: a text that is
    // shorter than the question beside it set the box's width, and the
    // question wrapped inside a word.
    QTest::newRow("ja") << QString::fromUtf8("設定モードに切り替えます。")
                        << QString::fromUtf8("センサから構成を読み込みますか?");
    QTest::newRow("zh") << QString::fromUtf8("应用程序正在切换到配置模式。")
                        << QString::fromUtf8("是否从传感器读取配置?");
    QTest::newRow("en") << "The application is transitioning to setting mode."
                        << "Do you want to read settings from sensor?";
    QTest::newRow("two lines") << QString::fromUtf8("保存")
                               << QString::fromUtf8("ファイルを保存できませんでした。\n"
                                                    "以前のファイルはそのまま残っています。");
}

void TestPrompts::boxKeepsShortLinesWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, informative);
    const auto box = MessageBoxPrompts::buildMessageBox(
        QMessageBox::Question, nullptr, "Zonewright", text, informative,
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    int checked = 0;
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().isEmpty() || (label->text() != text && label->text() != informative))
            continue;
        const QFontMetricsF metrics(label->font());
        const QStringList lines = label->text().split('\n');
        for (const QString &line : lines) {
            // Each line fits the label's width: nothing wraps it.
            QVERIFY2(label->contentsRect().width() >= metrics.horizontalAdvance(line),
                     qPrintable(QString("%1 is %2 px wide in %3 px")
                                    .arg(line)
                                    .arg(metrics.horizontalAdvance(line))
                                    .arg(label->contentsRect().width())));
        }
        ++checked;
    }
    QCOMPARE(checked, 2);
}

void TestPrompts::boxBreaksLongLinesBetweenWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    // The open failure in Japanese and Chinese: the box once broke them
    // inside a word.
    QTest::newRow("ja") << QString::fromUtf8(
        "/home/user/documents/projects/line-2/p.kzp を開けませんでした: "
        "このアプリケーションのプロジェクトファイルでも計測ファイルでもありません。")
                        << QStringList{QString::fromUtf8("アプリケーション"),
                                       QString::fromUtf8("プロジェクトファイル"),
                                       QString::fromUtf8("計測ファイル")};
    QTest::newRow("zh") << QString::fromUtf8(
        "文件 /home/user/documents/projects/line-2/p.kzp 无法打开，"
        "原因：既不是本应用程序的项目文件，也不是测量文件。")
                        << QStringList{QString::fromUtf8("应用程序"), QString::fromUtf8("项目文件"),
                                       QString::fromUtf8("测量文件")};
}

// The label of the box that shows text, its lines as broken; null when none
// does.
const QLabel *labelShowing(const QList<QLabel *> &labels, const QString &text)
{
    const QString wanted = QString(text).remove('\n').remove(' ');
    const auto found = std::find_if(labels.cbegin(), labels.cend(), [&wanted](const QLabel *label) {
        return !label->text().isEmpty()
               && QString(label->text()).remove('\n').remove(' ') == wanted;
    });
    return found != labels.cend() ? *found : nullptr;
}

void TestPrompts::boxBreaksLongLinesBetweenWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const auto box
        = MessageBoxPrompts::buildMessageBox(QMessageBox::Warning, nullptr, "Zonewright", text,
                                             QString(), QMessageBox::Ok, QMessageBox::Ok);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QLabel *shown = labelShowing(box->findChildren<QLabel *>(), text);
    QVERIFY(shown);
    const QFontMetricsF metrics(shown->font());
    const QStringList lines = shown->text().split('\n');
    QVERIFY(lines.size() > 1);
    for (const QString &line : lines)
        QVERIFY2(shown->contentsRect().width() >= metrics.horizontalAdvance(line),
                 qPrintable(line));
    for (const QString &word : words)
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&word](const QString &line) { return line.contains(word); }),
                 qPrintable(word + " cut in: " + lines.join(" | ")));
}

void TestPrompts::boxKeepsPathsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QStringList>("paths");

    const QString shortPath = QStringLiteral("/home/user/p.kzp");
    const QString longPath = QStringLiteral("/home/user/projects/line-2/commissioning/front.kzp");
    const QString folder = QStringLiteral("/opt/zonewright/application/bin");
    QTest::newRow("en short path")
        << QStringLiteral("%1 could not be saved: its folder cannot be written. The previous file "
                          "is kept as it was.")
               .arg(shortPath)
        << QString() << QStringList{shortPath};
    QTest::newRow("en long path")
        << QStringLiteral("%1 could not be saved: its folder cannot be written. The previous file "
                          "is kept as it was.")
               .arg(longPath)
        << QString() << QStringList{longPath};
    QTest::newRow("ja long path")
        << QString::fromUtf8(
               "%1 を開けませんでした: "
               "このアプリケーションのプロジェクトファイルでも計測ファイルでもありません。")
               .arg(longPath)
        << QString() << QStringList{longPath};
    QTest::newRow("ja short path in the informative text")
        << QString::fromUtf8("レポートファイルを保存できませんでした。")
        << QString::fromUtf8(
               "レポートファイル %1 を保存できませんでした: フォルダに書き込めません。")
               .arg(shortPath)
        << QStringList{shortPath};
    const QString widePath = QStringLiteral("/home/user/projects/line-2/commissioning/2026-12/"
                                            "cell-4/front/safety-configurations/archive/older/"
                                            "scanner-front-before-the-rebuild.kzp");
    QTest::newRow("en path wider than the box")
        << QStringLiteral("%1 could not be opened.").arg(widePath) << QString()
        << QStringList{widePath};
    QTest::newRow("zh long path")
        << QString::fromUtf8("文件 %1 无法打开，原因：既不是本应用程序的项目文件，也不是测量文件。")
               .arg(longPath)
        << QString() << QStringList{longPath};
    // The Help menu's message when the manual is missing.
    QTest::newRow("en manual missing")
        << "Manual for the selected language is missing."
        << QStringLiteral("No file named %1 is in the folder %2.")
               .arg(QStringLiteral("QXR_EC_Manual_K2738815_*_en.pdf"), folder)
        << QStringList{folder + '.'};
    QTest::newRow("ja manual missing")
        << QString::fromUtf8("選択した言語のマニュアルがありません。")
        << QString::fromUtf8(
               "該当するファイルがフォルダにありません（ファイル名: %1、フォルダ: %2）。")
               .arg(QStringLiteral("QXR_EC_Manual_K2738815_*_jp.pdf, "
                                   "QXR_EC_Manual_K2738815_*_en.pdf"),
                    folder)
        << QStringList{folder};
    QTest::newRow("zh manual missing")
        << QString::fromUtf8("缺少所选语言的手册。")
        << QString::fromUtf8("文件夹中没有该名称的文件（文件名：%1，文件夹：%2）。")
               .arg(QStringLiteral("QXR_EC_Manual_K2738815_*_zh.pdf"), folder)
        << QStringList{folder};
}

// The lines a label draws: its text laid out at its width in its font.
QStringList drawnLines(const QLabel &label)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    const QStringList paragraphs = label.text().split('\n');
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, label.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// A path is drawn on one line whenever it fits on one; a longer one breaks
// only after a slash; no line holds a lone slash.
void TestPrompts::boxKeepsPathsWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(QStringList, paths);
    const auto box
        = MessageBoxPrompts::buildMessageBox(QMessageBox::Critical, nullptr, "Zonewright", text,
                                             informative, QMessageBox::Ok, QMessageBox::Ok);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QStringList lines;
    qreal width = 0;
    QFont font;
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        const QString shown = QString(label->text()).remove('\n').remove(' ');
        if (label->text().isEmpty()
            || (shown != QString(text).remove(' ') && shown != QString(informative).remove(' ')))
            continue;
        lines << drawnLines(*label);
        width = qMax(width, qreal(label->contentsRect().width()));
        font = label->font();
    }
    QVERIFY(!lines.isEmpty());
    const QString drawn = lines.join(QStringLiteral(" | "));
    for (const QString &line : qAsConst(lines))
        QVERIFY2(line.trimmed() != QLatin1String("/"), qPrintable(drawn));
    for (const QString &path : paths) {
        const bool whole = std::any_of(lines.cbegin(), lines.cend(), [&path](const QString &line) {
            return line.contains(path);
        });
        if (QFontMetricsF(font).horizontalAdvance(path) <= width) {
            QVERIFY2(whole, qPrintable(path + " cut in: " + drawn));
            continue;
        }
        // Wider than a line: cut only after its slashes.
        const QString joined = lines.join(QString());
        const int start = joined.indexOf(path);
        QVERIFY2(start >= 0, qPrintable(drawn));
        int cut = 0;
        for (const QString &line : qAsConst(lines)) {
            cut += line.size();
            if (cut > start && cut < start + path.size())
                QVERIFY2(joined.at(cut - 1) == '/', qPrintable(path + " cut in: " + drawn));
        }
    }
}

void TestPrompts::boxKeepsListIndents_data()
{
    QTest::addColumn<QString>("text");
    // Whether a slash of the text is a path's, where a line may end.
    QTest::addColumn<bool>("withPath");

    // The setting-change message: its list lines once broke after
    // "マスター/" and went on at the box's edge.
    QTest::newRow("ja setting change") << QString::fromUtf8(
        "このファイルは現在の設定に対応していません。\n"
        "  - エンコーダ入力機能の誤差許容値は45%に変更されました。\n"
        "  - マスター/スレーブ通信エラーの個別設定は無効になりました。"
        "入力Eの有効設定はサポートされていないため、8パターン設定は無効になりま"
        "した。") << false;
    QTest::newRow("zh setting change") << QString::fromUtf8(
        "该文件不支持当前设置。\n"
        "  - 编码器输入功能的误差容差已改为45%。\n"
        "  - 主/从通信错误的独立设置已禁用。工作模式已改为保护1 + "
        "警告1、2，编码器输入功能已禁用。不支持输入E启用设置，8模式配置已禁用。")
                                       << false;
    QTest::newRow("en hints")
        << "Area configuration is incomplete.\nAll areas should be properly configured before "
           "proceeding to next step.\nHints:\n  - All active protection areas should be properly "
           "configured.\n  - Reference area should have at least 1 section with 0.75deg or 2 "
           "sections with 0.25deg each, and a master/slave pair needs both of them set alike."
        << false;
    QTest::newRow("ja hints") << QString::fromUtf8(
        "エリア構成が完了していません。\nHints:\n  - "
        "基準エリアには0.75deg以上の区間を1つ、または0.25deg以上の区間を2つ以"
        "上設定してください。警告エリアの区間は1.75deg以上にするか、なしにしてく"
        "ださい。") << false;
    QTest::newRow("ja list line with a path")
        << QString::fromUtf8("次のファイルを開けませんでした:\n  - "
                             "/home/user/projects/line-2/commissioning/2026-12/cell-4/front/"
                             "safety-configurations/archive/front.kzp を開けませんでした: "
                             "このアプリケーションのプロジェクトファイルではありません。")
        << true;
}

// The box draws the lines it was given, each list line's continuations
// under the text after its bullet; a sentence's "/" is no place to break.
void TestPrompts::boxKeepsListIndents()
{
    QFETCH(QString, text);
    QFETCH(bool, withPath);
    const auto box
        = MessageBoxPrompts::buildMessageBox(QMessageBox::Warning, nullptr, "Zonewright", text,
                                             QString(), QMessageBox::Ok, QMessageBox::Ok);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QLabel *shown = labelShowing(box->findChildren<QLabel *>(), text);
    QVERIFY(shown);
    const QStringList lines = shown->text().split('\n');
    const QString drawn = lines.join(QStringLiteral(" | "));
    QVERIFY2(lines.size() > text.count('\n') + 1, qPrintable(drawn));
    // Laid out as given: the label wraps none of them again.
    QCOMPARE(drawnLines(*shown), lines);
    const QFontMetricsF metrics(shown->font());
    const qreal blank = metrics.horizontalAdvance(' ');
    int at = 0;
    for (const QString &given : text.split('\n')) {
        const QString lead = given.left(given.indexOf(QRegularExpression(QStringLiteral("[^ -]"))));
        QString joined = lines.value(at++);
        QVERIFY2(joined.startsWith(lead), qPrintable(drawn));
        while (QString(joined).remove(' ') != QString(given).remove(' ') && at < lines.size()) {
            const QString &line = lines.at(at++);
            const QString indent = line.left(line.size() - QString(line).trimmed().size());
            QVERIFY2(qAbs(metrics.horizontalAdvance(indent) - metrics.horizontalAdvance(lead))
                         <= blank / 2 + 0.01,
                     qPrintable(lead + "| indented as |" + indent + "| in: " + drawn));
            joined += line;
        }
        QCOMPARE(QString(joined).remove(' '), QString(given).remove(' '));
    }
    QCOMPARE(at, lines.size());
    if (!withPath)
        for (const QString &line : lines)
            QVERIFY2(!line.endsWith('/'), qPrintable(drawn));
}

void TestPrompts::boxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");

    // Boxes whose text is narrower than a title bar that shows the title:
    // the window manager cut "Zonewright" to "Z… ht".
    QTest::newRow("ja refusal") << "Zonewright" << QString::fromUtf8("送信中です。") << QString();
    QTest::newRow("zh success") << "Zonewright" << QString::fromUtf8("发送成功。") << QString();
    QTest::newRow("zh success, two lines")
        << "Zonewright" << QString::fromUtf8("发送成功。") << QString::fromUtf8("请重启传感器。");
    QTest::newRow("flavoured name") << "Zonewright For Line 7 Packaging"
                                    << "Transmission succeeded." << QString();
}

// A box is at least as wide as a title bar that shows its title whole: the
// title in bold beside the window's icon and three buttons, each as wide as
// the bar is high (about two lines of text).
void TestPrompts::boxIsWideEnoughForItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    const auto box = MessageBoxPrompts::buildMessageBox(
        QMessageBox::Warning, nullptr, title, text, informative, QMessageBox::Ok, QMessageBox::Ok);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int titleBar = metrics.horizontalAdvance(title) + 4 * 2 * metrics.height();
    QVERIFY2(
        box->width() >= titleBar,
        qPrintable(QString("%1 px wide for a title bar of %2 px").arg(box->width()).arg(titleBar)));
    // The text still fits its label on one line.
    const QLabel *shown = labelShowing(box->findChildren<QLabel *>(), text);
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    QVERIFY(shown->contentsRect().width() >= QFontMetricsF(shown->font()).horizontalAdvance(text));
}

void TestPrompts::saveDialogDefaultSuffix()
{
    const auto dialog
        = MessageBoxPrompts::buildSaveDialog(nullptr, "Save", "/tmp", "PDF File (*.pdf)", "pdf");
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->defaultSuffix(), QString("pdf"));
    QCOMPARE(dialog->nameFilters(), QStringList{"PDF File (*.pdf)"});
}

void TestPrompts::dialogsStayUsableUnderADisabledPanel_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("message box") << "box";
    QTest::newRow("save dialog") << "save";
    QTest::newRow("open dialog") << "open";
}

// A page that is disabled while its dialog is open (the link ended under a
// recorder's dialog) leaves the dialog usable: it belongs to the window.
void TestPrompts::dialogsStayUsableUnderADisabledPanel()
{
    QFETCH(QString, kind);
    QWidget window;
    auto *panel = new QWidget(&window);
    std::unique_ptr<QDialog> dialog;
    if (kind == QLatin1String("box"))
        dialog = MessageBoxPrompts::buildMessageBox(QMessageBox::Warning, panel, "Title", "Text",
                                                    QString(), QMessageBox::Ok, QMessageBox::Ok);
    else if (kind == QLatin1String("save"))
        dialog = MessageBoxPrompts::buildSaveDialog(panel, "Save", "/tmp", "Log (*.dsx)", "dsx");
    else
        dialog = MessageBoxPrompts::buildOpenDialog(panel, "Open", "/tmp", "Log (*.dsx)");
    QCOMPARE(dialog->parentWidget(), &window);
    window.show();
    dialog->show();
    panel->setEnabled(false);
    QVERIFY(dialog->isEnabled());
    // Its answer still closes it.
    QAbstractButton *answer = nullptr;
    if (auto *box = qobject_cast<QMessageBox *>(dialog.get()))
        answer = box->button(QMessageBox::Ok);
    else if (auto *row = dialog->findChild<QDialogButtonBox *>())
        answer = row->button(QDialogButtonBox::Cancel);
    QVERIFY(answer);
    QVERIFY(answer->isEnabled());
    answer->click();
    QVERIFY(dialog->isHidden());
}

// A box asked for while another is open (from the nested loop of the first)
// is shown once the first one closed, never on top of it.
void TestPrompts::boxAskedWhileOneIsOpenWaitsForIt()
{
    ScriptedPrompts scripted;
    QStringList openWhenAsked;
    scripted.onPrompt = [&](const PromptCall &call) {
        if (call.text == QLatin1String("first")) {
            prompts().warning(nullptr, "t", "second");
            prompts().information(nullptr, "t", "third");
            openWhenAsked = scripted.texts();
        }
    };
    prompts().critical(nullptr, "t", "first");
    QCOMPARE(openWhenAsked, QStringList{"first"});
    QCOMPARE(scripted.texts(), (QStringList{"first", "second", "third"}));
    QCOMPARE(scripted.calls.at(1).icon, QMessageBox::Warning);
    QCOMPARE(scripted.calls.at(2).icon, QMessageBox::Information);
    // Once all are closed, a box shows at once.
    prompts().warning(nullptr, "t", "fourth");
    QCOMPARE(scripted.texts().last(), QStringLiteral("fourth"));
}

void TestPrompts::cancelClosesTheDialogsOfAWidget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");

    const int none = QMessageBox::NoButton;
    QTest::newRow("box") << "box" << true << none << none;
    QTest::newRow("question") << "question" << true
                              << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                              << int(QMessageBox::Cancel);
    QTest::newRow("question without escape")
        << "question" << true << int(QMessageBox::Yes | QMessageBox::Save) << none;
    QTest::newRow("save dialog") << "save" << true << none << none;
    QTest::newRow("open dialog") << "open" << true << none << none;
    QTest::newRow("folder dialog") << "folder" << true << none << none;
    QTest::newRow("box of another panel") << "box" << false << none << none;
    QTest::newRow("save dialog of another panel") << "save" << false << none << none;
}

// The dialogs open for a panel, or a widget inside it, close as if cancelled
// when the panel's are cancelled; those of another panel stay open.
void TestPrompts::cancelClosesTheDialogsOfAWidget()
{
    QFETCH(QString, kind);
    QFETCH(bool, inside);
    QFETCH(int, buttons);
    QFETCH(int, answer);
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *tool = new QWidget(panel);
    auto *other = new QWidget(&window);
    window.show();
    QWidget *asker = inside ? tool : other;

    QString openKind;
    bool openAfterCancel = false;
    QTimer::singleShot(0, [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        openKind = QString::fromLatin1(dialog->metaObject()->className());
        prompts().cancelDialogsOf(panel);
        openAfterCancel = dialog && dialog->isVisible();
        // The test ends a dialog that stayed.
        if (openAfterCancel)
            dialog->reject();
    });
    QString name;
    QMessageBox::StandardButton answered = QMessageBox::NoButton;
    if (kind == QLatin1String("box"))
        prompts().warning(asker, "t", "box");
    else if (kind == QLatin1String("question"))
        answered = prompts().question(asker, "t", "question", QString(),
                                      QMessageBox::StandardButtons(buttons), QMessageBox::Yes);
    else if (kind == QLatin1String("save"))
        name = prompts().saveFileName(asker, "Save", "/tmp/a.dsx", "Log (*.dsx)", "dsx");
    else if (kind == QLatin1String("open"))
        name = prompts().openFileName(asker, "Open", "/tmp", "Log (*.dsx)");
    else
        name = prompts().existingDirectory(asker, "Folder", "/tmp");

    const bool box = kind == QLatin1String("box") || kind == QLatin1String("question");
    QCOMPARE(openKind, QString(box ? "QMessageBox" : "QFileDialog"));
    QCOMPARE(openAfterCancel, !inside);
    QVERIFY(name.isEmpty());
    QCOMPARE(int(answered), answer);
}

// A box asked for while a cancelled one was open still shows once that one
// closed.
void TestPrompts::boxWaitingBehindACancelledOneIsShown()
{
    QWidget panel;
    panel.show();
    QStringList shown;
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || shown.contains(box->text()))
            return;
        shown << box->text();
        if (box->text() == QLatin1String("first")) {
            prompts().information(&panel, "t", "second");
            prompts().cancelDialogsOf(&panel);
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    });
    answerer.start();
    prompts().warning(&panel, "t", "first");
    answerer.stop();
    QCOMPARE(shown, (QStringList{"first", "second"}));
}

void TestPrompts::boxAskedUnderAQuestionWaitsForIt_data()
{
    QTest::addColumn<bool>("closedWithTheLink");
    QTest::newRow("question the link's end closes") << true;
    QTest::newRow("question answered in the user's time") << false;
}

// A box asked for while a question that the link's end closes is open (from
// the question's loop) shows once the question is answered, never on top of
// it. Any other question may stay open for long: the box shows over it at
// once, and the question is answered after it.
void TestPrompts::boxAskedUnderAQuestionWaitsForIt()
{
    QFETCH(bool, closedWithTheLink);
    QWidget window;
    auto *panel = new QWidget(&window);
    if (closedWithTheLink)
        Prompts::closeWithTheLink(&window);
    window.show();
    QStringList shown;
    QStringList shownBeforeTheAnswer;
    int openAtOnce = 0;
    const auto answer = [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        openAtOnce = std::max<int>(
            openAtOnce,
            static_cast<int>(std::count_if(windows.cbegin(), windows.cend(), [](QWidget *window) {
                return qobject_cast<QMessageBox *>(window) && window->isVisible();
            })));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || shown.contains(box->text()))
            return;
        shown << box->text();
        if (box->text() == QLatin1String("question")) {
            // Shown over the question, the box is answered (by the other
            // timer: a timer does not fire inside its own handler) before
            // this returns.
            prompts().warning(panel, "t", "asked meanwhile");
            shownBeforeTheAnswer = shown;
            box->button(QMessageBox::Yes)->click();
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    };
    QTimer answerer;
    QTimer secondAnswerer;
    for (QTimer *timer : {&answerer, &secondAnswerer}) {
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, answer);
        timer->start();
    }
    const QMessageBox::StandardButton answered = prompts().question(
        panel, "t", "question", QString(), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    QVERIFY(QTest::qWaitFor([&shown] { return shown.size() == 2; }));
    answerer.stop();
    secondAnswerer.stop();
    QCOMPARE(answered, QMessageBox::Yes);
    QCOMPARE(shown, (QStringList{"question", "asked meanwhile"}));
    const QStringList shownOverTheQuestion
        = closedWithTheLink ? QStringList{"question"} : QStringList{"question", "asked meanwhile"};
    QCOMPARE(shownBeforeTheAnswer, shownOverTheQuestion);
    QCOMPARE(openAtOnce, closedWithTheLink ? 1 : 2);
}

// Boxes asked for while the boxes are held show, in order, when the last
// hold ends; questions are not held.
void TestPrompts::heldBoxesWaitForTheRelease()
{
    ScriptedPrompts scripted;
    scripted.holdBoxes();
    scripted.holdBoxes();
    prompts().warning(nullptr, "t", "first");
    prompts().information(nullptr, "t", "second");
    prompts().question(nullptr, "t", "question", QString(), QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No);
    QCOMPARE(scripted.texts(), QStringList{"question"});
    scripted.releaseBoxes();
    QCOMPARE(scripted.texts(), QStringList{"question"});
    scripted.releaseBoxes();
    QCOMPARE(scripted.texts(), (QStringList{"question", "first", "second"}));
    // A release without a hold changes nothing.
    scripted.releaseBoxes();
    prompts().warning(nullptr, "t", "third");
    QCOMPARE(scripted.texts().last(), QStringLiteral("third"));
}

void TestPrompts::heldBoxesWaitOnlyForQuestionsTheLinkCloses_data()
{
    QTest::addColumn<bool>("closedWithTheLink");
    QTest::newRow("question the link's end closes") << true;
    QTest::newRow("question answered in the user's time") << false;
}

// The link is lost while a question is open: the boxes held while it is
// opened again (the lost-link box among them) show when the attempts end.
// They wait for a question that the link's end closes, never for one that
// only the user ends, such as the question before quitting.
void TestPrompts::heldBoxesWaitOnlyForQuestionsTheLinkCloses()
{
    QFETCH(bool, closedWithTheLink);
    QWidget window;
    auto *asker = new QWidget(&window);
    if (closedWithTheLink)
        Prompts::closeWithTheLink(&window);
    ScriptedPrompts scripted;
    scripted.readingMs = 300;
    bool lost = false;
    scripted.whileReading = [&](const PromptCall &call) {
        if (call.text != QLatin1String("question") || lost)
            return;
        lost = true;
        scripted.holdBoxes();
        prompts().warning(&window, "t", "lost");
        QCOMPARE(scripted.texts(), QStringList{"question"});
        scripted.releaseBoxes();
    };
    int openWhenShown = -1;
    scripted.onPrompt = [&](const PromptCall &call) {
        if (call.text == QLatin1String("lost"))
            openWhenShown = scripted.openCount();
    };
    prompts().question(asker, "t", "question", QString(), QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No);
    QVERIFY(lost);
    QCOMPARE(scripted.texts(), (QStringList{"question", "lost"}));
    // Shown beside the open question, or after it closed.
    QCOMPARE(openWhenShown, closedWithTheLink ? 0 : 1);
}

void TestPrompts::linkQuestionClosesWithTheLink_data()
{
    QTest::addColumn<bool>("linkQuestion");
    QTest::newRow("question about the link") << true;
    QTest::newRow("question of the same window") << false;
}

// A question asked as a link question belongs to the window it was asked
// for, and the link's end closes it as its escape button would, before a box
// asked for meanwhile shows; any other question of the same window stays
// open.
void TestPrompts::linkQuestionClosesWithTheLink()
{
    QFETCH(bool, linkQuestion);
    QWidget window;
    window.show();
    QWidget *owner = nullptr;
    bool openAfterTheEnd = false;
    // Whether the question was still open when the link's box showed.
    QList<bool> questionOpenUnder;
    QPointer<QMessageBox> question;
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible() || shown->text() != QLatin1String("lost"))
            return;
        questionOpenUnder << (question && question->isVisible());
        shown->button(QMessageBox::Ok)->click();
    });
    answerer.start();
    QTimer::singleShot(0, [&] {
        question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!question)
            return;
        owner = question->parentWidget();
        // The link's box, asked for while the question is open.
        prompts().warning(&window, "t", "lost");
        prompts().closeLinkQuestions();
        openAfterTheEnd = question && question->isVisible();
        if (openAfterTheEnd)
            question->done(QMessageBox::Yes);
    });
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool closed = false;
    if (linkQuestion) {
        const Prompts::LinkQuestion asked(&window);
        answer = prompts().question(asked.asker(), "t", "question", QString(),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        closed = asked.closedWithTheLink();
    } else {
        answer = prompts().question(&window, "t", "question", QString(),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    }
    answerer.stop();
    QCOMPARE(owner, &window);
    // The link's box waited for the link question to close; over any
    // other question it shows at once.
    QCOMPARE(questionOpenUnder, QList<bool>{!linkQuestion});
    QCOMPARE(openAfterTheEnd, !linkQuestion);
    QCOMPARE(closed, linkQuestion);
    QCOMPARE(answer, linkQuestion ? QMessageBox::No : QMessageBox::Yes);
    QCOMPARE(window.findChildren<QWidget *>(QStringLiteral("linkQuestion")).size(), 0);
}

void TestPrompts::ownDialogClosesWithTheLink_data()
{
    QTest::addColumn<bool>("linkQuestion");
    QTest::newRow("dialog about the link") << true;
    QTest::newRow("dialog of the same window") << false;
}

// One of the application's own dialogs run as a link question: the link's
// end rejects it, as its Cancel would, before a box asked for meanwhile
// shows. Run for the window itself, it stays open and the box shows over it.
void TestPrompts::ownDialogClosesWithTheLink()
{
    QFETCH(bool, linkQuestion);
    QWidget window;
    window.show();
    QDialog dialog;
    int rejections = 0;
    connect(&dialog, &QDialog::rejected, [&rejections] { ++rejections; });
    // Whether the dialog was still open when the link's box showed.
    QList<bool> dialogOpenUnder;
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible() || shown->text() != QLatin1String("lost"))
            return;
        dialogOpenUnder << dialog.isVisible();
        shown->button(QMessageBox::Ok)->click();
    });
    answerer.start();
    bool openAfterTheEnd = false;
    QTimer::singleShot(0, [&] {
        if (!dialog.isVisible())
            return;
        // The link's box, asked for while the dialog is open.
        prompts().warning(&window, "t", "lost");
        prompts().closeLinkQuestions();
        openAfterTheEnd = dialog.isVisible();
        if (openAfterTheEnd)
            dialog.accept();
    });
    int result = -1;
    bool closed = false;
    if (linkQuestion) {
        const Prompts::LinkQuestion asked(&window);
        result = prompts().runDialog(asked.asker(), dialog);
        closed = asked.closedWithTheLink();
    } else {
        result = prompts().runDialog(&window, dialog);
    }
    QVERIFY(QTest::qWaitFor([&dialogOpenUnder] { return !dialogOpenUnder.isEmpty(); }));
    answerer.stop();
    QCOMPARE(dialogOpenUnder, QList<bool>{!linkQuestion});
    QCOMPARE(openAfterTheEnd, !linkQuestion);
    QCOMPARE(closed, linkQuestion);
    QCOMPARE(result, int(linkQuestion ? QDialog::Rejected : QDialog::Accepted));
    QCOMPARE(rejections, linkQuestion ? 1 : 0);
    QVERIFY(!dialog.isVisible());
}

// The scripted prompts run an application's own dialog for real, record it
// as a call of its own (not among the texts of the boxes), and reject it
// when the dialogs of the widget it was asked for are cancelled; a box
// asked for while it is open as a link question waits for it.
void TestPrompts::scriptedPromptsRunOwnDialogs()
{
    QWidget window;
    ScriptedPrompts scripted;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Own"));
    const DialogAnsweredByTheTest answeredHere(dialog, 2);

    QTimer::singleShot(0, [&dialog] {
        if (dialog.isVisible())
            dialog.accept();
    });
    QCOMPARE(prompts().runDialog(&window, dialog), int(QDialog::Accepted));
    QCOMPARE(scripted.calls.size(), 1);
    QCOMPARE(scripted.calls.constFirst().kind, QStringLiteral("dialog"));
    QCOMPARE(scripted.calls.constFirst().title, QStringLiteral("Own"));
    QVERIFY(!scripted.calls.constFirst().cancelled);
    QVERIFY(scripted.texts().isEmpty());

    QStringList textsWhileOpen;
    int openWhileOpen = 0;
    QTimer::singleShot(0, [&] {
        if (!dialog.isVisible())
            return;
        openWhileOpen = scripted.openCount();
        prompts().warning(&window, "t", "lost");
        textsWhileOpen = scripted.texts();
        prompts().closeLinkQuestions();
    });
    int result = -1;
    {
        const Prompts::LinkQuestion asked(&window);
        result = prompts().runDialog(asked.asker(), dialog);
        QVERIFY(asked.closedWithTheLink());
    }
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(openWhileOpen, 1);
    QCOMPARE(scripted.mostOpen, 1);
    QCOMPARE(scripted.openCount(), 0);
    QVERIFY(textsWhileOpen.isEmpty());
    QCOMPARE(scripted.calls.size(), 3);
    QVERIFY(scripted.calls.at(1).cancelled);
    QCOMPARE(scripted.calls.at(2).text, QStringLiteral("lost"));
    QCOMPARE(scripted.texts(), QStringList{"lost"});
    QVERIFY(!dialog.isVisible());
}

// A dialog that nothing of the test answers fails the test at once and is
// rejected, as a user's Cancel, without entering its modal loop; one the test
// answers runs.
void TestPrompts::scriptedPromptsFailADialogNothingAnswers()
{
    QWidget window;
    ScriptedPrompts scripted;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Own"));
    int rejections = 0;
    connect(&dialog, &QDialog::rejected, [&rejections] { ++rejections; });
    {
        TestProgram::DialogFailureCatcher caught;
        QCOMPARE(prompts().runDialog(&window, dialog), int(QDialog::Rejected));
        QCOMPARE(caught.failures.size(), 1);
        QVERIFY2(caught.failures.constFirst().contains(QLatin1String("\"Own\"")),
                 qPrintable(caught.failures.constFirst()));
    }
    QCOMPARE(rejections, 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(scripted.calls.size(), 1);
    QVERIFY(scripted.calls.constFirst().unscripted);
    QCOMPARE(scripted.openCount(), 0);

    const int failures = TestProgram::dialogFailures();
    const DialogAnsweredByTheTest answeredHere(dialog);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    QCOMPARE(prompts().runDialog(&window, dialog), int(QDialog::Accepted));
    QCOMPARE(TestProgram::dialogFailures(), failures);
    QVERIFY(!scripted.calls.constLast().unscripted);
}

void TestPrompts::scriptedPromptsBoundTheShowingsTheTestTakes_data()
{
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("showings");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("lastResult");
    QTest::addColumn<QString>("failure");
    QTest::newRow("every showing taken and answered")
        << 2 << 2 << true << int(QDialog::Accepted) << QString();
    // As a dialog that shows again because what was typed did not arrive.
    QTest::newRow("shown once more than taken")
        << 1 << 2 << true << int(QDialog::Rejected)
        << QStringLiteral("The dialog \"Own\" (\"Enter the code.\") showed beyond the test's "
                          "script");
    QTest::newRow("taken, but nothing answers it")
        << 1 << 1 << false << int(QDialog::Rejected)
        << QStringLiteral("The dialog \"Own\" (\"Enter the code.\") stayed open for 50 ms: "
                          "nothing of the test answered or closed it");
}

// The showings a test takes of a dialog are counted: one more fails the test
// at once, without entering the dialog's loop. One the test took but does not
// answer fails it once the showing's bound has passed. Either way the dialog
// closes as Cancel, and the failure names the dialog and what it says.
void TestPrompts::scriptedPromptsBoundTheShowingsTheTestTakes()
{
    QFETCH(int, taken);
    QFETCH(int, showings);
    QFETCH(bool, answered);
    QFETCH(int, lastResult);
    QFETCH(QString, failure);
    QWidget window;
    ScriptedPrompts scripted;
    // Nothing answers: the bound alone ends the showing.
    if (!answered)
        scripted.showingBoundMs = 50;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Own"));
    new QLabel(QStringLiteral("Enter the code."), &dialog);
    (new QLabel(QStringLiteral("Not shown"), &dialog))->hide();
    const DialogAnsweredByTheTest answeredHere(dialog, taken);
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, [&dialog, answered] {
        if (answered && dialog.isVisible())
            dialog.accept();
    });
    answerer.start();
    int result = -1;
    QStringList failures;
    {
        TestProgram::DialogFailureCatcher caught;
        for (int i = 0; i < showings; ++i)
            result = prompts().runDialog(&window, dialog);
        failures = caught.failures;
    }
    QCOMPARE(result, lastResult);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(failures, failure.isEmpty() ? QStringList() : QStringList{failure});
    QCOMPARE(scripted.calls.size(), showings);
    QCOMPARE(scripted.calls.constLast().unscripted, taken < showings);
    QCOMPARE(scripted.openCount(), 0);
}

// Read, a scripted box keeps its loop running for the reading time, unless
// the widget it was asked for has its dialogs cancelled first.
void TestPrompts::scriptedPromptsReadWithTheirLoopRunning()
{
    QWidget panel;
    auto *tool = new QWidget(&panel);
    ScriptedPrompts scripted;
    scripted.readingMs = 200;
    int ticks = 0;
    scripted.whileReading = [&ticks](const PromptCall &) {
        ++ticks;
    };
    bool timerRan = false;
    QTimer::singleShot(20, [&timerRan] { timerRan = true; });
    prompts().warning(tool, "t", "read");
    // Its reading time ran out, not something else closed it, and the
    // loop ran timers and the reading calls meanwhile.
    QVERIFY(scripted.calls.constLast().readToTheEnd);
    QVERIFY(timerRan);
    QVERIFY(ticks > 0);
    QVERIFY(!scripted.calls.constLast().cancelled);

    QTimer::singleShot(20, [&panel] { prompts().cancelDialogsOf(&panel); });
    scripted.readingMs = 20000;
    const QMessageBox::StandardButton answer = prompts().question(
        tool, "t", "cancelled", QString(), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    QCOMPARE(answer, QMessageBox::NoButton);
    QVERIFY(scripted.calls.constLast().cancelled);
    QVERIFY(!scripted.calls.constLast().readToTheEnd);
    QCOMPARE(scripted.mostOpen, 1);
    QCOMPARE(scripted.openCount(), 0);
}

void TestPrompts::scriptedPromptsInstallAndRestore()
{
    Prompts *const before = &prompts();
    QVERIFY(dynamic_cast<MessageBoxPrompts *>(before));
    {
        ScriptedPrompts outer;
        QCOMPARE(&prompts(), static_cast<Prompts *>(&outer));
        {
            ScriptedPrompts inner;
            QCOMPARE(&prompts(), static_cast<Prompts *>(&inner));
            prompts().information(nullptr, "t", "to inner");
            QCOMPARE(inner.texts(), QStringList{"to inner"});
        }
        QCOMPARE(&prompts(), static_cast<Prompts *>(&outer));
        QVERIFY(outer.calls.isEmpty());
    }
    QCOMPARE(&prompts(), before);
}

void TestPrompts::scriptedPromptsAnswerInOrder()
{
    ScriptedPrompts scripted;
    scripted.answers = {QMessageBox::Yes};
    scripted.fileNames = QStringList{"/tmp/a.kzp"};
    QCOMPARE(prompts().question(nullptr, "t", "q1", "i", QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No),
             QMessageBox::Yes);
    QCOMPARE(prompts().question(nullptr, "t", "q2", "i", QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No),
             QMessageBox::No);
    QCOMPARE(prompts().saveFileName(nullptr, "s", "/tmp", "f (*.kzp)", "kzp"),
             QString("/tmp/a.kzp"));
    QVERIFY(prompts().openFileName(nullptr, "o", "/tmp", "f").isEmpty());
    QCOMPARE(scripted.calls.size(), 4);
    QCOMPARE(scripted.calls.at(2).defaultSuffix, QString("kzp"));
    QCOMPARE(scripted.calls.at(3).kind, QString("open"));
}

ZW_TEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
