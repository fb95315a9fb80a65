#ifndef STATUSBARINDICATORS_H
#define STATUSBARINDICATORS_H

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QStatusBar;

// The five labels of the main window's status bar.
struct StatusBarLabels
{
    QLabel *sensorInfo = nullptr;
    QLabel *connectionIcon = nullptr;
    QLabel *recording = nullptr;
    QLabel *loading = nullptr;
    QLabel *incompleteConfiguration = nullptr;
};

// What the main window's status bar shows: the scanner's product name,
// firmware version and serial number, the connection picture, the recording
// and loading animations and the incomplete-configuration warning. It drives
// labels it is given and does not own; scanner texts are shown as plain
// text.
class StatusBarIndicators : public QObject
{
    Q_OBJECT

public:
    // Prepares the labels: plain sensor text, pictures of at most 20 x 20,
    // the two animations, the red warning; the animations and the warning
    // start hidden. An animation runs only while its label is shown, so a
    // hidden one costs nothing.
    explicit StatusBarIndicators(const StatusBarLabels &labels, QObject *parent = nullptr);
    ~StatusBarIndicators() override;

    // Puts the labels into the bar: sensor text, connection picture,
    // recording and loading animations on the right, the warning on the
    // left.
    void placeInto(QStatusBar *bar);

    // "usb" or "ether": the interface whose picture the connection shows.
    void setConnectionKind(const QString &kind);
    QString connectionKind() const { return m_connectionKind; }

    // Shows ":/icons/<kind>connected" or "...disconnected" with its tool tip.
    void setConnectionIcon(bool connected);
    // The resource name of the picture last shown.
    QString connectionPicture() const { return m_connectionPicture; }

    // Sets the sensor text from the values held, in the current language.
    void renderSensorText();
    // The sensor text, then the picture.
    void renderSensorInformation(bool connected);
    // The three values back to "--", the text set, the picture disconnected.
    void clearSensorInformation();
    // The values of a scanner just read; the text is set, the picture stays.
    void showSensorVersion(const QString &productName, const QString &firmwareVersion,
                           const QString &serialNumber);

    // Texts again in the current language (after a language change).
    void retranslate(bool connected);

    void setIncompleteConfigurationShown(bool shown);
    // True while the warning is shown, also when the window itself is not.
    bool isIncompleteConfigurationShown() const;

    QString sensorText() const;
    QString productName() const { return m_productName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString serialNumber() const { return m_serialNumber; }

    QLabel *sensorInfoLabel() const { return m_sensorInfo; }
    QLabel *connectionIconLabel() const { return m_connectionIcon; }
    QLabel *recordingLabel() const { return m_recording; }
    QLabel *loadingLabel() const { return m_loading; }
    QLabel *incompleteConfigurationLabel() const { return m_incompleteConfiguration; }

private:
    void prepareAnimation(QLabel *label, const QString &movieName);
    void setIncompleteText();

    QString m_connectionKind = QStringLiteral("usb");
    QString m_connectionPicture;
    QString m_productName = QStringLiteral("--");
    QString m_firmwareVersion = QStringLiteral("--");
    QString m_serialNumber = QStringLiteral("--");
    QPointer<QLabel> m_sensorInfo;
    QPointer<QLabel> m_connectionIcon;
    QPointer<QLabel> m_recording;
    QPointer<QLabel> m_loading;
    QPointer<QLabel> m_incompleteConfiguration;
};

#endif // STATUSBARINDICATORS_H
