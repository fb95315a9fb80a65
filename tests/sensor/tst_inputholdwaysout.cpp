// The ways out of a wait that has no box of its own: a button that ends the
// wait and a window whose close request from the window system does. The
// hold lets them through only while its newest holder admits them; the rest
// of the window, and the other windows, stay held.
#include "inputhold.h"
#include "testprogram.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// A window with a button that is a way out and one that is not, each
// counting its clicks.
struct WayOutWindow
{
    QWidget window;
    QPushButton *wayOut = nullptr;
    QPushButton *other = nullptr;
    int wayOutClicks = 0;
    int otherClicks = 0;

    WayOutWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        wayOut = new QPushButton(QStringLiteral("Disconnect"), &window);
        other = new QPushButton(QStringLiteral("Open"), &window);
        layout->addWidget(wayOut);
        layout->addWidget(other);
        QObject::connect(wayOut, &QPushButton::clicked, [this] { ++wayOutClicks; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherClicks; });
        window.setGeometry(100, 100, 300, 200);
        InputHold::addWayOut(wayOut);
        InputHold::addWayOut(&window);
    }

    // A click as the window system delivers it.
    void click(QPushButton *button)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&window, button->rect().center()));
    }
};

// The window manager's close button.
void requestClose(QWidget &window)
{
    QCloseEvent close;
    QApplication::sendEvent(window.windowHandle(), &close);
}

} // namespace

class InputHoldWaysOutTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void waysOutFollowTheNewestHolder_data();
    void waysOutFollowTheNewestHolder();
};

void InputHoldWaysOutTest::cleanup()
{
    QVERIFY(!InputHold::isHeld());
}

void InputHoldWaysOutTest::waysOutFollowTheNewestHolder_data()
{
    QTest::addColumn<QString>("holders");
    QTest::addColumn<bool>("admitted");
    // "wait": a holder that admits the ways out; "procedure": one that does
    // not; "withdrawn": a holder that admitted them and no longer does.
    QTest::newRow("a wait") << QStringLiteral("wait") << true;
    QTest::newRow("a procedure, then a wait") << QStringLiteral("procedure wait") << true;
    QTest::newRow("a wait, then a procedure") << QStringLiteral("wait procedure") << false;
    QTest::newRow("a procedure") << QStringLiteral("procedure") << false;
    QTest::newRow("a wait that no longer admits them") << QStringLiteral("withdrawn") << false;
}

// While held, the way-out button takes a click and the window's close
// request closes it only when the newest holder admits the ways out; the
// other button and another window's close request take nothing either way.
// Once the hold ends, everything is the user's again.
void InputHoldWaysOutTest::waysOutFollowTheNewestHolder()
{
    QFETCH(QString, holders);
    QFETCH(bool, admitted);
    WayOutWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget beside;
    beside.setGeometry(500, 100, 200, 100);
    beside.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beside));

    std::vector<std::unique_ptr<QObject>> taken;
    for (const QString &name : holders.split(QLatin1Char(' '))) {
        taken.push_back(std::make_unique<QObject>());
        QObject *holder = taken.back().get();
        InputHold::take(holder, name);
        if (name != QLatin1String("procedure"))
            InputHold::admitWaysOut(holder, true);
        if (name == QLatin1String("withdrawn"))
            InputHold::admitWaysOut(holder, false);
    }
    QVERIFY(InputHold::isHeld());
    QCOMPARE(InputHold::waysOutAdmitted(), admitted);

    f.click(f.other);
    f.click(f.wayOut);
    requestClose(beside);
    QCOMPARE(f.otherClicks, 0);
    QCOMPARE(f.wayOutClicks, admitted ? 1 : 0);
    QVERIFY(beside.isVisible());
    requestClose(f.window);
    QCOMPARE(f.window.isVisible(), !admitted);

    taken.clear();
    QVERIFY(!InputHold::isHeld());
    QVERIFY(!InputHold::waysOutAdmitted());
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.click(f.other);
    QCOMPARE(f.otherClicks, 1);
    requestClose(beside);
    QVERIFY(!beside.isVisible());
}

ZW_TEST_MAIN(InputHoldWaysOutTest)
#include "tst_inputholdwaysout.moc"
