/*
 * Exercises the numeric-input forms for lines, squares, arcs and multi-lines, plus the table model
 * behind the multi-line form. A typical case builds a form, shows it, attaches a signal spy, fills
 * spin boxes found by object name and clicks the button; the spy then holds what the form emitted.
 * Expected geometry is in scene coordinates, where plot point (x, y) becomes (y, -x) and angles
 * are turned back by 90 degrees. The spy has to exist before the click, because it records nothing
 * emitted earlier. Cases share no state, as each one creates its own forms and models.
 */
#include "canvascoordinates.h"
#include "circledrawform.h"
#include "linedrawform.h"
#include "multilinedrawform.h"
#include "multilinetablemodel.h"
#include "squaredrawform.h"
#include "testprogram.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

namespace {

using Points = QVector<QPointF>;

// Looks for an integer spin box first and falls back to a double one, so callers need not know
// which kind a form uses. For an integer box the value is truncated, so 2.7 would be entered as 2.
// The name must belong to a child of one of the two kinds, because the second lookup is
// dereferenced directly.
void setValue(QWidget *form, const char *name, double value)
{
    if (auto *box = form->findChild<QSpinBox *>(QLatin1String(name)))
        box->setValue(int(value));
    else
        form->findChild<QDoubleSpinBox *>(QLatin1String(name))->setValue(value);
}

// Shows the form as a pop-up would and clicks its "Set".
void clickSet(QWidget *form)
{
    // A failing check here returns from this helper and not from the test that called it, so a
    // missing button is reported and not clicked while the caller carries on. Callers show the
    // form themselves beforehand.
    auto *button = form->findChild<QPushButton *>(QStringLiteral("okButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Set"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Returns the result instead of checking it, so that the caller's own QVERIFY ends the test when
// the window does not appear.
bool showForm(QWidget *form)
{
    form->show();
    return QTest::qWaitForWindowExposed(form);
}

// Writes with the default edit role and expects the model to accept the value. The row has to
// exist already: typing into the last, "+" row is what makes the next one available, so points are
// entered from the top down.
void typeInto(MultiLineTableModel &model, int row, int column, const QVariant &value)
{
    QVERIFY(model.setData(model.index(row, column), value));
}

} // namespace

class TestShapeForms : public QObject
{
    Q_OBJECT

private slots:
    // Each expected angle is the input less 90, moved by whole turns into -180 to 180. For 360
    // that is 270, then -90; for -359 it is -449, then -89; -45 gives -135 without any turn.
    void sceneConversions_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("sceneAngle");
        QTest::newRow("0") << 0.0 << -90.0;
        QTest::newRow("90") << 90.0 << 0.0;
        QTest::newRow("225") << 225.0 << 135.0;
        QTest::newRow("360") << 360.0 << -90.0;
        QTest::newRow("-359") << -359.0 << -89.0;
        QTest::newRow("450") << 450.0 << 0.0;
        QTest::newRow("-45") << -45.0 << -135.0;
    }

    void sceneConversions()
    {
        QFETCH(double, angle);
        QFETCH(double, sceneAngle);
        QCOMPARE(toSceneAngle(angle), sceneAngle);
        QCOMPARE(toScenePoint(QPointF(1000, 0)), QPointF(0, -1000));
        // With two different non-zero coordinates, a missing swap or a sign on the wrong axis
        // shows up: x = 30 becomes y = -30, and y = 40 becomes x = 40.
        QCOMPARE(toScenePoint(QPointF(30, 40)), QPointF(40, -30));
    }

    void lineForm()
    {
        LineDrawForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
        QVERIFY(showForm(&form));
        QSignalSpy ready(&form, &LineDrawForm::lineReady);
        // The other three boxes keep their initial values, which the expected start point (0, 0)
        // relies on.
        setValue(&form, "endX", 1000);
        clickSet(&form);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toPointF(), QPointF(0, 0));
        QCOMPARE(ready.at(0).at(1).toPointF(), QPointF(0, -1000));
        QVERIFY(!form.isVisible());
    }

    // A new range has to reach all four coordinate boxes and also pull back a value already
    // entered: startY is set to 20000 first and must read 5000 once the range is narrowed.
    void lineFormRange()
    {
        LineDrawForm form;
        setValue(&form, "startY", 20000);
        form.setMaxRange(5000);
        for (const char *name : {"startX", "startY", "endX", "endY"}) {
            auto *box = form.findChild<QSpinBox *>(QLatin1String(name));
            QCOMPARE(box->minimum(), -5000);
            QCOMPARE(box->maximum(), 5000);
        }
        QCOMPARE(form.findChild<QSpinBox *>(QStringLiteral("startY"))->value(), 5000);
    }

    // Width runs along plot x, which is scene y, and height along scene x. For centre (1000, 2000)
    // the scene centre is (2000, -1000); width 301 gives y from -1150.5 to -849.5 and height 51
    // gives x from 1974.5 to 2025.5. The odd sizes show that halving keeps the .5. The first
    // corner is repeated at the end to close the outline, hence five points.
    void squareForm_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Points>("points");
        QTest::newRow("at the origin")
            << QPointF(0, 0) << 200 << 100
            << Points{QPointF(-50, -100), QPointF(50, -100), QPointF(50, 100), QPointF(-50, 100),
                      QPointF(-50, -100)};
        QTest::newRow("off centre, odd sizes")
            << QPointF(1000, 2000) << 301 << 51
            << Points{QPointF(1974.5, -1150.5), QPointF(2025.5, -1150.5), QPointF(2025.5, -849.5),
                      QPointF(1974.5, -849.5), QPointF(1974.5, -1150.5)};
    }

    void squareForm()
    {
        QFETCH(QPointF, centre);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Points, points);
        SquareDrawForm form;
        QVERIFY(showForm(&form));
        // The spy is attached before the boxes are filled, so the count of one below also proves
        // that changing values emits nothing by itself.
        QSignalSpy ready(&form, &SquareDrawForm::squareReady);
        setValue(&form, "startX", centre.x());
        setValue(&form, "startY", centre.y());
        setValue(&form, "width", width);
        setValue(&form, "height", height);
        clickSet(&form);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).value<Points>(), points);
        QVERIFY(!form.isVisible());
    }

    // Positions and the radius are limited to the range itself, while width and height are full
    // extents and may reach twice as far: 5000 allows a square 10000 wide, from -5000 to 5000.
    void squareAndCircleRanges()
    {
        SquareDrawForm square;
        CircleDrawForm circle;
        // Both values start above the coming limits, so the checks after the loop can show them
        // being cut to 5000 and 10000.
        setValue(&circle, "radius", 20000);
        setValue(&square, "width", 40000);
        // The second pass repeats the same range and must leave the limits as they are, for
        // instance without doubling the width limit again.
        for (int pass = 0; pass < 2; ++pass) {
            square.setMaxRange(5000);
            circle.setMaxRange(5000);
            QCOMPARE(square.findChild<QSpinBox *>(QStringLiteral("width"))->maximum(), 10000);
            QCOMPARE(square.findChild<QSpinBox *>(QStringLiteral("height"))->maximum(), 10000);
            QCOMPARE(square.findChild<QSpinBox *>(QStringLiteral("startX"))->minimum(), -5000);
            QCOMPARE(circle.findChild<QSpinBox *>(QStringLiteral("radius"))->maximum(), 5000);
            QCOMPARE(circle.findChild<QSpinBox *>(QStringLiteral("startY"))->maximum(), 5000);
        }
        QCOMPARE(square.findChild<QSpinBox *>(QStringLiteral("width"))->value(), 10000);
        QCOMPARE(circle.findChild<QSpinBox *>(QStringLiteral("radius"))->value(), 5000);
        // An equal range is ignored even after a spin box was changed by hand.
        square.findChild<QSpinBox *>(QStringLiteral("width"))->setMaximum(7);
        square.setMaxRange(5000);
        QCOMPARE(square.findChild<QSpinBox *>(QStringLiteral("width"))->maximum(), 7);
    }

    void circleForm()
    {
        CircleDrawForm form;
        auto *button = form.findChild<QPushButton *>(QStringLiteral("okButton"));
        // The button is the form's default one, which Enter presses, but this must come from the
        // default property and not from auto-default, which would move the role to a focused
        // button.
        QVERIFY(button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY(showForm(&form));
        QSignalSpy ready(&form, &CircleDrawForm::arcReady);
        setValue(&form, "startX", 1000);
        setValue(&form, "radius", 500);
        setValue(&form, "startDeg", 0);
        setValue(&form, "endDeg", 90);
        clickSet(&form);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toPointF(), QPointF(0, -1000));
        QCOMPARE(ready.at(0).at(1).toDouble(), 500.0);
        // The emitted arc is widened by 0.001 degrees at both ends: start 0 becomes -90 in the
        // scene and then -90.001, end 90 becomes 0 and then 0.001.
        QVERIFY(std::abs(ready.at(0).at(2).toDouble() - -90.001) < 1e-9);
        QVERIFY(std::abs(ready.at(0).at(3).toDouble() - 0.001) < 1e-9);
        QVERIFY(!form.isVisible());
    }

    // The default grid has 1440 steps a turn, 0.25 degrees each. Angles go to the nearest step and
    // exact halves go towards zero: 10.125 is 40.5 steps and gives 10.0, 10.13 is 40.52 steps and
    // gives 10.25, and negative angles mirror this.
    void circleAnglesSnap_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("snapped");
        QTest::newRow("10.1") << 10.1 << 10.0;
        QTest::newRow("10.125") << 10.125 << 10.0;
        QTest::newRow("10.13") << 10.13 << 10.25;
        QTest::newRow("-10.13") << -10.13 << -10.25;
        QTest::newRow("-10.125") << -10.125 << -10.0;
        QTest::newRow("-359") << -359.0 << -359.0;
        QTest::newRow("360") << 360.0 << 360.0;
        QTest::newRow("0") << 0.0 << 0.0;
    }

    void circleAnglesSnap()
    {
        QFETCH(double, angle);
        QFETCH(double, snapped);
        CircleDrawForm form;
        QCOMPARE(form.snappedAngle(angle), snapped);
        // Through the form: the start angle snapped, then turned into the scene.
        // The spin box keeps two decimals of what is typed.
        QVERIFY(showForm(&form));
        QSignalSpy ready(&form, &CircleDrawForm::arcReady);
        setValue(&form, "startDeg", angle);
        setValue(&form, "endDeg", 360);
        // The expected angle is built from what the box really holds. For 10.125 the two-decimal
        // neighbours 10.12 and 10.13 snap to different grid angles, 10.0 and 10.25, so the typed
        // angle itself would be no sound basis.
        const double typed = form.findChild<QDoubleSpinBox *>(QStringLiteral("startDeg"))->value();
        clickSet(&form);
        // A start that snaps to 360 meets the end of 360, which leaves an empty opening and
        // therefore no signal.
        if (snapped < 360) {
            QCOMPARE(ready.count(), 1);
            const double expected = toSceneAngle(form.snappedAngle(typed)) - 0.001;
            QVERIFY(std::abs(ready.at(0).at(2).toDouble() - expected) < 1e-9);
        } else {
            QCOMPARE(ready.count(), 0);
        }
    }

    // Step counts of zero or below leave the default of 1440 in place, as 360 divided by the count
    // has to give a positive step.
    void circleStepCount_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("kept");
        QTest::newRow("zero ignored") << 0 << 1440;
        QTest::newRow("negative ignored") << -4 << 1440;
        QTest::newRow("720") << 720 << 720;
    }

    void circleStepCount()
    {
        QFETCH(int, steps);
        QFETCH(int, kept);
        CircleDrawForm form;
        form.setAngleSteps(steps);
        QCOMPARE(form.angleSteps(), kept);
        const double step = 360.0 / kept;
        // 10 lies on both grids, so adding 0.6 of a step must round up to the next one. With 1440
        // steps 10.15 gives 10.25; with 720 steps 10.3 gives 10.5.
        QCOMPARE(form.snappedAngle(10 + 0.6 * step), 10 + step);
    }

    void circleEmptyOpeningsStayOpen_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("equal") << 90.0 << 90.0;
        QTest::newRow("reversed") << 45.0 << 10.0;
        // The angles differ as typed and meet once 10.1 has snapped to 10.0, so the form has to
        // compare the snapped values.
        QTest::newRow("equal after snapping") << 10.1 << 10.0;
    }

    // An arc whose end does not lie beyond its start is refused: the click emits nothing and the
    // form stays on screen with its values, unlike an accepted arc, which hides it.
    void circleEmptyOpeningsStayOpen()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        CircleDrawForm form;
        QVERIFY(showForm(&form));
        QSignalSpy ready(&form, &CircleDrawForm::arcReady);
        setValue(&form, "startDeg", start);
        setValue(&form, "endDeg", end);
        clickSet(&form);
        QCOMPARE(ready.count(), 0);
        QVERIFY(form.isVisible());
    }

    // Each expected list ends in (0, 0), the still empty "+" row. A non-zero value there makes a
    // numbered point and adds a new "+" row, whereas a zero, or text that reads as zero, leaves
    // the points as they were.
    void multiLineTableEdits_data()
    {
        QTest::addColumn<QVector<QVariantList>>("edits"); // row, column, value
        QTest::addColumn<Points>("points");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("capped at the maximum")
            << QVector<QVariantList>{{0, 0, 30000}} << Points{QPointF(20000, 0), QPointF(0, 0)}
            << QStringList{"1", "+"};
        QTest::newRow("on the angle grid")
            << QVector<QVariantList>{{0, 1, 1000}} << Points{QPointF(0, 1000), QPointF(0, 0)}
            << QStringList{"1", "+"};
        QTest::newRow("zero keeps the point")
            << QVector<QVariantList>{{0, 1, 1000}, {0, 1, 0}}
            << Points{QPointF(0, 1000), QPointF(0, 0)} << QStringList{"1", "+"};
        QTest::newRow("text reads as zero")
            << QVector<QVariantList>{{0, 0, 500}, {0, 0, "abc"}}
            << Points{QPointF(500, 0), QPointF(0, 0)} << QStringList{"1", "+"};
        QTest::newRow("zero in the plus row")
            << QVector<QVariantList>{{0, 0, 0}} << Points{QPointF(0, 0)} << QStringList{"+"};
        // (707.1, -707.2) lies at 45.004 degrees (y down), truncated to 45.
        const double length = std::hypot(707.1, 707.2);
        // The length, about 1000.061, is kept while the direction moves to 45 degrees, and both
        // coordinates are then rounded to three decimals. That makes the point (707.15, -707.15).
        const double snappedX = std::round(length * std::cos(M_PI / 4) * 1000) / 1000;
        const double snappedY = -std::round(length * std::sin(M_PI / 4) * 1000) / 1000;
        QTest::newRow("angle truncated to the grid")
            << QVector<QVariantList>{{0, 0, 707.1}, {0, 1, -707.2}}
            << Points{QPointF(snappedX, snappedY), QPointF(0, 0)} << QStringList{"1", "+"};
    }

    void multiLineTableEdits()
    {
        QFETCH(QVector<QVariantList>, edits);
        QFETCH(Points, points);
        QFETCH(QStringList, rows);
        MultiLineTableModel model;
        model.setMaxRange(20000);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        for (const QVariantList &edit : edits)
            typeInto(model, edit.at(0).toInt(), edit.at(1).toInt(), edit.at(2));
        // One change signal and one header signal are expected for each edit, including an edit
        // whose zero changes no point.
        QCOMPARE(changed.count(), edits.size());
        QCOMPARE(headers.count(), edits.size());
        // Checking the size first ends the test on a mismatch, so the loop below cannot index past
        // the model's points.
        QCOMPARE(model.points().size(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            QVERIFY2(std::abs(model.points().at(i).x() - points.at(i).x()) < 1e-9
                         && std::abs(model.points().at(i).y() - points.at(i).y()) < 1e-9,
                     qPrintable(QStringLiteral("%1, %2")
                                    .arg(model.points().at(i).x())
                                    .arg(model.points().at(i).y())));
        }
        QStringList shown;
        for (int i = 0; i < model.rowCount(); ++i)
            shown.append(model.headerData(i, Qt::Vertical).toString());
        QCOMPARE(shown, rows);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Y"));
    }

    // The model refuses an invalid index and any write with the display role. A fresh model holds
    // just the "+" row, and a single row yields no line.
    void multiLineTableRejectsOtherEdits()
    {
        MultiLineTableModel model;
        model.setMaxRange(20000);
        QVERIFY(!model.setData(QModelIndex(), 5));
        QVERIFY(!model.setData(model.index(0, 0), 5, Qt::DisplayRole));
        QVERIFY(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
        QCOMPARE(model.columnCount(), 2);
        QVERIFY(model.lines().isEmpty());
    }

    void multiLineFormEmitsEverySegment()
    {
        MultiLineDrawForm form;
        QCOMPARE(form.model()->maxRange(), 20000);
        QVERIFY(showForm(&form));
        QSignalSpy ready(&form, &MultiLineDrawForm::lineReady);
        MultiLineTableModel &model = *form.model();
        const Points typed{QPointF(1000, 0), QPointF(0, 2000), QPointF(-3000, 0)};
        for (int i = 0; i < typed.size(); ++i) {
            // Zero coordinates are skipped because the model ignores a typed zero. The three
            // points lie on the axes, so the angle grid leaves them where they were typed.
            if (typed.at(i).x() != 0)
                typeInto(model, i, 0, typed.at(i).x());
            if (typed.at(i).y() != 0)
                typeInto(model, i, 1, typed.at(i).y());
        }
        // Three points and the "+" row make four rows, and three points joined in sequence make
        // two segments.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.lines().size(), 2);
        clickSet(&form);
        QCOMPARE(ready.count(), 2);
        // Segment i runs from point i to point i + 1, so neighbouring signals share a point and
        // follow the typing order.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(ready.at(i).at(0).toPointF(), toScenePoint(typed.at(i)));
            QCOMPARE(ready.at(i).at(1).toPointF(), toScenePoint(typed.at(i + 1)));
        }
        QVERIFY(!form.isVisible());

        // Reopening starts from one empty row.
        QVERIFY(showForm(&form));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("+"));
        // Without any segment the click still closes the form but adds no signal, so the count
        // stays at two. The circle form behaves differently and stays open when it has nothing to
        // emit.
        clickSet(&form);
        QCOMPARE(ready.count(), 2);
        QVERIFY(!form.isVisible());
    }

    void formsKeepTheirTexts()
    {
        SquareDrawForm square;
        CircleDrawForm circle;
        MultiLineDrawForm multi;
        // Collects the titles of all nested group boxes, so comparing with a list of one also
        // fails when a form gains a second box.
        const auto titles = [](QWidget *form) {
            QStringList found;
            for (const QGroupBox *box : form->findChildren<QGroupBox *>())
                found.append(box->title());
            return found;
        };
        QCOMPARE(titles(&square), QStringList{"Square numeric input"});
        QCOMPARE(titles(&circle), QStringList{"Circle numeric input"});
        QCOMPARE(titles(&multi), QStringList{"Multi-Line Numeric Input"});
        QStringList labels;
        for (const QLabel *label : square.findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("Dimension")));
        QVERIFY(labels.contains(QStringLiteral("Height:")));
    }
};

// The test class is declared in a source file, so the code moc generates for it has to be included
// here, after the class.
ZW_TEST_MAIN(TestShapeForms)
#include "tst_shapeforms.moc"
