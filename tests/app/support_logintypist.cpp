#include "support_logintypist.h"

#include "passworddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

LoginTypist::LoginTypist(PasswordDialog &dialog, QObject *parent)
    : QObject(parent), m_dialog(dialog)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &LoginTypist::typeNext);
}

LoginTypist::LoginTypist(PasswordDialog &dialog, const QString &password, QObject *parent)
    : LoginTypist(dialog, parent)
{
    answer({password});
}

void LoginTypist::answer(const QStringList &entries)
{
    m_entries = entries;
    m_warnings.clear();
    m_timer.start();
}

void LoginTypist::typeNext()
{
    if (m_entries.isEmpty()) {
        m_timer.stop();
        return;
    }
    if (!m_dialog.isVisible())
        return;
    // The hook may run events: the dialog is answered once only.
    m_timer.stop();
    if (onShown)
        onShown(m_warnings.size());
    const auto *warning = m_dialog.findChild<QLabel *>(QStringLiteral("warning"));
    m_warnings.append(warning && warning->isVisibleTo(&m_dialog));
    const QString entry = m_entries.takeFirst();
    if (!m_entries.isEmpty())
        m_timer.start();
    // Closed meanwhile: nothing is left to type into.
    if (!m_dialog.isVisible())
        return;
    auto *buttons = m_dialog.findChild<QDialogButtonBox *>();
    if (entry.isEmpty()) {
        buttons->button(QDialogButtonBox::Cancel)->click();
        return;
    }
    QTest::keyClicks(m_dialog.findChild<QLineEdit *>(QStringLiteral("password")), entry);
    // A new password is typed twice.
    auto *retype = m_dialog.findChild<QLineEdit *>(QStringLiteral("retype"));
    if (retype && retype->isVisibleTo(&m_dialog))
        QTest::keyClicks(retype, entry);
    buttons->button(QDialogButtonBox::Ok)->click();
}
