#include "support_logintypist.h"

#include "passworddialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

LoginTypist::LoginTypist(PasswordDialog &dialog, const QString &password)
    : m_dialog(dialog), m_password(password)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &LoginTypist::typeWhenShown);
    m_poll.start();
}

void LoginTypist::typeWhenShown()
{
    if (!m_dialog.isVisible())
        return;
    m_poll.stop();
    QTest::keyClicks(m_dialog.findChild<QLineEdit *>(QStringLiteral("password")), m_password);
    m_dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}
