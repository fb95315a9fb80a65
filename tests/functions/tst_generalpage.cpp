/*
 * Tests the general settings page through its setters, queries, signals and named child widgets,
 * and the address field and the alphanumeric filter on their own. The tests build their own page
 * or field, so no values pass from one to the next. Signal spies are created just before the step
 * under test and count what that step alone emits. What a field shows and what the page gives on
 * are checked separately, because an initial name is shown translated but given on in English. The
 * tests that switch the language set the default locale back at their end, since it holds for the
 * whole process.
 */
#include "addresslineedit.h"
#include "generalsettingwidget.h"
#include "support_descriptors.h"
#include "testprogram.h"
#include "valuehelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

namespace {

// The window's Japanese, for the initial name alone.
class InitialNameTranslator : public QTranslator
{
public:
    // A translator with no file loaded counts as empty, and installTranslator then returns false
    // and announces no language change. Answering false here makes Qt use this one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The QByteArray wrappers compare the characters; comparing the two pointers with literals
        // would compare addresses.
        if (QByteArray(context) == "GeneralSetting" && QByteArray(sourceText) == "Undefined")
            return QStringLiteral("未定義");
        // A null string tells Qt that this translator has no text, so the search goes on to the
        // source text. An empty but non-null string would count as a translation and blank out the
        // other labels.
        return QString();
    }
};

} // namespace

class TestGeneralPage : public QObject
{
    Q_OBJECT

private slots:
    void alphanumericFilter_data();
    void alphanumericFilter();
    void typing_data();
    void typing();
    void typedKeysAreFiltered();
    void emptyFieldBecomesUndefined_data();
    void emptyFieldBecomesUndefined();
    void settersEmitWhatTheFieldHolds_data();
    void settersEmitWhatTheFieldHolds();
    void slaveAddressInHex_data();
    void slaveAddressInHex();
    void changeFlag();
    void versionTypeHidesEthernetGroup();
    void addressFormat_data();
    void addressFormat();
    void addressSetTextBypassesValidator();
    void languageChangeKeepsValues();
    void initialNamesInTheWindowsLanguage();
    void dateIsShownWithSlashes_data();
    void dateIsShownWithSlashes();
};

void TestGeneralPage::alphanumericFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "Abc123"
                           << "Abc123";
    QTest::newRow("punctuation and space") << "ab-c d_e.f"
                                           << "abcdef";
    // Letters and digits outside ASCII are dropped as well, so a filter built on
    // QChar::isLetterOrNumber would fail this row and the next.
    QTest::newRow("accented letters") << QString::fromUtf8("caf\xc3\xa9 \xc3\x84rger") << "cafrger";
    QTest::newRow("other digits") << QString::fromUtf8("1\xd9\xa2\xef\xbc\x93") << "1";
    // Only the signs go and the letters of the tags stay: b, x and b give bxb.
    QTest::newRow("markup") << "<b>x</b>"
                            << "bxb";
    QTest::newRow("empty") << ""
                           << "";
}

void TestGeneralPage::alphanumericFilter()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(filterAlphanumeric(text), kept);
}

// The field holds the text after an edit with the cursor where the edit left
// it; the page filters it.
void TestGeneralPage::typing_data()
{
    // The expected cursor is the number of kept characters that stood before the old one.
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("typed at the end") << "ab-c d" << 6 << "abcd" << 4;
    // Before position 5 stand a, b, x, the underscore and y; four of them are kept, so the cursor
    // moves to 4, still behind the y.
    QTest::newRow("pasted in the middle") << "abx_ycd" << 5 << "abxycd" << 4;
    // Before position 3 stand a, b and a hyphen, which gives 2. The second hyphen lies behind the
    // cursor and does not count.
    QTest::newRow("removed character after the cursor") << "ab-x-cd" << 3 << "abxcd" << 2;
    QTest::newRow("typed at the start of a loaded text") << "xab-cd" << 1 << "xabcd" << 1;
    QTest::newRow("only a removed character") << "-" << 1 << "" << 0;
    QTest::newRow("nothing removed") << "abc" << 2 << "abc" << 2;
}

void TestGeneralPage::typing()
{
    QFETCH(QString, edited);
    QFETCH(int, cursor);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    // Both name fields go through the same row, each with a page of its own, so the signals of one
    // cannot be taken for those of the other.
    for (const QString &field : {QStringLiteral("productId"), QStringLiteral("userName")}) {
        GeneralSettingWidget page;
        auto *edit = page.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        QSignalSpy productSpy(&page, &GeneralSettingWidget::actualProductIdChanged);
        QSignalSpy userSpy(&page, &GeneralSettingWidget::actualUserNameChanged);
        // setText emits textChanged but not textEdited, so the page's slot is called by hand
        // below. It also moves the cursor to the end, which is why the position is set after it.
        edit->setText(edited);
        edit->setCursorPosition(cursor);
        if (field == QLatin1String("productId"))
            page.productIdTextEdited(edited);
        else
            page.userNameTextEdited(edited);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), cursorAfter);
        QSignalSpy &spy = field == QLatin1String("productId") ? productSpy : userSpy;
        // One edit gives one signal, already with the filtered text, even where nothing had to be
        // removed.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), shown);
        // The other field's signal must stay silent, which would reveal a slot connected to the
        // wrong name.
        QCOMPARE((field == QLatin1String("productId") ? userSpy : productSpy).count(), 0);
    }
}

// Sends real key events, which make the field emit textEdited, and so covers the connection that
// typing() passes by with its direct calls.
void TestGeneralPage::typedKeysAreFiltered()
{
    GeneralSettingWidget page;
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("productId"));
    // A new page shows the initial name; without clearing it the keys would be added to that text.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("ab-c d"));
    QCOMPARE(edit->text(), QStringLiteral("abcd"));
    QCOMPARE(edit->cursorPosition(), 4);
    QCOMPARE(page.productId(), QStringLiteral("abcd"));
}

void TestGeneralPage::emptyFieldBecomesUndefined_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("product identity") << "productId";
    QTest::newRow("user name") << "userName";
}

void TestGeneralPage::emptyFieldBecomesUndefined()
{
    QFETCH(QString, field);
    GeneralSettingWidget page;
    auto *edit = page.findChild<QLineEdit *>(field);
    const bool product = field == QLatin1String("productId");
    // Both signals have the same signature, so one conditional expression can choose which of them
    // the spy listens to.
    QSignalSpy spy(&page, product ? &GeneralSettingWidget::actualProductIdChanged
                                  : &GeneralSettingWidget::actualUserNameChanged);
    edit->clear();
    // The query already answers with the initial name while the field is still empty; the field
    // itself is filled when editing ends.
    QCOMPARE(product ? page.productId() : page.userName(), QStringLiteral("Undefined"));
    // Signals can be invoked by name through the meta object, so the end of editing is raised
    // without focus or a key press.
    QVERIFY(QMetaObject::invokeMethod(edit, "editingFinished"));
    QCOMPARE(edit->text(), QStringLiteral("Undefined"));
    // The count includes the clear above, so emptying the field gives no signal of its own.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Undefined"));
}

void TestGeneralPage::settersEmitWhatTheFieldHolds_data()
{
    QTest::addColumn<bool>("product");
    QTest::addColumn<int>("length");
    QTest::newRow("product identity, 1000 characters") << true << 1000;
    QTest::newRow("user name, 1000 characters") << false << 1000;
    QTest::newRow("product identity, 10 characters") << true << 10;
}

// Compares query and signal with the text cut to the field's limit, so a signal that carried the
// setter's argument unchanged would fail for the long texts.
void TestGeneralPage::settersEmitWhatTheFieldHolds()
{
    QFETCH(bool, product);
    QFETCH(int, length);
    GeneralSettingWidget page;
    QSignalSpy spy(&page, product ? &GeneralSettingWidget::actualProductIdChanged
                                  : &GeneralSettingWidget::actualUserNameChanged);
    const QString text(length, QLatin1Char('k'));
    const int limit
        = product ? GeneralSettingWidget::ProductIdLength : GeneralSettingWidget::UserNameLength;
    if (product)
        page.setProductId(text);
    else
        page.setUserName(text);
    // left() returns the whole string when the limit is not below its length, so the same
    // expression serves short and long texts.
    const QString held = text.left(limit);
    QCOMPARE(product ? page.productId() : page.userName(), held);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), held);
}

void TestGeneralPage::slaveAddressInHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("hex");
    QTest::newRow("1") << 1 << 1 << "HEX: 0x0001";
    // The hexadecimal text has capital letters and is padded to four digits: 255 is FF and is
    // shown as 00FF.
    QTest::newRow("255") << 255 << 255 << "HEX: 0x00FF";
    QTest::newRow("65535") << 65535 << 65535 << "HEX: 0xFFFF";
    QTest::newRow("0 is raised to 1") << 0 << 1 << "HEX: 0x0001";
    // The label follows the value held and not the one passed: 70000 would be 0x11170, but it is
    // cut to 65535 and shown as 0xFFFF.
    QTest::newRow("above the range") << 70000 << 65535 << "HEX: 0xFFFF";
}

void TestGeneralPage::slaveAddressInHex()
{
    QFETCH(int, value);
    QFETCH(int, held);
    QFETCH(QString, hex);
    GeneralSettingWidget page;
    page.setSlaveAddress(value);
    QCOMPARE(page.slaveAddress(), held);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("fsoeHex"))->text(), hex);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("fsoeExplanation"))->text(),
             QStringLiteral("(1 - 65535)"));
}

void TestGeneralPage::changeFlag()
{
    GeneralSettingWidget page;
    QVERIFY(!page.isChanged());
    QCOMPARE(page.productId(), QStringLiteral("Undefined"));
    QCOMPARE(page.userName(), QStringLiteral("Undefined"));

    page.setProductId(QStringLiteral("X1"));
    QVERIFY(page.isChanged());
    // The flag is lowered after each step, so that the next check sees the effect of one setter
    // alone.
    page.setChangeState(false);

    page.setSlaveAddress(17);
    QVERIFY(page.isChanged());
    page.setChangeState(false);

    QSignalSpy addressSpy(&page, &GeneralSettingWidget::fsoeAddressChanged);
    // Setting the value the page already holds is no change: neither the flag nor the signal may
    // react.
    page.setSlaveAddress(17);
    QVERIFY(!page.isChanged());
    QCOMPARE(addressSpy.count(), 0);

    // setText emits textChanged but not textEdited, so the flag has to follow an address set by
    // code as well as a typed one.
    page.findChild<QLineEdit *>(QStringLiteral("subnetMask"))->setText(QStringLiteral("1.1.1.1"));
    QVERIFY(page.isChanged());
}

void TestGeneralPage::versionTypeHidesEthernetGroup()
{
    for (const int type : {0, 1, 7}) {
        GeneralSettingWidget page;
        // isVisible is false for every child of a window that is not shown, so without this call
        // the first check would fail and the second would prove nothing.
        page.show();
        auto *group = page.findChild<QGroupBox *>(QStringLiteral("addressGroupBox"));
        QVERIFY(group->isVisible());
        page.setVersionType(type);
        QVERIFY(!group->isVisible());
    }
}

void TestGeneralPage::addressFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("usual address") << "192.168.0.10" << true;
    // Up to three digits are accepted for each number, zeros in front included.
    QTest::newRow("leading zeros") << "010.001.000.255" << true;
    QTest::newRow("all zero") << "0.0.0.0" << true;
    QTest::newRow("number above 255") << "256.1.1.1" << false;
    QTest::newRow("fifth number") << "1.2.3.4.5" << false;
    QTest::newRow("three numbers") << "1.2.3" << false;
    QTest::newRow("four digits") << "1234.1.1.1" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGeneralPage::addressFormat()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    AddressLineEdit edit;
    QVERIFY(edit.validator());
    // validate() takes its text and position by reference and may change them, so it works on a
    // copy and leaves the row's text for the typing below.
    QString copy = text;
    int position = 0;
    // An intermediate result counts as not acceptable here; an address with a number still to come
    // may be typed on but is not yet valid.
    QCOMPARE(edit.validator()->validate(copy, position) == QValidator::Acceptable, acceptable);

    // Typed key by key, the field ends holding exactly that text as an
    // address only when it is one.
    QTest::keyClicks(&edit, text);
    // Both conditions are needed. Refused keys can leave a shorter text that is itself an address:
    // if the field refuses the last dot of the row with five numbers, four numbers remain, the
    // last of them 45.
    QCOMPARE(edit.text() == text && edit.hasAcceptableInput(), acceptable);
}

void TestGeneralPage::addressSetTextBypassesValidator()
{
    AddressLineEdit edit;
    // QLineEdit applies its validator to typed input, not to setText, so the text stays as given
    // and hasAcceptableInput is what reports it.
    edit.setText(QStringLiteral("not an address"));
    QCOMPARE(edit.text(), QStringLiteral("not an address"));
    QVERIFY(!edit.hasAcceptableInput());
}

void TestGeneralPage::languageChangeKeepsValues()
{
    GeneralSettingWidget page;
    page.setProductId(QStringLiteral("P9"));
    page.setSlaveAddress(255);
    // The flag is lowered and the spies are created after the values are set, so only the language
    // switch can raise the one or trigger the others.
    page.setChangeState(false);
    QSignalSpy productSpy(&page, &GeneralSettingWidget::actualProductIdChanged);
    QSignalSpy addressSpy(&page, &GeneralSettingWidget::fsoeAddressChanged);
    switchLanguage(page, QStringLiteral("de_DE"));
    QCOMPARE(page.productId(), QStringLiteral("P9"));
    QCOMPARE(page.slaveAddress(), 255);
    // The label's text is built from the value, so after the switch it must still show the current
    // number and not the one of a new page.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("fsoeHex"))->text(),
             QStringLiteral("HEX: 0x00FF"));
    QCOMPARE(productSpy.count(), 0);
    QCOMPARE(addressSpy.count(), 0);
    QVERIFY(!page.isChanged());
    QLocale::setDefault(QLocale::c());
}

// The fields show the initial name as the Confirm step and the report do,
// in the window's language; what the page gives on is the initial name.
void TestGeneralPage::initialNamesInTheWindowsLanguage()
{
    // Declared before the page and installed before the page is built, so the fields get their
    // first text through it.
    InitialNameTranslator japanese;
    QVERIFY(QCoreApplication::installTranslator(&japanese));
    GeneralSettingWidget page;
    auto *product = page.findChild<QLineEdit *>(QStringLiteral("productId"));
    auto *user = page.findChild<QLineEdit *>(QStringLiteral("userName"));
    QCOMPARE(product->text(), QStringLiteral("未定義"));
    QCOMPARE(user->text(), QStringLiteral("未定義"));
    QCOMPARE(page.productId(), QStringLiteral("Undefined"));
    QCOMPARE(page.userName(), QStringLiteral("Undefined"));
    QVERIFY(!page.isChanged());

    // An emptied field, and the initial name set again.
    QSignalSpy userSpy(&page, &GeneralSettingWidget::actualUserNameChanged);
    user->clear();
    QVERIFY(QMetaObject::invokeMethod(user, "editingFinished"));
    QCOMPARE(user->text(), QStringLiteral("未定義"));
    QCOMPARE(userSpy.last().at(0).toString(), QStringLiteral("Undefined"));
    QSignalSpy productSpy(&page, &GeneralSettingWidget::actualProductIdChanged);
    // Another name comes first, so that setting the initial name afterwards is a change the page
    // has to show and to signal.
    page.setProductId(QStringLiteral("P9"));
    page.setProductId(QStringLiteral("Undefined"));
    QCOMPARE(product->text(), QStringLiteral("未定義"));
    QCOMPARE(productSpy.last().at(0).toString(), QStringLiteral("Undefined"));

    // Back to English: the initial names follow, a typed name stays, and
    // nothing counts as changed.
    page.setUserName(QStringLiteral("operator"));
    page.setChangeState(false);
    // The translator is removed before the switch, because the page would otherwise find the
    // Japanese text again when it renews its own.
    QCoreApplication::removeTranslator(&japanese);
    switchLanguage(page, QStringLiteral("en_US"));
    // The field's text changes here although no value does, which is why the change flag has to
    // stay down.
    QCOMPARE(product->text(), QStringLiteral("Undefined"));
    QCOMPARE(page.productId(), QStringLiteral("Undefined"));
    QCOMPARE(page.userName(), QStringLiteral("operator"));
    QVERIFY(!page.isChanged());
    QLocale::setDefault(QLocale::c());
}

void TestGeneralPage::dateIsShownWithSlashes_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("shown");
    // A scanner's own text, a written one, and a text that is no date.
    QTest::newRow("from the scanner") << "2026-12-14"
                                      << "2026/12/14";
    QTest::newRow("after a transmit") << "2026/12/14"
                                      << "2026/12/14";
    // Two hyphens stay as they are, so replacing each hyphen by a slash without looking at the
    // text would fail this row.
    QTest::newRow("no date") << "--"
                             << "--";
}

void TestGeneralPage::dateIsShownWithSlashes()
{
    QFETCH(QString, read);
    QFETCH(QString, shown);
    GeneralSettingWidget page;
    // The date is given as text, as the scanner delivers it, and the page decides how it appears
    // in the label.
    page.setDate(read);
    auto *label = page.findChild<QLabel *>(QStringLiteral("dateLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
}

ZW_TEST_MAIN(TestGeneralPage)
#include "tst_generalpage.moc"
