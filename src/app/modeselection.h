#ifndef MODESELECTION_H
#define MODESELECTION_H

#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class ModeSelection;
}

// The three exclusive buttons with which the user chooses among the
// configuration, monitoring and report modes. Once one is checked exactly
// one stays checked; the report button starts disabled.
class ModeSelection : public QWidget
{
    Q_OBJECT

public:
    enum SelectMode : int {
        EDITION = 0,
        MONITORING = 1,
        REPORT = 2,
    };
    Q_ENUM(SelectMode)

    explicit ModeSelection(QWidget *parent = nullptr);
    ~ModeSelection() override;

    bool isConfigurationChecked() const;
    bool isMonitorChecked() const;
    bool isReportChecked() const;
    bool isConfigurationEnabled() const;
    bool isMonitorEnabled() const;
    bool isReportEnabled() const;

    // A silent change blocks the button's signals, so neither its toggled
    // signal nor the selector's relay is emitted.
    void setConfigurationChecked(bool checked, bool silent);
    void setMonitorChecked(bool checked, bool silent);
    void setReportChecked(bool checked, bool silent);

signals:
    void editionToggled(bool toggled);
    void monitorToggled(bool toggled);
    void reportToggled(bool toggled);

public slots:
    void setConfigurationEnabled(bool enabled);
    void setMonitorEnabled(bool enabled);
    void setReportEnabled(bool enabled);
    // No button checked, as at the start; no signal.
    void clearChecked();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ModeSelection> ui;
    QButtonGroup *m_group = nullptr;
};

#endif // MODESELECTION_H
