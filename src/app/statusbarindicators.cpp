/*
 * Keeps the sensor values and the connection kind as strings and renders them into whichever
 * labels exist. The labels sit in QPointers, so a missing or deleted one is skipped while the
 * stored values stay readable. Changing the connection kind repaints nothing by itself; the next
 * setConnectionIcon call builds the picture name from it. Texts are translated again at each
 * rendering, which is how retranslate follows a language change.
 */
#include "statusbarindicators.h"

#include "labeltext.h"
#include "shownmovie.h"

#include <QLabel>
#include <QMovie>
#include <QPalette>
#include <QStatusBar>

namespace {

constexpr int PictureSide = 20;

} // namespace

StatusBarIndicators::StatusBarIndicators(const StatusBarLabels &labels, QObject *parent)
    : QObject(parent), m_sensorInfo(labels.sensorInfo), m_connectionIcon(labels.connectionIcon),
      m_recording(labels.recording), m_loading(labels.loading),
      m_incompleteConfiguration(labels.incompleteConfiguration)
{
    // With QLabel's default automatic format, a value that looks like markup would be rendered as
    // rich text.
    if (m_sensorInfo)
        m_sensorInfo->setTextFormat(Qt::PlainText);
    if (m_connectionIcon) {
        m_connectionIcon->setScaledContents(true);
        m_connectionIcon->setMaximumSize(PictureSide, PictureSide);
    }
    prepareAnimation(m_recording, QStringLiteral(":/animated/recording"));
    prepareAnimation(m_loading, QStringLiteral(":/animated/loading_small"));
    if (m_incompleteConfiguration) {
        m_incompleteConfiguration->setTextFormat(Qt::PlainText);
        QPalette palette = m_incompleteConfiguration->palette();
        // Each colour group is set, so the warning stays red in an inactive window or on a
        // disabled label.
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, Qt::red);
        m_incompleteConfiguration->setPalette(palette);
        setIncompleteText();
        // An explicit hide outlasts the showing of the parent, so the warning waits for
        // setIncompleteConfigurationShown(true).
        m_incompleteConfiguration->hide();
    }
}

StatusBarIndicators::~StatusBarIndicators() = default;

void StatusBarIndicators::placeInto(QStatusBar *bar)
{
    // Permanent widgets stand in the order they are added, so reordering this list reorders the
    // bar.
    for (QLabel *label :
         {m_sensorInfo.data(), m_connectionIcon.data(), m_recording.data(), m_loading.data()}) {
        if (label)
            bar->addPermanentWidget(label);
    }
    if (m_incompleteConfiguration)
        bar->addWidget(m_incompleteConfiguration);
}

void StatusBarIndicators::prepareAnimation(QLabel *label, const QString &movieName)
{
    if (!label)
        return;
    label->setScaledContents(true);
    label->setMaximumSize(PictureSide, PictureSide);
    // The movie made next is a child of the label and is deleted with it.
    label->hide();
    (new ShownMovie(label))->setMovie(new QMovie(movieName, QByteArray(), label));
}

void StatusBarIndicators::setConnectionKind(const QString &kind)
{
    m_connectionKind = kind;
}

void StatusBarIndicators::setConnectionIcon(bool connected)
{
    // The kind is joined without a separator: "usb" and false give ":/icons/usbdisconnected". The
    // name is stored before the label is checked, so connectionPicture() is right even without a
    // label.
    m_connectionPicture
        = QStringLiteral(":/icons/") + m_connectionKind
          + (connected ? QStringLiteral("connected") : QStringLiteral("disconnected"));
    if (!m_connectionIcon)
        return;
    m_connectionIcon->setPixmap(QPixmap(m_connectionPicture));
    m_connectionIcon->setToolTip(connected ? tr("Sensor connected") : tr("Sensor disconnected"));
}

void StatusBarIndicators::renderSensorInformation(bool connected)
{
    renderSensorText();
    setConnectionIcon(connected);
}

void StatusBarIndicators::clearSensorInformation()
{
    m_productName = m_firmwareVersion = m_serialNumber = QStringLiteral("--");
    renderSensorText();
    // The connection kind is not reset, so the picture is the disconnected one of the interface
    // last chosen.
    setConnectionIcon(false);
}

void StatusBarIndicators::showSensorVersion(const QString &productName,
                                            const QString &firmwareVersion,
                                            const QString &serialNumber)
{
    m_productName = productName;
    m_firmwareVersion = firmwareVersion;
    m_serialNumber = serialNumber;
    renderSensorText();
}

void StatusBarIndicators::retranslate(bool connected)
{
    renderSensorInformation(connected);
    // A hidden warning can keep its old text, since setIncompleteConfigurationShown sets it afresh
    // before showing the label.
    if (isIncompleteConfigurationShown())
        setIncompleteText();
}

void StatusBarIndicators::setIncompleteConfigurationShown(bool shown)
{
    if (!m_incompleteConfiguration)
        return;
    if (shown)
        setIncompleteText();
    m_incompleteConfiguration->setVisible(shown);
}

bool StatusBarIndicators::isIncompleteConfigurationShown() const
{
    // isHidden looks at the label's own state; isVisible would also turn false with a hidden
    // ancestor.
    return m_incompleteConfiguration && !m_incompleteConfiguration->isHidden();
}

QString StatusBarIndicators::sensorText() const
{
    return LabelText::list({LabelText::labelled(tr("Product name"), m_productName),
                            LabelText::labelled(tr("Firmware version"), m_firmwareVersion),
                            LabelText::labelled(tr("Serial number"), m_serialNumber)});
}

void StatusBarIndicators::renderSensorText()
{
    if (m_sensorInfo)
        m_sensorInfo->setText(sensorText());
}

void StatusBarIndicators::setIncompleteText()
{
    if (m_incompleteConfiguration)
        m_incompleteConfiguration->setText(tr("Device configuration is incomplete!")
                                           + QStringLiteral("\n")
                                           + tr("Please reconfigure the device."));
}
