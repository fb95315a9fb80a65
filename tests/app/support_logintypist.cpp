#include "support_logintypist.h"

#include "inputhold.h"
#include "passworddialog.h"
#include "testprogram.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Notes whether a key press reached the widget it watches, past the
// application's own filters.
class KeyArrival : public QObject
{
public:
    bool arrived = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            arrived = true;
        return false;
    }
};

// What the field holds once entry was typed into it: the digits it keeps,
// no more than it takes.
QString keptOf(const QString &entry, const QLineEdit &field)
{
    QString digits;
    for (const QChar c : entry) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits.left(field.maxLength());
}

} // namespace

const QString LoginTypist::LeftOpen = QStringLiteral("<left open>");

LoginTypist::LoginTypist(PasswordDialog &dialog, QObject *parent)
    : QObject(parent), DialogAnswerer(dialog), m_dialog(dialog)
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
    m_read = false;
    m_timer.start();
}

bool LoginTypist::takesInput() const
{
    if (!InputHold::isHeld())
        return true;
    // A harmless key: whether it reaches the field tells whether the hold
    // admits the dialog.
    auto *field = m_dialog.findChild<QLineEdit *>(QStringLiteral("password"));
    KeyArrival arrival;
    field->installEventFilter(&arrival);
    QTest::keyClick(field, Qt::Key_End);
    field->removeEventFilter(&arrival);
    return arrival.arrived;
}

void LoginTypist::fail(const QString &why)
{
    m_timer.stop();
    m_entries.clear();
    m_read = false;
    TestProgram::failDialog(QStringLiteral("Password dialog: ") + why, __FILE__, __LINE__);
    // As the user's Cancel: the dialog's modal loop returns.
    if (m_dialog.isVisible())
        static_cast<QDialog &>(m_dialog).reject();
}

QString LoginTypist::takeEntry()
{
    m_read = false;
    const QString entry = m_entries.takeFirst();
    if (m_entries.isEmpty())
        m_timer.stop();
    return entry;
}

void LoginTypist::typeNext()
{
    if (m_entries.isEmpty()) {
        m_timer.stop();
        return;
    }
    if (!m_read) {
        if (!m_dialog.isVisible())
            return;
        m_read = true;
        // The hook may run events: the dialog is answered once only.
        m_timer.stop();
        if (onShown)
            onShown(m_warnings.size());
        const auto *warning = m_dialog.findChild<QLabel *>(QStringLiteral("warning"));
        m_warnings.append(warning && warning->isVisibleTo(&m_dialog));
        m_waiting.start();
        // The hook may have left the typist no entry.
        if (m_entries.isEmpty()) {
            m_read = false;
            return;
        }
        m_timer.start();
    }
    // Closed meanwhile, or left to something else: the showing is over for
    // the typist.
    if (!m_dialog.isVisible() || m_entries.constFirst() == LeftOpen) {
        takeEntry();
        return;
    }
    if (!takesInput()) {
        // The user waits for the box over the dialog to go.
        if (m_waiting.elapsed() > TestProgram::ExchangeBoundMs)
            fail(QStringLiteral("it took no input for %1 ms").arg(TestProgram::ExchangeBoundMs));
        return;
    }

    const QString entry = takeEntry();
    auto *buttons = m_dialog.findChild<QDialogButtonBox *>();
    if (entry.isEmpty()) {
        buttons->button(QDialogButtonBox::Cancel)->click();
        return;
    }
    QList<QLineEdit *> fields{m_dialog.findChild<QLineEdit *>(QStringLiteral("password"))};
    // A new password is typed twice.
    auto *retype = m_dialog.findChild<QLineEdit *>(QStringLiteral("retype"));
    if (retype && retype->isVisibleTo(&m_dialog))
        fields.append(retype);
    for (QLineEdit *field : qAsConst(fields)) {
        QTest::keyClicks(field, entry);
        if (field->text() != keptOf(entry, *field)) {
            fail(QStringLiteral("what was typed did not reach the field \"%1\"")
                     .arg(field->objectName()));
            return;
        }
    }
    buttons->button(QDialogButtonBox::Ok)->click();
}
