#pragma once

#include "bitinfoview.h"

// The scanner's FSoE inputs (RxPDO, mapping object 0x7001). Entries whose
// function the settings leave unused read "Not Used".
class BitInfoInputView : public BitInfoView
{
    Q_OBJECT

public:
    explicit BitInfoInputView(QWidget *parent = nullptr);

public slots:
    void updateInputs();
};
