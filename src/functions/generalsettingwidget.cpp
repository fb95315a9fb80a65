/*
 * Runs a form for the product identity, user name, date, FSoE slave address and Ethernet
 * addresses. Typed names are filtered and reported by signal; the name setters write to the fields
 * and emit the same signals. An initial name has two forms, the stored one and the text shown in
 * the window's language, and m_shownInitialName links them. It must therefore be set before a name
 * field is filled, and may change only together with the fields that show it.
 */
#include "generalsettingwidget.h"

#include "addresslineedit.h"
#include "datetext.h"
#include "formhelpers.h"
#include "generalsetting.h"
#include "labeltext.h"
#include "valuehelpers.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace FormHelpers;

namespace {

// The weight is set explicitly because the group boxes are bold and their children would inherit
// that font.
QLineEdit *lineEdit(const QString &objectName, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    setWeight(edit, QFont::Normal);
    return edit;
}

} // namespace

GeneralSettingWidget::GeneralSettingWidget(QWidget *parent)
    : QWidget(parent), m_shownInitialName(GeneralSetting::shownName(GeneralSetting::initialName()))
{
    buildForm();

    // textEdited fires for user input only, not for setText. That is why filterTyped can write to
    // the field without calling this slot again, and why the setters emit their signals
    // themselves.
    connect(m_productId, &QLineEdit::textEdited, this, &GeneralSettingWidget::productIdTextEdited);
    connect(m_productId, &QLineEdit::editingFinished, this,
            &GeneralSettingWidget::productIdEditFinished);
    connect(m_userName, &QLineEdit::textEdited, this, &GeneralSettingWidget::userNameTextEdited);
    connect(m_userName, &QLineEdit::editingFinished, this,
            &GeneralSettingWidget::userNameEditFinished);
    connect(m_fsoe, qOverload<int>(&QSpinBox::valueChanged), this,
            &GeneralSettingWidget::fsoeSpinBoxChanged);
    // textChanged also fires for setText, so values written by the program mark the form as
    // changed too.
    for (QLineEdit *edit : {m_productId, m_userName, m_ipAddress, m_subnetMask, m_gateway})
        connect(edit, &QLineEdit::textChanged, this, &GeneralSettingWidget::markChanged);

    // setRange has already raised the spin box from 0 to its minimum of 1, so this call changes
    // nothing and emits no valueChanged. The hex text needs its own refresh for that reason.
    m_fsoe->setValue(1);
    refreshHexText();

    for (QLineEdit *edit : {m_ipAddress, m_gateway, m_subnetMask})
        edit->setValidator(AddressLineEdit::createAddressValidator(this));
    m_ipAddress->setText(QStringLiteral("192.168.0.10"));
    m_gateway->setText(QStringLiteral("192.168.0.1"));
    m_subnetMask->setText(QStringLiteral("255.255.255.0"));

    // The initial names in the window's language, as every page shows them.
    m_productId->setText(m_shownInitialName);
    m_userName->setText(m_shownInitialName);
    setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));

    // Comes last because the texts set above went through markChanged; a new form starts as
    // unchanged.
    m_changed = false;
}

// Creates the widgets and layouts without connecting anything, so values set in here, such as the
// spin box range, trigger no slots.
void GeneralSettingWidget::buildForm()
{
    resize(573, 333);
    auto *grid = new QGridLayout(this);

    m_productGroup = new QGroupBox(this);
    m_productGroup->setObjectName(QStringLiteral("groupBox"));
    setWeight(m_productGroup, QFont::Bold);
    auto *productLayout = new QVBoxLayout(m_productGroup);

    QWidget *productRow = rowWidget(QStringLiteral("productIdWidget"), m_productGroup);
    m_productIdLabel = plainLabel(QStringLiteral("label"), productRow);
    m_productId = lineEdit(QStringLiteral("productId"), productRow);
    // QLineEdit cuts longer text to this length. The limit labels in retranslate spell out their
    // numbers, so they do not follow a change of ProductIdLength or UserNameLength.
    m_productId->setMaxLength(ProductIdLength);
    m_productId->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    productRow->layout()->addWidget(m_productIdLabel);
    productRow->layout()->addWidget(m_productId);
    m_productIdLimit = plainLabel(QStringLiteral("label_5"), m_productGroup);
    m_productIdLimit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QWidget *userRow = rowWidget(QStringLiteral("userNameWidget"), m_productGroup);
    m_userNameLabel = plainLabel(QStringLiteral("label_2"), userRow);
    m_userName = lineEdit(QStringLiteral("userName"), userRow);
    m_userName->setMaxLength(UserNameLength);
    m_userName->setLayoutDirection(Qt::LeftToRight);
    userRow->layout()->addWidget(m_userNameLabel);
    userRow->layout()->addWidget(m_userName);
    m_userNameLimit = plainLabel(QStringLiteral("label_6"), m_productGroup);
    m_userNameLimit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QWidget *dateRow = rowWidget(QStringLiteral("dateWidget"), m_productGroup);
    m_dateTitle = plainLabel(QStringLiteral("label_3"), dateRow);
    m_date = plainLabel(QStringLiteral("dateLabel"), dateRow);
    dateRow->layout()->addWidget(m_dateTitle);
    dateRow->layout()->addWidget(m_date);

    QWidget *fsoeRow = rowWidget(QStringLiteral("widget"), m_productGroup);
    m_fsoeLabel = plainLabel(QStringLiteral("label_9"), fsoeRow);
    m_fsoe = new QSpinBox(fsoeRow);
    m_fsoe->setObjectName(QStringLiteral("fsoeSpinBox"));
    // Values outside the range are clamped: 0 becomes 1 and 70000 becomes 65535. The explanation
    // beside the box reads its bounds from here.
    m_fsoe->setRange(1, 65535);
    setWeight(m_fsoe, QFont::Normal);
    m_fsoeExplanation = plainLabel(QStringLiteral("fsoeExplanation"), fsoeRow);
    m_fsoeHex = plainLabel(QStringLiteral("fsoeHex"), fsoeRow);
    // addStretch belongs to the box layout, not to QLayout. The cast relies on rowWidget giving
    // its row a QHBoxLayout; with another layout type it would be undefined behaviour.
    auto *fsoeLayout = static_cast<QHBoxLayout *>(fsoeRow->layout());
    fsoeLayout->addWidget(m_fsoeLabel);
    fsoeLayout->addWidget(m_fsoe);
    fsoeLayout->addWidget(m_fsoeExplanation);
    fsoeLayout->addWidget(m_fsoeHex);
    fsoeLayout->addStretch();

    // The casts give the braced list one element type, without which it does not compile. The list
    // order is the order from top to bottom.
    for (QWidget *item : {productRow, static_cast<QWidget *>(m_productIdLimit), userRow,
                          static_cast<QWidget *>(m_userNameLimit), dateRow, fsoeRow})
        productLayout->addWidget(item);

    m_addressGroup = new QGroupBox(this);
    m_addressGroup->setObjectName(QStringLiteral("addressGroupBox"));
    setWeight(m_addressGroup, QFont::Bold);
    auto *addressBox = new QVBoxLayout(m_addressGroup);
    auto *addressWidget = new QWidget(m_addressGroup);
    addressWidget->setObjectName(QStringLiteral("widget_2"));
    addressBox->addWidget(addressWidget);
    auto *form = new QFormLayout(addressWidget);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setContentsMargins(2, 2, 2, 2);
    m_ipLabel = plainLabel(QStringLiteral("label_4"), addressWidget);
    m_ipAddress = lineEdit(QStringLiteral("ipAddress"), addressWidget);
    m_maskLabel = plainLabel(QStringLiteral("label_8"), addressWidget);
    m_subnetMask = lineEdit(QStringLiteral("subnetMask"), addressWidget);
    m_gatewayLabel = plainLabel(QStringLiteral("label_7"), addressWidget);
    m_gateway = lineEdit(QStringLiteral("defaultGateway"), addressWidget);
    form->addRow(m_ipLabel, m_ipAddress);
    form->addRow(m_maskLabel, m_subnetMask);
    form->addRow(m_gatewayLabel, m_gateway);

    grid->addWidget(m_productGroup, 0, 0);
    grid->addWidget(m_addressGroup, 1, 0);
    // The two expanding spacers take the spare width and height, which keeps the groups at the top
    // left.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    // Needs to be last, since it writes to the labels created above and reads the spin box's
    // range.
    retranslate();
}

void GeneralSettingWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_productGroup->setTitle(tr("Product information"));
    m_productIdLabel->setText(tr("Product identity"));
    m_productIdLimit->setText(tr("Size limit: 64 characters"));
    m_userNameLabel->setText(tr("User name"));
    m_userNameLimit->setText(tr("Size limit: 50 characters"));
    m_dateTitle->setText(tr("Date"));
    m_fsoeLabel->setText(tr("FSoE slave address"));
    //: The range of the FSoE slave address, in the language's brackets.
    m_fsoeExplanation->setText(tr("(%1 - %2)").arg(m_fsoe->minimum()).arg(m_fsoe->maximum()));
    m_addressGroup->setTitle(tr("Ethernet information"));
    m_ipLabel->setText(tr("IP address"));
    m_maskLabel->setText(tr("Subnet mask"));
    m_gatewayLabel->setText(tr("Default gateway"));
}

// Qt sends LanguageChange when a translator is installed or removed. retranslate covers the fixed
// texts only; the hex text and the initial names depend on values and are renewed separately.
void GeneralSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refreshHexText();
        showInitialNames();
    }
}

void GeneralSettingWidget::refreshHexText()
{
    // Four digits are enough for the whole range, as 65535 is FFFF.
    m_fsoeHex->setText(LabelText::labelled(tr("HEX"), toHexString(m_fsoe->value(), 4)));
}

// Replaces the typed text by its filtered form and keeps the cursor behind the same character. The
// new position is the number of characters left of the cursor that survive the filter. If it drops
// the dash in "ab-cd" with the cursor at 3, "ab-" becomes "ab" and the cursor goes to 2, still
// before the c.
QString GeneralSettingWidget::filterTyped(QLineEdit *field, const QString &text)
{
    // Read before setText, which moves the cursor to the end.
    const int position = field->cursorPosition();
    const QString filtered = filterAlphanumeric(text);
    field->setText(filtered);
    field->setCursorPosition(filterAlphanumeric(text.left(position)).size());
    return filtered;
}

// A field left empty gets the initial name back. The result is the stored form, not the shown
// text.
QString GeneralSettingWidget::finishedText(QLineEdit *field)
{
    if (field->text().isEmpty())
        field->setText(m_shownInitialName);
    return storedName(field);
}

// Maps the field to what the configuration keeps: an empty field and the shown initial name both
// give the language-independent initial name. A user who types exactly the shown text gets the
// initial name as well.
QString GeneralSettingWidget::storedName(const QLineEdit *field) const
{
    const QString text = field->text();
    return text.isEmpty() || text == m_shownInitialName ? GeneralSetting::initialName() : text;
}

void GeneralSettingWidget::showInitialNames()
{
    // A field that shows the initial name shows it in the new language; the
    // configuration does not change.
    const QString shown = GeneralSetting::shownName(GeneralSetting::initialName());
    for (QLineEdit *field : {m_productId, m_userName}) {
        if (field->text() == m_shownInitialName) {
            // Without the blocker, textChanged would run markChanged and a mere language change
            // would count as an edit.
            const QSignalBlocker blocker(field);
            field->setText(shown);
        }
    }
    // Replaced only after the loop, which needs the old text to recognise the fields.
    m_shownInitialName = shown;
}

// While typing, the signal carries the filtered text as it stands, even when empty.
// productIdEditFinished follows with the stored form.
void GeneralSettingWidget::productIdTextEdited(const QString &text)
{
    emit actualProductIdChanged(filterTyped(m_productId, text));
}

void GeneralSettingWidget::productIdEditFinished()
{
    emit actualProductIdChanged(finishedText(m_productId));
}

void GeneralSettingWidget::userNameTextEdited(const QString &text)
{
    emit actualUserNameChanged(filterTyped(m_userName, text));
}

void GeneralSettingWidget::userNameEditFinished()
{
    emit actualUserNameChanged(finishedText(m_userName));
}

QString GeneralSettingWidget::productId() const
{
    return storedName(m_productId);
}

// Text given here is not filtered, but the field's maximum length still applies. The signal
// carries the value read back from the field, so listeners get the shortened text, and it is
// emitted even if nothing changed.
void GeneralSettingWidget::setProductId(const QString &text)
{
    m_productId->setText(text == GeneralSetting::initialName() ? m_shownInitialName : text);
    emit actualProductIdChanged(productId());
}

QString GeneralSettingWidget::userName() const
{
    return storedName(m_userName);
}

void GeneralSettingWidget::setUserName(const QString &text)
{
    m_userName->setText(text == GeneralSetting::initialName() ? m_shownInitialName : text);
    emit actualUserNameChanged(userName());
}

int GeneralSettingWidget::slaveAddress() const
{
    return m_fsoe->value();
}

// Unlike the name setters, this emits fsoeAddressChanged only if the clamped value differs from
// the current one.
void GeneralSettingWidget::setSlaveAddress(int value)
{
    m_fsoe->setValue(value);
}

void GeneralSettingWidget::setDate(const QString &text)
{
    m_date->setText(shownDate(text));
    m_date->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GeneralSettingWidget::setVersionType(int type)
{
    Q_UNUSED(type)
    m_addressGroup->hide();
}

// The hex text and the change mark are updated before the signal, so listeners find the form up to
// date.
void GeneralSettingWidget::fsoeSpinBoxChanged(int value)
{
    refreshHexText();
    markChanged();
    emit fsoeAddressChanged(value);
}
