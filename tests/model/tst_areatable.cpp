/*
 * Exercises the table of scanner areas at three levels: single rows with a local and a remote
 * copy, the model that holds the rows, and the text helpers behind paste and drag. Most cases
 * build a fresh model or row on one shared region factory, change it through public calls, then
 * compare area texts, numbers, comments or recorded signals. Comments such as "L2" or "R2" act as
 * markers that show where a copy ended up after a move, drop or load. A few cases let the event
 * loop run, because the effect they check arrives after the call or in the middle of it.
 */
#include "areaobject.h"
#include "areatablemodel.h"
#include "areatexts.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "support_messagecapture.h"
#include "support_regiongrids.h"
#include "support_signalrecorder.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Types = AreaTableItem::AreaTypes;
// Short names for the two copies a row holds; as bits they are 1 and 2, which masksSelectTheCopies
// relies on.
constexpr auto Local = AreaTableItem::LocalAreaType;
constexpr auto Remote = AreaTableItem::RemoteAreaType;

// An area text whose header has the given counts, followed by the lines.
QString areaText(int protection, int warning, const QStringList &lines)
{
    // The header ends in a newline and join puts newlines only between lines, so the text has none
    // after its last region line. Expected texts that need one append it themselves. With an empty
    // list the result is the header and its newline alone.
    return QStringLiteral("Area=3|Type=2|Enabled=1|Comment=|ScanSkipCount=0|Muting=0|"
                          "ProtectionCount=%1|WarningCount=%2|\n")
               .arg(protection)
               .arg(warning)
           + lines.join('\n');
}

QString regionLine(int kind, int id)
{
    return QStringLiteral("Type=%1:Id=%2:Enabled=1:Points=|0,0").arg(kind).arg(id);
}

// Reads the numbers from the local copies in row order, so a result like 0, 1, 1, 2 shows a number
// that differs from its row.
QVector<int> areaNumbers(const AreaTableModel &model)
{
    QVector<int> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.append(model.localArea(row)->id());
    return numbers;
}

QStringList comments(const AreaTableModel &model, AreaTableItem::AreaType type)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Any type other than Local reads the remote copy here.
        const auto area = type == Local ? model.localArea(row) : model.remoteArea(row);
        texts.append(area->comment());
    }
    return texts;
}

// Gives the reference area's strip labels a language of their own.
class ReferenceLabelTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // finally falls back to the source text. Without it, unrelated texts would come out
        // changed while the translator is installed.
        if (QLatin1String(context) != QLatin1String("AreaTableModel"))
            return QString();
        if (QLatin1String(sourceText) == QLatin1String("R E F"))
            return QString::fromUtf8("基準");
        if (QLatin1String(sourceText) == QLatin1String("R\nE\nF"))
            return QString::fromUtf8("基\n準");
        return QString();
    }
    // A translator without a loaded file counts as empty, and installTranslator then returns false
    // and sends no language change. Answering false here makes the install take effect.
    bool isEmpty() const override { return false; }
};

} // namespace

// QtTest runs the private slots as test cases. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per table row. Helpers therefore stay outside the private
// slots section, or they would be treated as cases themselves.
class TestAreaTable : public QObject
{
    Q_OBJECT

private:
    // Models and rows only get a pointer to this factory. As a member of the test object it
    // outlives everything the cases create locally.
    RegionFactory m_factory;

    std::unique_ptr<AreaTableModel> makeModel(int rows, int regions = 1)
    {
        // Factory and region count are set before any row exists, so the rows are created with
        // both already in place. The caller owns the model.
        auto model = std::make_unique<AreaTableModel>();
        model->setRegionFactory(&m_factory);
        model->setRegionCount(regions);
        model->setItemCount(rows);
        return model;
    }

    // Every row's copies carry their own comments: "L<row>" and "R<row>".
    void markRows(AreaTableModel &model)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            model.localArea(row)->setComment(QStringLiteral("L%1").arg(row));
            model.remoteArea(row)->setComment(QStringLiteral("R%1").arg(row));
        }
    }

private slots:
    // --- rows --------------------------------------------------------------

    void masksSelectTheCopies_data()
    {
        // Bit 1 selects the local copy and bit 2 the remote one. 0 must touch neither, and 255
        // shows that extra bits do no harm: 255 contains both 1 and 2, so both copies change.
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("remote");
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << false << true;
        QTest::newRow("3") << 3 << true << true;
        QTest::newRow("255") << 255 << true << true;
    }

    void masksSelectTheCopies()
    {
        QFETCH(int, mask);
        QFETCH(bool, local);
        QFETCH(bool, remote);
        AreaTableItem row(nullptr, &m_factory);
        // Going through QFlag lets the test build masks such as 0 or 255 that need not match an
        // enumerator.
        const Types types = Types(QFlag(mask));
        row.setLabel("X", types);
        row.setScanSkipCount(2, types);
        // Comparing two booleans checks both directions: a selected copy must have the value, and
        // an unselected one must not.
        QCOMPARE(row.label(Local) == "X", local);
        QCOMPARE(row.label(Remote) == "X", remote);
        QCOMPARE(row.area(Local)->scanSkipCount() == 2, local);
        QCOMPARE(row.area(Remote)->scanSkipCount() == 2, remote);
    }

    void queriesOfOtherTypesAnswerForTheLocalCopy()
    {
        AreaTableItem row(nullptr, &m_factory);
        // A query can return only one copy, so a combined type falls back to the local one. The
        // last check shows the copies are separate objects, without which the earlier comparisons
        // would prove nothing.
        QCOMPARE(row.area(AreaTableItem::AreaType(3)), row.area(Local));
        QCOMPARE(row.area(AreaTableItem::AllAreaType), row.area(Local));
        QCOMPARE(row.preview(AreaTableItem::AllAreaType), row.preview(Local));
        QVERIFY(row.area(Remote) != row.area(Local));
    }

    void resolutionNeedsANumberedRow()
    {
        AreaTableItem row(nullptr, &m_factory);
        row.setResolution(AreaTableItem::HalfDegreeResolution);
        // The row has no number yet, so the half degree request is dropped and both copies stay at
        // 1440 steps.
        QCOMPARE(row.area(Local)->totalSteps(), 1440.0);
        QCOMPARE(row.area(Remote)->totalSteps(), 1440.0);

        row.setId(2);
        // With a number set the request works, and the mask limits it to the remote copy. That
        // copy goes from 1440 to 360 steps, and its factor of 4 matches 1440 / 360.
        row.setResolution(AreaTableItem::OneDegreeResolution, Types(Remote));
        QCOMPARE(row.area(Local)->totalSteps(), 1440.0);
        QCOMPARE(row.area(Remote)->totalSteps(), 360.0);
        QCOMPARE(row.area(Remote)->stepsCount(), 271.0);
        QCOMPARE(row.area(Remote)->stepsFactor(), 4);
    }

    void setIdEnablesOrdinaryAreasOnly()
    {
        AreaTableItem row(nullptr, &m_factory);
        row.setEnabled(false);
        // Both copies start disabled and only the remote one becomes a reference area. Numbering
        // the row must then enable the local copy and leave the remote one off, though both take
        // the number 5.
        row.setAreaType(AreaObject::ReferenceAreaType, Types(Remote));
        row.setId(5);
        QCOMPARE(row.areaNumber(Local), 5);
        QCOMPARE(row.areaNumber(Remote), 5);
        QVERIFY(row.isEnabled(Local));
        QVERIFY(!row.isEnabled(Remote));
    }

    void localChangeClearsTheErrorFirst()
    {
        AreaTableItem row(nullptr, &m_factory);
        // The error is set before the recorder and spies exist, so the first errorChanged they see
        // is the one that clears it.
        row.setError(true);
        SignalRecorder recorder(&row);
        QSignalSpy changed(&row, &AreaTableItem::areaChanged);
        QSignalSpy error(&row, &AreaTableItem::errorChanged);
        row.area(Local)->setComment("x");
        const QStringList names = recorder.names();
        // This check has to come before the order check: indexOf gives -1 for a missing name, and
        // -1 would pass as earlier than areaChanged.
        QVERIFY(names.contains("errorChanged"));
        QVERIFY(names.indexOf("errorChanged") < names.indexOf("areaChanged"));
        QCOMPARE(error.first().first().toBool(), false);
        QCOMPARE(changed.first().first().value<AreaTableItem::AreaType>(), Local);

        // The reverse case: an edit to the remote copy must not clear the row's error.
        row.setError(true);
        row.area(Remote)->setComment("y");
        QVERIFY(row.error());
    }

    // The reference region in use is the last of the reference area's slots;
    // a text laid out for another number of slots keeps it there.
    void referenceRegionFollowsTheSlots_data()
    {
        // Writer and reader get different slot counts, 1 and 8, in both directions as well as
        // equal ones, so a region restored by its raw position would be lost or misplaced in the
        // mixed cases.
        QTest::addColumn<int>("writtenSlots");
        QTest::addColumn<int>("readSlots");
        QTest::newRow("same slots") << 1 << 1;
        QTest::newRow("into more slots") << 1 << 8;
        QTest::newRow("into fewer slots") << 8 << 1;
        QTest::newRow("into as many, several") << 8 << 8;
    }

    void referenceRegionFollowsTheSlots()
    {
        QFETCH(int, writtenSlots);
        QFETCH(int, readSlots);
        const auto written = makeModel(2, writtenSlots);
        // The index counts among regions of the reference type, not among the area's slots, so 0
        // finds the region in use whatever the slot count is.
        RegionObject *used = written->localArea(0)->regionObject(RegionType::ReferenceRegion, 0);
        QVERIFY(used);
        used->setPoints(uniformGrid(1200));
        used->setTolerance(150);

        const auto read = makeModel(2, readSlots);
        read->localArea(0)->setContent(written->localArea(0)->content());
        const RegionObject *found
            = read->localArea(0)->regionObject(RegionType::ReferenceRegion, 0);
        QVERIFY(found);
        // The grid is uniform, so one point stands for the whole region. The tolerance shows that
        // settings travel along with the points.
        QCOMPARE(found->regionPoint(540).distance, 1200);
        QCOMPARE(found->tolerance(), 150);
        // Reading a text must not resize the area: with 8 slots written and 1 read, the size stays
        // 1.
        QCOMPARE(read->localArea(0)->size(), readSlots);
    }

    void contentKeepsTheAreaNumbers()
    {
        AreaTableItem source(nullptr, &m_factory);
        source.setId(9);
        source.setRegionCount(1);
        source.area(Local)->setComment("moved");
        AreaTableItem row(nullptr, &m_factory);
        row.setId(4);
        // Without a type, the content goes to both copies. They take the comment from the source
        // but keep number 4, not the source's 9.
        row.setContent(source.content(Local));
        QCOMPARE(row.areaNumber(Local), 4);
        QCOMPARE(row.areaNumber(Remote), 4);
        QCOMPARE(row.area(Remote)->comment(), QString("moved"));
        // Both copies were loaded from the same text, so the row counts as unchanged. Editing the
        // local copy alone then makes it changed.
        QVERIFY(!row.isChanged());
        row.area(Local)->setEnabled(false);
        QVERIFY(row.isChanged());
    }

    void copiesBetweenLocalAndRemote()
    {
        AreaTableItem row(nullptr, &m_factory);
        row.setId(3);
        row.setRegionCount(1);
        QSignalSpy changed(&row, &AreaTableItem::areaChanged);
        // The two copies are already equal, so this copy has nothing to do and must stay silent.
        row.localToRemoteArea();
        QCOMPARE(changed.count(), 0);

        row.area(Local)->setWarningCount(2);
        // The local copy is enabled and the remote one is not. After the copy the remote side has
        // the two warning regions but is still disabled, so the enabled flag belongs to the
        // destination.
        row.area(Remote)->setEnabled(false);
        row.localToRemoteArea();
        QCOMPARE(row.area(Remote)->regionCount(RegionType::WarningRegion), 2);
        QVERIFY(!row.isEnabled(Remote));

        row.area(Local)->setComment("edit");
        QVERIFY(row.canUndo(Local));
        row.area(Remote)->setEnabled(true);
        // Copying back replaces the local edit and also drops the local undo history, so the
        // overwritten comment cannot be brought back by undo.
        row.remoteToLocalArea();
        QCOMPARE(row.area(Local)->comment(), QString());
        QVERIFY(!row.canUndo(Local));
        QCOMPARE(row.area(Remote)->undoStates().size(), 1);

        // A repeated copy must not pile up undo states; the local side still holds just one.
        row.remoteToLocalArea();
        QCOMPARE(row.area(Local)->undoStates().size(), 1);
    }

    // Both directions leave the two copies of a row with equal texts, also
    // in what an area copy leaves alone: the regions' response time and
    // tolerance, and muting regions with points of their own.
    void copiesBetweenLocalAndRemoteAreWhole_data()
    {
        QTest::addColumn<bool>("toRemote");
        QTest::newRow("scanner copy to local") << false;
        QTest::newRow("local copy to scanner") << true;
    }

    void copiesBetweenLocalAndRemoteAreWhole()
    {
        QFETCH(bool, toRemote);
        AreaTableItem row(nullptr, &m_factory);
        row.setId(2);
        row.setRegionCount(6);
        const AreaTableItem::AreaType from = toRemote ? Local : Remote;
        const AreaTableItem::AreaType to = toRemote ? Remote : Local;
        const QSharedPointer<AreaObject> source = row.area(from);
        source->setProtectionCount(2);
        source->setMutingEnabled(true);
        // Muting is turned on at both ends beforehand, so the case covers what the regions hold
        // and not the transfer of the flag itself.
        row.area(to)->setMutingEnabled(true);
        // Each of the first four regions gets a distance of its own, so a region that lands in the
        // wrong place, or is derived from another one, shows up in the text.
        const QVector<int> distances{1500, 1800, 900, 1000};
        for (int position = 0; position < distances.size(); ++position) {
            auto *region = qobject_cast<RegionObject *>(source->at(position).data());
            QVERIFY(region);
            region->setPoints(uniformGrid(distances.at(position)));
        }
        qobject_cast<RegionObject *>(source->at(0).data())->setResponseTime(1);
        qobject_cast<RegionObject *>(source->at(1).data())->setTolerance(150);
        // Proves the copies differ before the transfer; otherwise the comparison afterwards could
        // pass without anything being copied.
        QVERIFY(row.isChanged());

        if (toRemote)
            row.localToRemoteArea();
        else
            row.remoteToLocalArea();
        // Split into lines, a mismatch is reported by the index of the first differing region line
        // and not as two long strings.
        QCOMPARE(row.area(to)->content().split('\n'), source->content().split('\n'));
        QVERIFY(!row.isChanged());
    }

    void currentDeviceIsAFlag()
    {
        const auto model = makeModel(2);
        // The value 2 is stored as 1, and 0 stays 0, on both copies and on every row checked.
        model->setCurrentDevice(2);
        QCOMPARE(model->localArea(1)->currentDevice(), 1);
        QCOMPARE(model->remoteArea(0)->currentDevice(), 1);
        model->setCurrentDevice(0);
        QCOMPARE(model->localArea(1)->currentDevice(), 0);
    }

    // --- model -------------------------------------------------------------

    void modelPassesTheItemModelTester()
    {
        AreaTableModel model;
        // The tester is attached while the model is still empty, so it watches each later insert,
        // remove and move and reports a broken model rule as a test failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.data(QModelIndex(), AbstractAreaTableModel::OrientationRole).toInt(), 2);
        model.setRegionFactory(&m_factory);
        model.setRegionCount(1);
        model.setItemCount(3);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);
        // Rows go from 3 to 5 and back to 3. The move then takes row 0 to position 3, which with
        // three rows means behind the last one.
        QVERIFY(model.insertRows(1, 2));
        QVERIFY(model.removeRows(0, 2));
        QVERIFY(model.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        model.localArea(1)->setComment("x");
        model.setItemCount(0);
    }

    void itemCountNumbersRows()
    {
        const auto model = makeModel(3);
        QCOMPARE(areaNumbers(*model), (QVector<int>{0, 1, 2}));
        QCOMPARE(model->data(model->index(2, 0)).toString(), QString("2"));
        model->setItemCount(1);
        QCOMPARE(model->rowCount(), 1);
    }

    void insertionNumbersOnlyTheNewRows()
    {
        const auto model = makeModel(3);
        QVERIFY(model->insertRows(1, 1));
        // Only the inserted row is numbered, by its position, so number 1 appears twice and the
        // old rows keep 1 and 2. Code must not assume that numbers are unique or equal to the row
        // after an insert.
        QCOMPARE(areaNumbers(*model), (QVector<int>{0, 1, 1, 2}));
        // Views hear of a change at the row's place, whatever its number.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        model->localArea(3)->setComment("x");
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.first().first().toModelIndex().row(), 3);
        // There are four rows now, so 4 would be the last allowed position; -1 and 5 are refused.
        QVERIFY(!model->insertRows(-1, 1));
        QVERIFY(!model->insertRows(5, 1));
        // Unlike inserting, removing renumbers what is left: 0, 1, 1 becomes 0, 1, 2.
        QVERIFY(model->removeRows(3, 1));
        QCOMPARE(areaNumbers(*model), (QVector<int>{0, 1, 2}));
        // Rows 2 and 3 are asked for but only row 2 exists, so nothing is removed rather than the
        // part that fits.
        QVERIFY(!model->removeRows(2, 2));
    }

    void moveRowsRenumbers()
    {
        const auto model = makeModel(4);
        markRows(*model);
        // The destination counts positions before the row is taken out, as Qt defines it: 4 means
        // the end of four rows, so L1 ends up last. Contents move while the numbers stay 0 to 3 by
        // position.
        QVERIFY(model->moveRows(QModelIndex(), 1, 1, QModelIndex(), 4));
        QCOMPARE(comments(*model, Local), (QStringList{"L0", "L2", "L3", "L1"}));
        QCOMPARE(areaNumbers(*model), (QVector<int>{0, 1, 2, 3}));
        QVERIFY(model->moveRows(QModelIndex(), 3, 1, QModelIndex(), 0));
        QCOMPARE(comments(*model, Local), (QStringList{"L1", "L0", "L2", "L3"}));
        QVERIFY(!model->moveRows(QModelIndex(), 0, 1, QModelIndex(), -1));
        QVERIFY(!model->moveRows(QModelIndex(), 0, 1, QModelIndex(), 5));
    }

    void stateColoursAndTooltips()
    {
        const auto model = makeModel(3);
        const QModelIndex state = model->index(1, AbstractAreaTableModel::StateColumn);
        // The lambdas ask the model anew at each call. The index stays usable because no row is
        // added or removed in this case.
        const auto colour = [&] {
            return model->data(state, Qt::BackgroundRole).value<QColor>();
        };
        const auto tip = [&] {
            return model->data(state, Qt::ToolTipRole).toString();
        };

        // An empty protection region is not a valid area.
        QCOMPARE(colour(), QColor(Qt::white));
        QCOMPARE(tip(), QString());

        // The error takes over the colour and tooltip of a row that showed white and no text
        // before.
        model->setError(1, true);
        QCOMPARE(colour(), QColor("#F44336"));
        QCOMPARE(tip(), QString("Area has error"));

        // Drawing the region does two things: the local change clears the error, and the area now
        // has a protection region with points, so the row turns valid.
        qobject_cast<RegionObject *>(model->localArea(1)->regionAt(0))
            ->setPoints(uniformGrid(1500));
        QVERIFY(!model->hasError(1));
        QCOMPARE(colour(), QColor("#8BC34A"));
        QCOMPARE(tip(), QString("Area is valid"));
    }

    void sharedSettingsReachTheRows()
    {
        const auto model = makeModel(2);
        for (int row = 0; row < 2; ++row) {
            // The rows get their own undo size behind the model's back, and one warning region
            // each, so that there is a region to read the range from later.
            model->localArea(row)->setMaxUndoSize(7);
            model->localArea(row)->setWarningCount(1);
        }
        // Setting 50 leaves the rows' own 7 alone, while 20 further down reaches both copies. That
        // fits a model that passes on only a value differing from the one it holds.
        model->setMaxUndoSize(50);
        QCOMPARE(model->localArea(0)->maxUndoSize(), 7);
        QCOMPARE(model->localArea(1)->maxUndoSize(), 7);
        model->setWarningRange(1234);
        model->setMaxUndoSize(20);
        for (int row = 0; row < 2; ++row) {
            const auto area = model->localArea(row);
            QCOMPARE(area->regionObject(RegionType::WarningRegion, 0)->maxRange(), 1234.0);
            QCOMPARE(model->remoteArea(row)->maxUndoSize(), 20);
        }
        QCOMPARE(model->localArea(0)->maxUndoSize(), 20);

        // The first protection range and muting flag always reach the rows.
        model->localArea(1)->setMutingEnabled(true);
        model->setMutingEnabled(false);
        QVERIFY(!model->localArea(1)->isMutingEnabled());
    }

    void newRowsTakeTheStoredSettings()
    {
        const auto model = makeModel(1);
        // Everything is set while only row 0 exists. Row 1 is created afterwards and must start
        // with these values; its protection region takes the narrower 3000, not the area's 6000.
        model->setSupportsDetached(true);
        model->setMaxRange(6000);
        model->setProtectionRange(3000);
        model->setMutingEnabled(true);
        model->setItemCount(2);
        const auto area = model->localArea(1);
        QVERIFY(area->supportsDetached());
        QCOMPARE(area->maxRange(), 6000.0);
        QVERIFY(area->isMutingEnabled());
        QCOMPARE(area->regionObject(RegionType::ProtectionRegion, 0)->maxRange(), 3000.0);
    }

    void markReferenceArea()
    {
        const auto model = makeModel(3);
        // Only row 0 becomes the reference area, in both copies. The flag picks the label's
        // layout, and a second call with the other value relabels the same area.
        model->markReferenceArea(false);
        QCOMPARE(model->localArea(0)->areaType(), AreaObject::ReferenceAreaType);
        QCOMPARE(model->remoteArea(0)->label(), QString("R E F"));
        QCOMPARE(model->localArea(1)->areaType(), AreaObject::OrdinaryAreaType);
        QCOMPARE(model->remoteArea(2)->areaType(), AreaObject::OrdinaryAreaType);
        model->markReferenceArea(true);
        QCOMPARE(model->localArea(0)->label(), QString("R\nE\nF"));
    }

    // The strip shows the reference area's label in the window's language,
    // anew when the language changes; the areas keep their own label.
    void referenceLabelFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("translated");
        QTest::newRow("across") << false << "R E F" << QString::fromUtf8("基準");
        QTest::newRow("down") << true << "R\nE\nF" << QString::fromUtf8("基\n準");
    }

    void referenceLabelFollowsTheLanguage()
    {
        QFETCH(bool, down);
        QFETCH(QString, english);
        QFETCH(QString, translated);
        const auto model = makeModel(3);
        // An ordinary label that the translator does not know, to show that only the reference
        // area's label is translated.
        model->localArea(1)->setLabel(QStringLiteral("1"));
        model->markReferenceArea(down);
        const QModelIndex reference = model->index(0, AreaTableModel::LabelColumn);
        const QModelIndex ordinary = model->index(1, AreaTableModel::LabelColumn);
        QCOMPARE(reference.data().toString(), english);

        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // Declared after the model, so it is destroyed first. Its destructor takes it out of the
        // application, so a check that fails early does not leave it installed for later cases.
        ReferenceLabelTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Waits with the event loop running, because the model may announce the new language only
        // after installTranslator has returned.
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(changed.constLast().at(0).toModelIndex(), reference);
        QCOMPARE(reference.data().toString(), translated);
        QCOMPARE(ordinary.data().toString(), QStringLiteral("1"));
        // The translation exists only in what the view is shown. The area still holds the English
        // label, so the interface language does not get into the area itself.
        QCOMPARE(model->localArea(0)->label(), english);

        changed.clear();
        // Removing a translator is a language change too, so the strip must announce the label
        // again and return to English.
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(reference.data().toString(), english);
    }

    void lastActiveAreaIndex()
    {
        const auto model = makeModel(8);
        // Rows 4 to 7 are switched off, which leaves row 3 as the last active one. The laser-off
        // area at 6 then counts as active although its row is disabled, and it cannot be moved.
        for (int row = 4; row < 8; ++row)
            model->setEnabled(row, false);
        QCOMPARE(model->lastActiveAreaIndex(), 3);
        QCOMPARE(model->firstEnabledRow(), 0);
        model->setNoLaserAreaNumber(6);
        QCOMPARE(model->lastActiveAreaIndex(), 6);
        QVERIFY(!model->isMovable(6));
    }

    void rowSlotsOutsideTheTableChangeNothing()
    {
        const auto model = makeModel(3);
        // The texts of both sides together serve as a snapshot of the whole table. Rows run from 0
        // to 2, so 3 is the first row outside and the interesting edge.
        const QString before = model->localContent() + model->remoteContent();
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        model->setEnabled(-1, false);
        model->setForceValid(7, false);
        model->setForceValid(-1, false);
        model->setError(3, true);
        model->deleteLocalArea(5);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model->localContent() + model->remoteContent(), before);
        QVERIFY(!model->isAreaValid(3));
        // Asking for a row outside the table gives a null pointer, so callers must check before
        // they use the area.
        QVERIFY(model->localArea(3).isNull());
    }

    void ownDataChangesAnnounceAreaChanges()
    {
        const auto model = makeModel(2);
        QSignalSpy changed(model.get(), &AbstractAreaTableModel::areaChanged);
        model->localArea(1)->setComment("x");
        QVERIFY(changed.count() > 0);
        changed.clear();
        // The preview width only affects drawing and is not announced as an area change, while the
        // dirty colour is, exactly once.
        model->setPreviewFieldWidth(40);
        QCOMPARE(changed.count(), 0);
        model->setDirtyColor(Qt::blue);
        QCOMPARE(changed.count(), 1);
    }

    // A change made to every row, or a batch over several rows, reaches the
    // views row by row and what listens to the table once, after the last row.
    void changeOfManyRowsAnnouncedOnce()
    {
        const auto model = makeModel(4);
        for (int row = 0; row < 4; ++row)
            model->localArea(row)->setComment(QStringLiteral("edited %1").arg(row));
        QSignalSpy changed(model.get(), &AbstractAreaTableModel::areaChanged);
        QSignalSpy rows(model.get(), &QAbstractItemModel::dataChanged);
        QStringList seenComments;
        // Records what a listener can read at the moment of the signal. If it came before the last
        // row was done, some of the old comments would still be in the list.
        connect(model.get(), &AbstractAreaTableModel::areaChanged, this, [&] {
            seenComments.clear();
            for (int row = 0; row < 4; ++row)
                seenComments << model->localArea(row)->comment();
        });
        // All four rows were edited first, so each has something to reset. The views get at least
        // one change per row, the table's listeners a single signal.
        model->resetAreas();
        QCOMPARE(changed.count(), 1);
        QVERIFY(rows.count() >= 4);
        QCOMPARE(seenComments, (QStringList{QString(), QString(), QString(), QString()}));

        changed.clear();
        // Inside the batch the edits are stored at once but areaChanged is held back. endUpdate
        // sends it once, when the fourth comment is already in place.
        model->beginUpdate();
        for (int row = 0; row < 4; ++row)
            model->localArea(row)->setComment(QStringLiteral("batch %1").arg(row));
        QCOMPARE(changed.count(), 0);
        model->endUpdate();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(seenComments.last(), QStringLiteral("batch 3"));
    }

    void modelBatchReachesRowsAddedMeanwhile()
    {
        const auto model = makeModel(2);
        // This spy sits on the area itself, not on the model, so it shows that the batch reaches
        // down to the rows: two edits arrive as one signal.
        QSignalSpy changed(model->localArea(1).data(), &AreaObject::areaChanged);
        CriticalCapture critical;
        model->beginUpdate();
        model->localArea(1)->setComment("a");
        model->localArea(1)->setComment("b");
        // The new row joins while the batch is open. It must be part of the batch as well, or
        // endUpdate would close something that was not opened; a critical message or blocked
        // signals on row 2 would give that away.
        model->setItemCount(3);
        QCOMPARE(changed.count(), 0);
        model->endUpdate();
        QCOMPARE(changed.count(), 1);
        QVERIFY(critical.messages().isEmpty());
        QVERIFY(!model->localArea(2)->signalsBlocked());
        // The string lookup succeeds only if the model declares this interface to Qt's meta-object
        // system; inheriting from it is not enough.
        QVERIFY(model->qt_metacast("BatchUpdateSupport"));
    }

    void cleanAndResetAreas()
    {
        const auto model = makeModel(3);
        model->localArea(2)->setWarningCount(1);
        QVERIFY(model->hasChangedAreas());
        // Cleaning drops the difference between the copies for one row. resetAreas does so for the
        // whole table and also empties the undo history.
        model->cleanArea(2);
        QVERIFY(!model->isAreaChanged(2));
        model->localArea(1)->setComment("x");
        model->resetAreas();
        QVERIFY(!model->hasChangedAreas());
        QVERIFY(!model->canUndo(1));
    }

    // --- clipboard and drag ------------------------------------------------

    void pasteIsTrimmedToTheBudget_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<int>("budget");
        QTest::addColumn<QString>("expected");

        const QString p0 = regionLine(3, 0), p1 = regionLine(3, 1);
        const QString m0 = regionLine(19, 0), m1 = regionLine(19, 1);
        const QString w0 = regionLine(4, 0), w1 = regionLine(4, 1);
        // Two protection and two warning lines, four in all. The muted text has two protection
        // lines, their two muting lines and one warning line, five in all.
        const QString plain = areaText(2, 2, {p0, p1, w0, w1});
        const QString muted = areaText(2, 1, {p0, p1, m0, m1, w0});

        // The two protection lines use two of the three places, so one warning line stays and the
        // header's warning count drops from 2 to 1. A text that was trimmed ends each line with a
        // newline, hence the one added here.
        QTest::newRow("budget 3") << plain << 3 << areaText(2, 1, {p0, p1, w0}) + "\n";
        QTest::newRow("budget 4 with muting")
            << muted << 4 << areaText(2, 0, {p0, p1, m0, m1}) + "\n";
        // Five lines fit a budget of five, so the text comes back exactly as it was, without an
        // extra newline.
        QTest::newRow("budget 5 keeps all") << muted << 5 << muted;
        // A protection region and its muting region only go together and need two places. With one
        // place nothing is kept, not even the warning region, and only a header with zero counts
        // remains.
        QTest::newRow("budget 1 with muting") << muted << 1 << areaText(0, 0, {});
        QTest::newRow("budget 0") << plain << 0 << QString();
        QTest::newRow("nothing copied") << QString() << 3 << QString();
        // A header without region lines gives an empty result even though the budget has room, so
        // there is nothing to paste.
        QTest::newRow("no region lines") << areaText(0, 0, {}) << 3 << QString();

        QStringList twelve;
        for (int id = 0; id < 12; ++id)
            twelve << regionLine(3, id);
        // The count in the header must be replaced as a whole number, 12 by 10, and not digit by
        // digit; ids 0 to 9 stay.
        QString expected = areaText(10, 0, twelve.mid(0, 10)) + "\n";
        QTest::newRow("two-digit count") << areaText(12, 0, twelve) << 10 << expected;
    }

    void pasteIsTrimmedToTheBudget()
    {
        QFETCH(QString, copied);
        QFETCH(int, budget);
        QFETCH(QString, expected);
        QCOMPARE(AreaTexts::trimToBudget(copied, budget), expected);
    }

    void copyAndPasteBetweenRows()
    {
        const auto model = makeModel(6);
        model->localArea(3)->setWarningCount(2);
        model->localArea(3)->setComment("three");
        // Row 0 cannot be copied, so the buffer stays empty.
        model->copyArea(0);
        QVERIFY(model->isCopyBufferEmpty());

        model->copyArea(3);
        // With no regions left to spend, the paste is dropped and row 5 keeps its empty comment.
        model->setRestRegions(0);
        model->pasteArea(5);
        QCOMPARE(model->localArea(5)->comment(), QString());

        model->setRestRegions(10);
        model->pasteArea(5);
        QCOMPARE(model->localArea(5)->id(), 5);
        // The pasted area matches the source in everything but its number, which stays that of the
        // row it was pasted into.
        QCOMPARE(model->localAreaContent(5),
                 QString(model->localAreaContent(3)).replace("Area=3|", "Area=5|"));

        // A disabled row does not take a paste, although the buffer is filled and the budget
        // allows it.
        model->setEnabled(4, false);
        model->pasteArea(4);
        QCOMPARE(model->localArea(4)->comment(), QString());

        // Cutting must fill the buffer before it clears the area: the warning regions are gone
        // from row 3, yet its comment is still in the buffer.
        model->cutArea(3);
        QCOMPARE(model->localArea(3)->regionCount(RegionType::WarningRegion), 0);
        QVERIFY(model->copyBuffer().contains("Comment=three|"));
    }

    void dragWritesOneStringPerRow()
    {
        const auto model = makeModel(5);
        markRows(*model);
        // Row 2 is passed with two of its columns and an invalid index is added, as a view
        // selection may contain. Each row must still give one string: the remote text, an empty
        // line, then the local text. The caller owns the returned object.
        std::unique_ptr<QMimeData> data(model->mimeData(
            {model->index(2, 0), model->index(2, 1), model->index(4, 0), QModelIndex()}));
        QStringList strings;
        QVERIFY(AreaTexts::decodeDragStrings(data->data(AreaTexts::MimeType), &strings));
        QCOMPARE(strings, (QStringList{
                              model->remoteAreaContent(2) + "\n\n" + model->localAreaContent(2),
                              model->remoteAreaContent(4) + "\n\n" + model->localAreaContent(4),
                          }));
    }

    void dropMovesLocalAreasAndKeepsRemoteCopies()
    {
        const auto model = makeModel(10);
        markRows(*model);
        const QStringList remoteBefore = comments(*model, Remote);
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(7, 0), model->index(8, 0)}));

        // Dropping rows 7 and 8 at 4 inserts two rows there and pushes the originals to 9 and 10,
        // which is why the next step removes two rows from 9.
        QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, 4, 0, QModelIndex()));
        // The view removes the dragged rows, now behind the inserted ones.
        QVERIFY(model->removeRows(9, 2));
        // The remote copies return to their old rows only after control is back in the event loop,
        // so this comparison waits. Dragging reorders local areas only; what the scanner holds
        // stays with its row.
        QTRY_COMPARE(comments(*model, Remote), remoteBefore);
        QCOMPARE(comments(*model, Local),
                 (QStringList{"L0", "L1", "L2", "L3", "L7", "L8", "L4", "L5", "L6", "L9"}));
        QCOMPARE(areaNumbers(*model), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    void dropsAreRefused_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");

        const QByteArray good = AreaTexts::encodeDragStrings({"a\n\nb"});
        const QByteArray mime = AreaTexts::MimeType;
        // The table has four rows, so 4 means behind the last one and is the highest row accepted.
        QTest::newRow("after the last row") << 4 << mime << good << true;
        // Qt passes row -1 when something is dropped on an item rather than between two rows.
        QTest::newRow("onto an item") << -1 << mime << good << false;
        QTest::newRow("beyond the rows") << 5 << mime << good << false;
        QTest::newRow("other format") << 1 << QByteArray("text/plain") << good << false;
        QTest::newRow("laser-off row") << 2 << mime << good << false;
        // The length is given explicitly because the data contains zero bytes, at which a plain C
        // string would end.
        QTest::newRow("garbage") << 1 << mime << QByteArray("\x00\x00\x10\x00zz", 6) << false;
        QTest::newRow("odd byte count")
            << 1 << mime << QByteArray("\x00\x00\x00\x03zzz", 7) << false;
        QTest::newRow("nothing") << 1 << mime << QByteArray() << false;
    }

    void dropsAreRefused()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);

        const auto model = makeModel(4);
        // Turns row 2 into the laser-off row that the data table refers to.
        model->setNoLaserAreaNumber(2);
        QMimeData data;
        data.setData(format, bytes);
        QCOMPARE(model->dropMimeData(&data, Qt::MoveAction, row, 0, QModelIndex()), accepted);
        // The accepted data holds one string, so one row is added. A refused drop must leave the
        // count alone and not insert a row before it finds the data unusable.
        QCOMPARE(model->rowCount(), accepted ? 5 : 4);
    }

    void wholeTableTexts()
    {
        const auto source = makeModel(3);
        markRows(*source);
        const auto model = makeModel(5);
        markRows(*model);
        // The source has three rows and the model five: rows without a text in the loaded content
        // keep what they had.
        model->setRemoteContent(source->remoteContent());
        QCOMPARE(comments(*model, Remote), (QStringList{"R0", "R1", "R2", "R3", "R4"}));
        source->localArea(1)->setComment("new");
        // Fills the buffer so that the next steps can tell the two loads apart: loading the remote
        // side keeps it, loading the local side empties it.
        model->copyArea(1);
        model->setRemoteContent(source->localContent());
        QCOMPARE(comments(*model, Remote), (QStringList{"L0", "new", "L2", "R3", "R4"}));
        QCOMPARE(areaNumbers(*model), (QVector<int>{0, 1, 2, 3, 4}));
        QVERIFY(!model->isCopyBufferEmpty());

        QSignalSpy actions(model.get(), &AbstractAreaTableModel::actionStateChanged);
        model->setLocalContent(source->localContent());
        QCOMPARE(comments(*model, Local), (QStringList{"L0", "new", "L2", "L3", "L4"}));
        QVERIFY(model->isCopyBufferEmpty());
        QVERIFY(!actions.isEmpty());
        // The last signal covers the first column from row 0 to 4, so also the two rows that
        // received no text.
        QCOMPARE(actions.last().at(0).toModelIndex(), model->index(0, 0));
        QCOMPARE(actions.last().at(1).toModelIndex(), model->index(4, 0));
    }

    void loadingStopsWhenRowsGo()
    {
        const auto source = makeModel(4);
        markRows(*source);
        const auto model = makeModel(4);
        // A timer of 0 ms fires only when events are processed, so this runs inside
        // setLocalContent, which lets events through while it loads. The load must therefore check
        // the row count again as it goes: three of four rows vanish, and row 0 is already filled
        // by then.
        QTimer::singleShot(0, model.get(), [&model] { model->setItemCount(1); });
        model->setLocalContent(source->localContent());
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->localArea(0)->comment(), QString("L0"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; otherwise its meta-object would be missing at link time.
ZW_TEST_MAIN(TestAreaTable)
#include "tst_areatable.moc"
