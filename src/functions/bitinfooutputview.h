#pragma once

#include "bitinfoview.h"

// The scanner's FSoE outputs (TxPDO, mapping object 0x6001). Their layout
// does not depend on the settings.
class BitInfoOutputView : public BitInfoView
{
    Q_OBJECT

public:
    explicit BitInfoOutputView(QWidget *parent = nullptr);

    int warningCount() const { return m_warningCount; }

public slots:
    void setWarningCount(int count);
    void updateOutputs();

private:
    int m_warningCount = 0;
};
