/*
 * Binds a RegionParametersView to a RegionParams set and checks both directions: stored values
 * appear in the rows, and row edits land in the set. The tests build the set from a JSON fixture,
 * bind it with setRegionParams, and read the rows back through the view's container. Signal spies
 * and pointer comparisons show when nothing should be written or rebuilt. The remaining cases
 * cover empty and null sets, a model swapped while bound, and blocks that get no row.
 */
#include "regionparametersview.h"
#include "regionparams.h"
#include "scriptedprompts.h"
#include "settingfield.h"
#include "testprogram.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Two blocks, "OnDelay" and "OffDelay", combo boxes of four values each.
QJsonArray fixtureModel()
{
    QFile file(QStringLiteral(ZW_TEST_DATA "/region_parameters.json"));
    // An unreadable file gives an empty array, which initTestCase turns into a failure before the
    // other tests run.
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).array();
}

// The model goes in first, so the two values replace the defaults it brings. The caller owns the
// set and must keep it alive while a view uses it.
std::unique_ptr<RegionParams> makeParams(int onDelay, int offDelay)
{
    auto params = std::make_unique<RegionParams>();
    params->setModel(fixtureModel());
    params->setValue(QStringLiteral("OnDelay"), onDelay);
    params->setValue(QStringLiteral("OffDelay"), offDelay);
    return params;
}

SettingField *row(const RegionParametersView &view, const char *name)
{
    // Keeping the records in a local makes begin, end and the found iterator refer to the same
    // list.
    const auto records = view.container()->parameterRecords();
    const auto found = SettingsContainerWidget::findParameterRecord(
        records.cbegin(), records.cend(), QLatin1String(name));
    return found != records.cend() ? found->field : nullptr;
}

// Returns -1 for a missing row, so that it cannot be mistaken for a stored 0.
int shown(const RegionParametersView &view, const char *name)
{
    SettingField *field = row(view, name);
    return field ? field->localValue().toInt() : -1;
}

} // namespace

class TestRegionParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bindingShowsStoredValues();
    void rowEditWritesTheSet();
    void setChangeReloadsRows();
    void sameSetTwiceRebuildsNothing();
    void emptyOrNullSetClears_data();
    void emptyOrNullSetClears();
    void modelChangeKeepsValues();
    void rowsHaveNoHighlight();
    void rejectedBlockLeavesTheOthers();
};

void TestRegionParameters::initTestCase()
{
    QCOMPARE(fixtureModel().size(), 2);
}

void TestRegionParameters::bindingShowsStoredValues()
{
    auto params = makeParams(3, 0);
    // Attached after makeParams, so the count covers binding alone and not the setup writes.
    QSignalSpy changed(params.get(), &RegionParams::parametersChanged);
    RegionParametersView view;
    view.setRegionParams(params.get());
    QVERIFY(view.hasRows());
    // The view is never shown, so isVisible would be false here; isVisibleTo asks whether the box
    // would appear along with the view.
    QVERIFY(view.groupBox()->isVisibleTo(&view));
    QCOMPARE(view.groupBox()->title(), QStringLiteral("Response time"));
    QCOMPARE(shown(view, "OnDelay"), 3);
    QCOMPARE(shown(view, "OffDelay"), 0);
    // The rows' defaults were not written into the set.
    QCOMPARE(params->value(QStringLiteral("OnDelay")).toInt(), 3);
    // 0 differs from the 2 that the model gives OffDelay, so a default written back during binding
    // would show up here.
    QCOMPARE(params->value(QStringLiteral("OffDelay")).toInt(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestRegionParameters::rowEditWritesTheSet()
{
    auto params = makeParams(3, 0);
    RegionParametersView view;
    view.setRegionParams(params.get());
    QSignalSpy changed(params.get(), &RegionParams::parametersChanged);
    auto *combo = row(view, "OffDelay")->findChild<QComboBox *>();
    QVERIFY(combo);
    combo->setCurrentIndex(2);
    QCOMPARE(params->value(QStringLiteral("OffDelay")).toInt(), 2);
    QCOMPARE(params->value(QStringLiteral("OnDelay")).toInt(), 3);
    QCOMPARE(changed.count(), 1);
    // The same value again writes nothing further.
    combo->setCurrentIndex(2);
    // QComboBox emits no index change when the index stays at 2, so the count remains 1.
    QCOMPARE(changed.count(), 1);
}

void TestRegionParameters::setChangeReloadsRows()
{
    auto params = makeParams(3, 0);
    RegionParametersView view;
    view.setRegionParams(params.get());
    params->setValue(QStringLiteral("OnDelay"), 1);
    QCOMPARE(shown(view, "OnDelay"), 1);
    // A key without a row changes nothing.
    view.regionParameterChanged(QStringLiteral("Missing"), 7);
    QCOMPARE(shown(view, "OffDelay"), 0);
}

void TestRegionParameters::sameSetTwiceRebuildsNothing()
{
    auto params = makeParams(2, 1);
    RegionParametersView view;
    view.setRegionParams(params.get());
    SettingField *first = row(view, "OnDelay");
    // Created after the first binding, so a field added from here on can only come from binding
    // the same set again.
    QSignalSpy added(view.container(), &SettingsContainerWidget::settingFieldAdded);
    view.setRegionParams(params.get());
    QCOMPARE(added.count(), 0);
    // The same pointer means the row itself survived, not just that an equal one took its place.
    QCOMPARE(row(view, "OnDelay"), first);

    // Another set of the same model keeps its own values.
    auto other = makeParams(0, 3);
    view.setRegionParams(other.get());
    QCOMPARE(shown(view, "OnDelay"), 0);
    QCOMPARE(shown(view, "OffDelay"), 3);
    // The first set still holds 2, so loading the rows with 0 from the second set did not write
    // back into the first.
    QCOMPARE(params->value(QStringLiteral("OnDelay")).toInt(), 2);
    QCOMPARE(other->value(QStringLiteral("OffDelay")).toInt(), 3);
}

void TestRegionParameters::emptyOrNullSetClears_data()
{
    QTest::addColumn<bool>("null");
    QTest::newRow("empty") << false;
    QTest::newRow("null") << true;
}

void TestRegionParameters::emptyOrNullSetClears()
{
    QFETCH(bool, null);
    auto params = makeParams(3, 0);
    RegionParams empty;
    RegionParametersView view;
    view.setRegionParams(params.get());
    view.setRegionParams(null ? nullptr : &empty);
    QVERIFY(!view.hasRows());
    QVERIFY(!view.groupBox()->isVisibleTo(&view));
    // An empty set stays bound although it shows nothing, which is what lets its later blocks
    // appear.
    QCOMPARE(view.regionParams(), null ? nullptr : &empty);
    // The old set no longer reaches the view.
    params->setValue(QStringLiteral("OnDelay"), 1);
    QVERIFY(!view.hasRows());
    QCOMPARE(params->value(QStringLiteral("OffDelay")).toInt(), 0);

    // A bound set that gains blocks shows its rows.
    if (!null) {
        empty.setModel(fixtureModel());
        QVERIFY(view.hasRows());
        QVERIFY(view.groupBox()->isVisibleTo(&view));
        // Nothing stored a value in this set, so the 2 comes from the model.
        QCOMPARE(shown(view, "OffDelay"), 2);
    }
}

void TestRegionParameters::modelChangeKeepsValues()
{
    auto params = makeParams(3, 1);
    RegionParametersView view;
    view.setRegionParams(params.get());
    QJsonArray onlyOff;
    onlyOff.append(fixtureModel().at(1));
    // The model shrinks to OffDelay while the view is bound. Its stored 1 differs from the model's
    // own 2, so a reset to the default would be noticed.
    params->setModel(onlyOff);
    QCOMPARE(view.container()->parameterRecords().size(), 1);
    QCOMPARE(shown(view, "OffDelay"), 1);
    QCOMPARE(params->value(QStringLiteral("OffDelay")).toInt(), 1);
}

void TestRegionParameters::rowsHaveNoHighlight()
{
    auto params = makeParams(3, 1);
    RegionParametersView view;
    view.setRegionParams(params.get());
    SettingField *field = row(view, "OnDelay");
    QCOMPARE(field->dirtyColor(), QColor(Qt::transparent));
}

void TestRegionParameters::rejectedBlockLeavesTheOthers()
{
    QJsonArray model = fixtureModel();
    // Neither added block becomes a row: one has no widget_type, the other asks for a "dial". Each
    // binding problem raises a prompt, so two prompts and two remaining rows are expected.
    model.append(QJsonObject{{"name", "Broken"}, {"default_value", 4}});
    model.append(QJsonObject{{"name", "Odd"}, {"widget_type", "dial"}});
    RegionParams params;
    params.setModel(model);
    params.setValue(QStringLiteral("OnDelay"), 2);
    // Must exist before setRegionParams, because the prompts are raised during binding.
    ScriptedPrompts prompts;
    RegionParametersView view;
    view.setRegionParams(&params);
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(view.container()->parameterRecords().size(), 2);
    QCOMPARE(shown(view, "OnDelay"), 2);
    // A block without a row still contributes its default value to the set.
    QCOMPARE(params.value(QStringLiteral("Broken")).toInt(), 4);
}

ZW_TEST_MAIN(TestRegionParameters)
#include "tst_regionparameters.moc"
