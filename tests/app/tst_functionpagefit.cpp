// The Function page, its detail pages and the encoder pages laid out in the
// main window at 1280 by 800 pixels in each language, filled from the
// emulated scanner and the application's own profiles: every text and every
// field shows whole, without scrolling the page sideways.
#include "applicationidentity.h"
#include "areasequencesettingwidget.h"
#include "areasequencetable.h"
#include "areasequencetablemodel.h"
#include "arrowprocesswidget.h"
#include "bitinfoinputview.h"
#include "bitinfooutputview.h"
#include "encoderinputsetting.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternsetting.h"
#include "encoderspeedargs.h"
#include "encodertexts.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "interlocksettingwidget.h"
#include "mainwindow.h"
#include "mutingsettingwidget.h"
#include "pagepanesplitter.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "settingsfile.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "usetype.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The pages of the Function step; each shows one of them.
enum class Shown {
    Sensing,
    FunctionList,
    Interlock,
    Muting,
    AreaSequence,
    EncoderStatic,
    EncoderBands,
    // The function list with the bit maps' tab in front, each map.
    InputBitMap,
    OutputBitMap
};

// A widget's name for a failure message: its class, object name and text.
QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\" [%3]")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

QString shortfall(const QWidget *widget, const QString &text, int has, int needs)
{
    return describe(widget, text) + QStringLiteral(" %1 < %2").arg(has).arg(needs);
}

// A label's text shows whole: on its one line, or, wrapping, in its
// lines at the width it has.
void checkLabel(const QLabel *label, QStringList &cut)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return;
    if (label->wordWrap()) {
        const int needs = label->heightForWidth(label->width());
        if (label->height() < needs)
            cut << shortfall(label, text, label->height(), needs) + QStringLiteral(" (height)");
        return;
    }
    const int needs = label->minimumSizeHint().width();
    if (label->width() < needs)
        cut << shortfall(label, text, label->width(), needs);
}

// A line edit shows its whole text in its text area.
void checkLineEdit(const QLineEdit *edit, QStringList &cut)
{
    if (edit->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The line edit keeps two pixels beside its text on each side.
    const int has = contents.width() - margins.left() - margins.right() - 4;
    const int needs = edit->fontMetrics().horizontalAdvance(edit->text());
    if (has < needs)
        cut << shortfall(edit, edit->text(), has, needs);
}

// A combo box shows its current entry whole.
void checkCombo(const QComboBox *combo, QStringList &cut)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    // Measured as the combo box measures its entries.
    const QFontMetrics metrics = combo->fontMetrics();
    const QSize content(metrics.boundingRect(text).width(), metrics.height());
    const int needs
        = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
    if (combo->width() < needs)
        cut << shortfall(combo, text, combo->width(), needs);
}

// Each tab shows its text inside the tab's shape.
void checkTabs(const QTabBar *bar, QStringList &cut)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString text = QString(bar->tabText(i)).remove(QLatin1Char('&'));
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = text;
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int needs = bar->fontMetrics().horizontalAdvance(text);
        const bool vertical
            = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast
              || bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        const int has = vertical ? textRect.height() : textRect.width();
        if (has < needs)
            cut << shortfall(bar, text, has, needs);
    }
}

// Each shown section of a header is as wide as its title needs, in the
// lines the header breaks it into.
void checkHeader(const QHeaderView *header, QStringList &cut)
{
    if (!header->model() || header->orientation() != Qt::Horizontal)
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text
            = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int has = header->sectionSize(section);
        const int needs = header->sectionSizeHint(section);
        if (has < needs)
            cut << shortfall(header, text, has, needs);
    }
}

// Each "To areas" cell of the area-sequence table shows its picker's text
// whole, beside its arrow and within the table's viewport.
void checkAreaPickers(const AreaSequenceTable *table, QStringList &cut)
{
    const int column = AreaSequenceTableModel::DestinationColumn;
    const int left = table->columnViewportPosition(column);
    const int width = table->columnWidth(column);
    const QString text = QStringLiteral(" ") + selectAreaText();
    // The arrow takes the last 12 pixels of the cell.
    const int needs = table->fontMetrics().horizontalAdvance(text) + 12;
    if (table->model()->rowCount() > 0 && width < needs)
        cut << shortfall(table, text, width, needs);
    if (left < 0 || left + width > table->viewport()->width())
        cut << describe(table, text)
                   + QStringLiteral(" picker column at %1..%2 of %3")
                         .arg(left)
                         .arg(left + width)
                         .arg(table->viewport()->width());
}

// The texts and fields below root that are shown narrower than their text
// needs, and the scroll areas that must be scrolled sideways to show what
// they hold.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto *table = qobject_cast<AreaSequenceTable *>(widget)) {
            checkAreaPickers(table, cut);
            if (table->horizontalScrollBar()->maximum() > 0)
                cut << describe(table, QString())
                           + QStringLiteral(" scrolls sideways by %1")
                                 .arg(table->horizontalScrollBar()->maximum());
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label, cut);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // A spin box's own line edit is checked with the spin box.
            if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                checkLineEdit(edit, cut);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            if (spin->width() < spin->minimumSizeHint().width())
                cut << shortfall(spin, spin->text(), spin->width(),
                                 spin->minimumSizeHint().width());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkCombo(combo, cut);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                cut << shortfall(button, button->text(), button->width(),
                                 button->sizeHint().width());
        } else if (auto *bar = qobject_cast<QTabBar *>(widget))
            checkTabs(bar, cut);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(header, cut);
        if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            if (group->width() < group->minimumSizeHint().width())
                cut << shortfall(group, group->title(), group->width(),
                                 group->minimumSizeHint().width());
        }
        if (auto *area = qobject_cast<QScrollArea *>(widget)) {
            if (area->horizontalScrollBar()->isVisible())
                cut << describe(area, QString())
                           + QStringLiteral(" scrolls sideways by %1")
                                 .arg(area->horizontalScrollBar()->maximum());
        }
    }
    return cut;
}

// An encoder input record of a static pattern on area 1 and a pattern of
// two speed bands on areas 1 and 2.
EncoderInputSetting encoderRecord()
{
    EncoderInputSetting record;
    EncoderPatternSetting still;
    still.setType(StaticInput);
    still.setStaticArea(0);
    EncoderPatternSetting bands;
    bands.setType(EncoderInput);
    bands.setSpeeds({EncoderSpeedArgs(-500, 0, 0), EncoderSpeedArgs(0, 500, 1)});
    record.setPatterns({still, bands});
    return record;
}

// Selects the encoder pattern list's row.
bool selectPattern(FunctionSelector &page, int row)
{
    auto *list = page.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!list || !list->model() || row >= list->model()->rowCount())
        return false;
    list->setCurrentIndex(list->model()->index(row, 0));
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class FunctionPageFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageShowsEveryTextWhole_data();
    void pageShowsEveryTextWhole();

private:
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

void FunctionPageFitTest::initTestCase()
{
    ApplicationIdentity::apply();
}

void FunctionPageFitTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().clear();
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void FunctionPageFitTest::cleanup()
{
    m_prompts.reset();
}

void FunctionPageFitTest::pageShowsEveryTextWhole_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Shown>("shown");
    // The areas the page is given; 0 leaves the scanner's.
    QTest::addColumn<int>("areas");
    const QList<QPair<const char *, Shown>> pages{{"Sensing", Shown::Sensing},
                                                  {"function list", Shown::FunctionList},
                                                  {"interlock", Shown::Interlock},
                                                  {"muting", Shown::Muting},
                                                  {"area sequence", Shown::AreaSequence},
                                                  {"encoder, static", Shown::EncoderStatic},
                                                  {"encoder, bands", Shown::EncoderBands},
                                                  {"input bit map", Shown::InputBitMap},
                                                  {"output bit map", Shown::OutputBitMap}};
    for (const char *key : {"ja_JP", "zh_CN", "en_US"}) {
        for (const auto &page : pages)
            QTest::addRow("%s %s", key, page.first) << QString::fromLatin1(key) << page.second << 0;
        // The area sequence with rows to choose from.
        for (const int areas : {3, 32})
            QTest::addRow("%s area sequence, %d areas", key, areas)
                << QString::fromLatin1(key) << Shown::AreaSequence << areas;
    }
}

void FunctionPageFitTest::pageShowsEveryTextWhole()
{
    QFETCH(QString, key);
    QFETCH(Shown, shown);
    QFETCH(int, areas);

    QSettings().setValue(QStringLiteral("currentLanguage"), key);
    ScannerEmulator scanner;
    QVERIFY(scanner.listen(0));
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    QTRY_COMPARE(window->languageCode(), key.left(2));
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Connected and logged in, the page holds the profile's rows for the
    // scanner and the window its edition layout.
    QVERIFY(connectWindow(*window, scanner.serverPort()));
    logInBySelector(*window, *m_prompts);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(clickSteps(*edition, *m_prompts, {{edition->process()->functionButton(), 1}}));
    FunctionSelector *page = edition->functionPage();
    QVERIFY(page->hasMinDetectWidthEditor());
    Ui::FunctionSelector &form = *page->form();
    page->setMinDetectWidth(2);
    page->setCommunicationMode(2);
    page->setDetailedFunction(shown != Shown::Sensing);
    switch (shown) {
    case Shown::Sensing:
    case Shown::FunctionList:
        break;
    case Shown::InputBitMap:
    case Shown::OutputBitMap:
        form.tabWidget->setCurrentIndex(1);
        form.tabWidget_2->setCurrentIndex(shown == Shown::InputBitMap ? 0 : 1);
        break;
    case Shown::Interlock:
        page->setInterlockChecked(true);
        form.interlockButton->click();
        break;
    case Shown::Muting:
        page->setMutingChecked(true);
        form.mutingButton->click();
        break;
    case Shown::AreaSequence:
        if (areas > 0)
            page->setAreaCount(areas);
        page->setAreaSequenceChecked(true);
        form.areaSequenceButton->click();
        break;
    case Shown::EncoderStatic:
    case Shown::EncoderBands: {
        page->setAreaCount(4);
        EncoderInputSetting record = encoderRecord();
        page->setEncoderInputSetting(&record);
        page->setEncoderInputChecked(true);
        form.encoderInputButton->click();
        QVERIFY(selectPattern(*page, shown == Shown::EncoderStatic ? 0 : 1));
        break;
    }
    }
    // The layouts settle.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(page->isVisible());
    QCOMPARE(form.displayStackedWidget->currentIndex(), shown == Shown::Sensing ? 0 : 1);
    const QMap<Shown, QWidget *> subPages{
        {Shown::Interlock, static_cast<QWidget *>(form.interlock)},
        {Shown::Muting, static_cast<QWidget *>(form.muting)},
        {Shown::AreaSequence, static_cast<QWidget *>(form.areaSequence)},
        {Shown::EncoderStatic, static_cast<QWidget *>(form.encoderInput)},
        {Shown::EncoderBands, static_cast<QWidget *>(form.encoderInput)}};
    if (subPages.contains(shown))
        QCOMPARE(form.stackedWidget->currentWidget(), subPages.value(shown));

    // A page shown in place of another settles a layout level per round
    // of events, and the divider follows it; a page that does not fit is
    // reported below with what it cuts.
    const bool settled
        = QTest::qWaitFor([page] { return cutTexts(page).isEmpty(); }, TestProgram::WaitBoundMs);
    Q_UNUSED(settled)
    QStringList cut = cutTexts(page);
    if (!cut.isEmpty())
        cut << QStringLiteral("page wants %1 px, splitter %2 | %3, pane at least %4")
                   .arg(form.splitter->pageWidthWanted())
                   .arg(form.splitter->sizes().value(0))
                   .arg(form.splitter->sizes().value(1))
                   .arg(form.tabWidget->minimumSizeHint().width());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    if (shown == Shown::InputBitMap || shown == Shown::OutputBitMap) {
        // The name column whole in its view, the view's width whole in its
        // pane.
        QTableView *map = shown == Shown::InputBitMap
                              ? static_cast<QTableView *>(form.bitInputTable)
                              : static_cast<QTableView *>(form.bitOutputTable);
        QVERIFY(map->isVisible());
        QVERIFY2(map->columnViewportPosition(2) + map->columnWidth(2) <= map->viewport()->width(),
                 qPrintable(QStringLiteral("name column ends at %1 in %2 px")
                                .arg(map->columnViewportPosition(2) + map->columnWidth(2))
                                .arg(map->viewport()->width())));
        const QRect inPage(map->mapTo(page, QPoint(0, 0)), map->size());
        QWidget *pane = form.tabWidget;
        const QRect paneRect(pane->mapTo(page, QPoint(0, 0)), pane->size());
        QVERIFY2(inPage.left() >= paneRect.left() && inPage.right() <= paneRect.right(),
                 qPrintable(QStringLiteral("map %1 px wide at %2 in a pane %3 px wide at %4")
                                .arg(inPage.width())
                                .arg(inPage.x())
                                .arg(paneRect.width())
                                .arg(paneRect.x())));
    }

    if (areas > 0) {
        // One row per area, each picker opened shows its text whole.
        auto *table = form.areaSequence->findChild<AreaSequenceTable *>();
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), areas);
        const QModelIndex cell
            = table->model()->index(areas - 1, AreaSequenceTableModel::DestinationColumn);
        table->scrollTo(cell);
        table->setCurrentIndex(cell);
        table->edit(cell);
        QComboBox *picker = nullptr;
        QTRY_VERIFY((picker = table->viewport()->findChild<QComboBox *>()) && picker->isVisible());
        QCOMPARE(picker->currentText(), selectAreaText());
        QStringList pickerCut;
        checkCombo(picker, pickerCut);
        QVERIFY2(pickerCut.isEmpty(), qPrintable(pickerCut.join(QLatin1Char('\n'))));
    }
}

ZW_TEST_MAIN(FunctionPageFitTest)
#include "tst_functionpagefit.moc"
