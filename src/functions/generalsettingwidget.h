#ifndef GENERALSETTINGWIDGET_H
#define GENERALSETTINGWIDGET_H

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The General page: product identity, user name, date and FSoE slave
// address of a configuration. Typed texts keep only letters A-Z, a-z and
// digits; an empty text reads as the initial name, which the fields show in
// the window's language as the other pages do. A change flag follows every
// text and address change, whoever makes it.
class GeneralSettingWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ProductIdLength = 64;
    static constexpr int UserNameLength = 50;

    explicit GeneralSettingWidget(QWidget *parent = nullptr);

    QString productId() const;
    void setProductId(const QString &text);
    QString userName() const;
    void setUserName(const QString &text);
    int slaveAddress() const;
    void setSlaveAddress(int value);

    bool isChanged() const { return m_changed; }
    void setChangeState(bool changed) { m_changed = changed; }

public slots:
    void setDate(const QString &text);
    void productIdTextEdited(const QString &text);
    void productIdEditFinished();
    void userNameTextEdited(const QString &text);
    void userNameEditFinished();
    // The Ethernet group is not edited here: any version type hides it.
    void setVersionType(int type);
    void fsoeSpinBoxChanged(int value);

signals:
    void actualProductIdChanged(const QString &text);
    void actualUserNameChanged(const QString &text);
    void fsoeAddressChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void refreshHexText();
    void markChanged() { m_changed = true; }
    // The filtered text is shown and returned; the cursor stays behind the
    // kept characters that stood before it.
    static QString filterTyped(QLineEdit *field, const QString &text);
    QString finishedText(QLineEdit *field);
    // The name a field holds as it is stored: the initial name for an empty
    // field or one that shows the initial name.
    QString storedName(const QLineEdit *field) const;
    void showInitialNames();

    bool m_changed = false;
    QString m_shownInitialName;
    QGroupBox *m_productGroup = nullptr;
    QLabel *m_productIdLabel = nullptr;
    QLineEdit *m_productId = nullptr;
    QLabel *m_productIdLimit = nullptr;
    QLabel *m_userNameLabel = nullptr;
    QLineEdit *m_userName = nullptr;
    QLabel *m_userNameLimit = nullptr;
    QLabel *m_dateTitle = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_fsoeLabel = nullptr;
    QSpinBox *m_fsoe = nullptr;
    QLabel *m_fsoeExplanation = nullptr;
    QLabel *m_fsoeHex = nullptr;
    QGroupBox *m_addressGroup = nullptr;
    QLabel *m_ipLabel = nullptr;
    QLineEdit *m_ipAddress = nullptr;
    QLabel *m_maskLabel = nullptr;
    QLineEdit *m_subnetMask = nullptr;
    QLabel *m_gatewayLabel = nullptr;
    QLineEdit *m_gateway = nullptr;
};

#endif // GENERALSETTINGWIDGET_H
