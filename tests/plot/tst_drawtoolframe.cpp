/*
 * Exercises the drawing tool bar through its setters, its child buttons and its popup forms, and
 * checks button states, emitted signals and where the forms appear. Each test builds its own bar,
 * so no tool state carries over between tests. Buttons and spin boxes are found by object name,
 * which makes those names part of what is tested. Signals are counted with spies, except where
 * their order matters: there a slot writes them to a log that belongs to the test object and is
 * cleared before the click under test.
 */
#include "drawtoolframe.h"
#include "multilinetablemodel.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {

// findChild() gives null when no tool button has that object name; callers dereference the result
// at once, so a name passed here must exist in the bar.
QToolButton *button(DrawToolFrame &bar, const char *name)
{
    return bar.findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

class TestDrawToolFrame : public QObject
{
    Q_OBJECT

private slots:
    void initialState()
    {
        DrawToolFrame bar;
        QVERIFY(button(bar, "handButton")->isChecked());
        QVERIFY(button(bar, "removeButton")->isChecked());
        QVERIFY(!button(bar, "addButton")->isChecked());
        // The bar was never shown, so isVisible() would be false for every button; isHidden() is
        // true for a child just when it was hidden explicitly.
        QVERIFY(button(bar, "cursorButton")->isHidden());
        QVERIFY(!button(bar, "teachingButton")->isEnabled());
        QCOMPARE(button(bar, "deleteButton")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
        QCOMPARE(button(bar, "copyButton")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(button(bar, "copyButton")->toolTip(), QStringLiteral("Copy (Ctrl+Shift+C)"));
        QCOMPARE(button(bar, "deleteButton")->toolTip(), QStringLiteral("Delete (Ctrl+Shift+Del)"));
        QCOMPARE(button(bar, "circleEditButton")->iconSize(), QSize(16, 16));
        QCOMPARE(button(bar, "circleEditButton")->sizePolicy().horizontalPolicy(),
                 QSizePolicy::Fixed);
        for (QWidget *form : std::initializer_list<QWidget *>{bar.lineForm(), bar.multiLineForm(),
                                                              bar.squareForm(), bar.circleForm()})
            QVERIFY(form->windowFlags().testFlag(Qt::Popup));

        // An icon without a loadable picture has no available sizes, which would otherwise show up
        // merely as a blank button; the message names the button concerned.
        for (QToolButton *each : bar.findChildren<QToolButton *>())
            QVERIFY2(!each->icon().availableSizes().isEmpty(), qPrintable(each->objectName()));

        // Add and remove are exclusive.
        bar.setAddChecked(true);
        QVERIFY(!button(bar, "removeButton")->isChecked());
    }

    void editButtonChecksItsShapeAndPopsUp_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shape");
        // How many shape-button heights above the anchor the form's top edge must lie. With an
        // anchor at y 300 and buttons 20 high, the circle row (3) expects y 240.
        QTest::addColumn<int>("rowsUp");
        QTest::newRow("line") << "lineEditButton"
                              << "lineButton" << 1;
        QTest::newRow("multi-line") << "multiLineEditButton"
                                    << "multiLineButton" << 1;
        QTest::newRow("square") << "squareEditButton"
                                << "squareButton" << 2;
        QTest::newRow("circle") << "circleEditButton"
                                << "circleButton" << 3;
    }

    void editButtonChecksItsShapeAndPopsUp()
    {
        QFETCH(QString, edit);
        QFETCH(QString, shape);
        QFETCH(int, rowsUp);
        DrawToolFrame bar;
        bar.move(300, 200);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QStringList order;
        for (const char *name :
             {"handEnabled", "lineEnabled", "multiLineEnabled", "squareEnabled", "circleEnabled"}) {
            // The SIGNAL() macro puts a "2" before the signature; doing it by hand allows
            // connecting by name in a loop, here first "2handEnabled(bool)". One slot serves all
            // five signals and finds out which one called it.
            const QByteArray signal = QByteArray("2") + name + "(bool)";
            connect(&bar, signal.constData(), this, SLOT(record(bool)));
        }
        // The log outlives a data row because QtTest runs all rows on one object; entries of the
        // previous row would break the comparison below.
        m_calls.clear();
        QToolButton *shapeButton = bar.findChild<QToolButton *>(shape);
        // The anchor and the sizes as they are when the form is placed: the
        // shape button's toggle comes first.
        QPoint anchor;
        int buttonHeight = 0;
        QMap<QWidget *, QSize> sizes;
        connect(shapeButton, &QToolButton::toggled, this, [&](bool on) {
            if (!on)
                return;
            anchor = shapeButton->mapToGlobal(shapeButton->pos());
            buttonHeight = shapeButton->height();
            for (QWidget *form : std::initializer_list<QWidget *>{
                     bar.lineForm(), bar.multiLineForm(), bar.squareForm(), bar.circleForm()})
                sizes[form] = form->size();
        });
        QTest::mouseClick(bar.findChild<QToolButton *>(edit), Qt::LeftButton);
        QVERIFY(shapeButton->isChecked());
        // Compares order as well as content: the hand has to be released before the shape reports
        // itself. For "circleButton" the second entry is "circleEnabled true".
        QCOMPARE(m_calls, (QStringList{"handEnabled false",
                                       QString(shape).replace("Button", "Enabled") + " true"}));

        QWidget *form = nullptr;
        for (QWidget *candidate : std::initializer_list<QWidget *>{
                 bar.lineForm(), bar.multiLineForm(), bar.squareForm(), bar.circleForm()}) {
            if (candidate->isVisible())
                form = candidate;
        }
        QVERIFY(form);
        // The offscreen platform may shift a window by its frame margins.
        const QPoint expected(anchor.x() - sizes.value(form).width() - 3,
                              anchor.y() - rowsUp * buttonHeight);
        // The tolerance covers both axes together: an offset of (2, 2) sums to 4 and passes, (3,
        // 2) sums to 5 and fails.
        QVERIFY2((form->pos() - expected).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(form->x()).arg(form->y())));
        // An open popup takes mouse and keyboard input, so it must not stay open into the next
        // row.
        form->close();
    }

    void teachingLocksTheClipboardButtons()
    {
        DrawToolFrame bar;
        bar.setTeachingButtonEnabled(true);
        // The hand is checked in a new bar, so without leaving it first the later check that
        // teaching returns to the hand would prove nothing.
        QTest::mouseClick(button(bar, "circleButton"), Qt::LeftButton);
        QSignalSpy teaching(&bar, &DrawToolFrame::teachingOperation);
        bar.setTeachingChecked(true);
        QVERIFY(bar.isTeachingChecked());
        QCOMPARE(teaching.count(), 1);
        QVERIFY(button(bar, "handButton")->isChecked());
        for (const char *name : {"copyButton", "cutButton", "pasteButton"})
            QVERIFY(!button(bar, name)->isEnabled());
        for (const char *name : {"deleteButton", "undoButton", "redoButton"})
            QVERIFY(button(bar, name)->isEnabled());
        bar.setTeachingChecked(false);
        for (const char *name : {"copyButton", "cutButton", "pasteButton"})
            QVERIFY(button(bar, name)->isEnabled());
    }

    void shortcuts()
    {
        DrawToolFrame bar;
        bar.show();
        bar.activateWindow();
        // Qt matches shortcuts against the active window, so the key presses below would do
        // nothing before activation.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        QSignalSpy deleted(&bar, &DrawToolFrame::zoneDeleted);
        QSignalSpy copied(&bar, &DrawToolFrame::zoneCopied);
        // A button's shortcut clicks it after a short animation.
        QTest::keyClick(&bar, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(deleted.count(), 1);
        QTest::keyClick(&bar, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(copied.count(), 1);

        // Teaching disables the copy button but not the delete button, so of the next two
        // shortcuts just the second may get through: deletions go from 1 to 2, copies stay at 1.
        bar.setTeachingButtonEnabled(true);
        bar.setTeachingChecked(true);
        QTest::keyClick(&bar, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&bar, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        // Once the later delete arrived, the earlier copy would have too.
        QTRY_COMPARE(deleted.count(), 2);
        QCOMPARE(copied.count(), 1);
    }

    void languageChangeKeepsShortcutAndTips()
    {
        DrawToolFrame bar;
        // Shortcut and tip are emptied first so that finding them afterwards proves the event
        // restored them. In Qt, setting a button's text also replaces its shortcut, so a handler
        // that sets texts again must set shortcuts after them.
        button(bar, "deleteButton")->setShortcut(QKeySequence());
        button(bar, "cutButton")->setToolTip(QString());
        // sendEvent() delivers at once and takes no ownership, so the event may live on the stack
        // and the results can be checked right away.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&bar, &change);
        QCOMPARE(button(bar, "deleteButton")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
        QCOMPARE(button(bar, "cutButton")->toolTip(), QStringLiteral("Cut (Ctrl+Shift+X)"));
    }

    void areaRangeLimitsTheForms()
    {
        DrawToolFrame bar;
        bar.setAreaMaxRange(5000);
        // Coordinates and the radius are bound by the range itself, while a width may span from
        // -5000 to 5000 and so gets twice the range.
        QCOMPARE(bar.lineForm()->findChild<QSpinBox *>(QStringLiteral("endX"))->minimum(), -5000);
        QCOMPARE(bar.squareForm()->findChild<QSpinBox *>(QStringLiteral("width"))->maximum(),
                 10000);
        QCOMPARE(bar.circleForm()->findChild<QSpinBox *>(QStringLiteral("radius"))->maximum(),
                 5000);
        QCOMPARE(bar.multiLineForm()->model()->maxRange(), 20000);
        QVERIFY(bar.multiLineForm()->windowFlags().testFlag(Qt::Popup));

        // A shown multi-line form is left open.
        bar.multiLineForm()->show();
        bar.setAreaMaxRange(4000);
        QVERIFY(bar.multiLineForm()->isVisible());
        bar.multiLineForm()->close();
    }

    void formsLeaveThroughTheBar()
    {
        DrawToolFrame bar;
        QSignalSpy lines(&bar, &DrawToolFrame::lineReady);
        QSignalSpy arcs(&bar, &DrawToolFrame::arcReady);
        QSignalSpy circles(&bar, &DrawToolFrame::circleReady);
        MultiLineTableModel *model = bar.multiLineForm()->model();
        // Rows 0, 1 and 2 receive a value; the bar then reports two lines, one fewer than the rows
        // filled.
        model->setData(model->index(0, 0), 100);
        model->setData(model->index(1, 0), 200);
        model->setData(model->index(2, 1), 300);
        bar.multiLineForm()->okButtonClicked();
        QCOMPARE(lines.count(), 2);
        bar.lineForm()->okButtonClicked();
        // The spy adds up over both forms: two lines from the table and one from the line form.
        QCOMPARE(lines.count(), 3);
        // An end angle of 10 degrees leaves the circle open, so the form's result must arrive as
        // an arc and not as a circle.
        bar.circleForm()->findChild<QDoubleSpinBox *>(QStringLiteral("endDeg"))->setValue(10);
        bar.circleForm()->okButtonClicked();
        QCOMPARE(arcs.count(), 1);
        QCOMPARE(circles.count(), 0);
    }

public slots:
    // Kept out of the private slots because QtTest runs those as tests. It logs the calling signal
    // with its value, such as "handEnabled false".
    void record(bool value)
    {
        // The index is negative when no signal made the call; the log entry then starts with an
        // empty name. sender() is valid just while the slot runs.
        const QByteArray signal = senderSignalIndex() >= 0
                                      ? sender()->metaObject()->method(senderSignalIndex()).name()
                                      : QByteArray();
        m_calls.append(QString::fromLatin1(signal) + (value ? " true" : " false"));
    }

private:
    QStringList m_calls;
};

ZW_TEST_MAIN(TestDrawToolFrame)
#include "tst_drawtoolframe.moc"
