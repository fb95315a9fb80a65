#ifndef ARROWPROCESSWIDGET_H
#define ARROWPROCESSWIDGET_H

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class SafetySensor;

// The row of step buttons above the sensor editor: read or load, General,
// Function, Area, Detailed Function, Confirm, transmit or save, with an arrow
// between neighbours and exactly one checked. Checking a step disables the
// steps that must be passed again; the editor enables the next step when a
// step was entered. A changed Function step is marked yellow while another
// step is shown. Each button's toggled signal runs the bar's own reaction
// first and is then relayed.
class ArrowProcessWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ArrowProcessWidget(QWidget *parent = nullptr);

    void setSensor(SafetySensor *sensor);

    void setReadFromSensorEnabled(bool enabled);
    void setAreaEnabled(bool enabled);
    void setDetailedEnabled(bool enabled);
    void setTransmitEnabled(bool enabled);
    // Disabling from outside locks Confirm against the Detailed step's
    // enabling; enabling from outside clears the lock.
    void setConfirmEnabled(bool enabled);
    bool isConfirmLocked() const { return m_confirmLocked; }

    // With blockSignals the button itself runs no reaction and relays
    // nothing; the button the group unchecks still signals.
    void setGeneralChecked(bool checked, bool blockSignals);
    void setFunctionChecked(bool checked, bool blockSignals);
    void setAreaChecked(bool checked, bool blockSignals);
    void setDetailedChecked(bool checked, bool blockSignals);
    void setConfirmChecked(bool checked, bool blockSignals);

    bool isGeneralChecked() const;
    bool isFunctionChecked() const;
    bool isAreaChecked() const;
    bool isDetailedChecked() const;
    bool isConfirmChecked() const;
    bool isTransmitChecked() const;

    void disableLaterSteps();
    void showConnectedTexts();
    void showUnconnectedTexts();

    // The buttons, left to right, for the editor's tests and pictures.
    QPushButton *readButton() const { return m_read; }
    QPushButton *generalButton() const { return m_general; }
    QPushButton *functionButton() const { return m_function; }
    QPushButton *areaButton() const { return m_area; }
    QPushButton *detailedButton() const { return m_detailed; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *transmitButton() const { return m_transmit; }

public slots:
    void switchToReadFromSensor(bool toggled);
    void switchToGeneral(bool toggled);
    void switchToFunction(bool toggled);
    void switchToEdition(bool toggled);
    void switchToDetailed(bool toggled);
    void switchToConfirm(bool toggled);
    void switchToTransmit(bool toggled);
    void setFunctionDirty(bool dirty);

signals:
    void readFromSensorToggled(bool toggled);
    void generalToggled(bool toggled);
    void functionToggled(bool toggled);
    void editionToggled(bool toggled);
    void detailedToggled(bool toggled);
    void confirmToggled(bool toggled);
    void transmitToggled(bool toggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    using Reaction = void (ArrowProcessWidget::*)(bool);
    using Relay = void (ArrowProcessWidget::*)(bool);

    QPushButton *addStep(const char *name, int minimumWidth, bool pointSize9, Reaction reaction,
                         Relay relay);
    void addArrow();
    void retranslate();
    void showTexts();
    void setPlainFunction();
    static void setChecked(QPushButton *button, bool checked, bool blockSignals);

    QPointer<SafetySensor> m_sensor;
    QButtonGroup *m_group = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_general = nullptr;
    QPushButton *m_function = nullptr;
    QPushButton *m_area = nullptr;
    QPushButton *m_detailed = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_transmit = nullptr;
    bool m_confirmLocked = false;
};

#endif // ARROWPROCESSWIDGET_H
