/*
 * Drives the password dialog and the code that requests it through real modal loops, checking its
 * texts, digit filter, input checks, signals and ways of closing. A modal call blocks, so what the
 * user would do is queued or put on a timer beforehand and runs inside the dialog's loop. The
 * simpler tests use the dialog alone and watch its signals with spies. The later ones go through
 * PasswordRequests with scripted prompts, which record each showing and can close it from outside
 * or fail it. Results that the closing itself would change are sampled inside the loop, the rest
 * after the blocking call has returned.
 */
#include "inputhold.h"
#include "passworddialog.h"
#include "passwordrequests.h"
#include "prompts.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "support_logintypist.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Reaches the dialog's private widgets by their object names. findChild gives null for a name it
// does not find, so renaming a widget in the form makes the tests crash at its first use instead
// of failing a comparison. The pointers belong to the dialog and must not outlive it.
struct DialogParts
{
    explicit DialogParts(PasswordDialog &dialog)
        : password(dialog.findChild<QLineEdit *>("password")),
          retype(dialog.findChild<QLineEdit *>("retype")),
          warning(dialog.findChild<QLabel *>("warning")),
          explanation(dialog.findChild<QLabel *>("explanation")),
          labelPassword(dialog.findChild<QLabel *>("label_password")),
          buttons(dialog.findChild<QDialogButtonBox *>("buttonBox"))
    {}

    // The buttons are looked up by standard role, so the tests do not depend on their captions.
    QPushButton *ok() const { return buttons->button(QDialogButtonBox::Ok); }
    QPushButton *cancel() const { return buttons->button(QDialogButtonBox::Cancel); }

    QLineEdit *password;
    QLineEdit *retype;
    QLabel *warning;
    QLabel *explanation;
    QLabel *labelPassword;
    QDialogButtonBox *buttons;
};

// Runs the dialog modally and lets the action work inside its loop; the
// dialog's result.
int execWith(PasswordDialog &dialog, const std::function<void()> &action)
{
    // Queued before exec() so that it fires on a turn of the modal loop, when the dialog is
    // already open. The action is copied into the lambda, but what it captures by reference must
    // live until exec() returns, which the blocking call ensures for the caller's locals.
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        action();
        // An action that left the dialog open ends the loop itself.
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
    });
    return dialog.exec();
}

} // namespace

// Each name ending in _data fills the table for the test of the same name, which then runs once
// per row. Qt Test finds these slots by name, so a pair has to be renamed together.
class PasswordDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void modeTexts_data();
    void modeTexts();
    void digitFilter_data();
    void digitFilter();
    void programmaticTextIsNotFiltered();
    void checks_data();
    void checks();
    void successKeepsButtonsOffUntilNextRequest();
    void cancelPaths_data();
    void cancelPaths();
    void wrongPasswordWarningOnlyForThatRequest();
    void languageChangeRestoresFormTexts();
    void centredWithIntegerHalves_data();
    void centredWithIntegerHalves();
    void cancelInChangeModeIsIgnored();
    void closedByTheLinkIsNoCancel_data();
    void closedByTheLinkIsNoCancel();
    void typistFailsRatherThanHangs_data();
    void typistFailsRatherThanHangs();
    void typistWaitsForTheHoldToEnd();
};

void PasswordDialogTest::construction()
{
    PasswordDialog dialog;
    DialogParts parts(dialog);
    QCOMPARE(dialog.passwordMode(), PasswordDialog::LOGIN);
    // isHidden() is used here because the dialog has not been shown: isVisible() would be false
    // for every child, while isHidden() is true only for a child that was explicitly hidden.
    QVERIFY(parts.warning->isHidden());
    QCOMPARE(parts.password->maxLength(), 8);
    QCOMPARE(parts.retype->maxLength(), 8);
    QCOMPARE(parts.password->echoMode(), QLineEdit::Password);
    QCOMPARE(parts.retype->echoMode(), QLineEdit::Password);
    // A mask would make the line edit place and refuse characters by itself, and the cursor
    // positions expected in digitFilter would no longer hold.
    QVERIFY(parts.password->inputMask().isEmpty());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.parent());
}

void PasswordDialogTest::modeTexts_data()
{
    // The mode is kept as an int and cast in the test: 0 gives the log-in texts, 1 the change
    // texts. The wrong flag only matters for mode 0, which the last row pins down.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("retypeShown");
    QTest::addColumn<bool>("warningShown");
    QTest::newRow("login") << 0 << false << "Password"
                           << "Enter 8 digit password to log-in."
                           << "Password" << false << false;
    QTest::newRow("login after a wrong one") << 0 << true << "Password"
                                             << "Enter 8 digit password to log-in."
                                             << "Password" << false << true;
    QTest::newRow("change") << 1 << false << "Change Password"
                            << "Key-in the new password, and retype the password to confirm."
                            << "New password" << true << false;
    QTest::newRow("change ignores the wrong flag")
        << 1 << true << "Change Password"
        << "Key-in the new password, and retype the password to confirm."
        << "New password" << true << false;
}

void PasswordDialogTest::modeTexts()
{
    QFETCH(int, mode);
    QFETCH(bool, wrong);
    QFETCH(QString, title);
    QFETCH(QString, explanation);
    QFETCH(QString, label);
    QFETCH(bool, retypeShown);
    QFETCH(bool, warningShown);
    PasswordDialog dialog;
    DialogParts parts(dialog);
    dialog.setPasswordMode(static_cast<PasswordDialog::PasswordMode>(mode), wrong);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(parts.explanation->text(), explanation);
    QCOMPARE(parts.labelPassword->text(), label);
    // Compared through isHidden(), since this dialog is never shown and its children would all
    // count as not visible.
    QCOMPARE(!parts.retype->isHidden(), retypeShown);
    QCOMPARE(!parts.warning->isHidden(), warningShown);
    if (warningShown)
        QCOMPARE(parts.warning->text(), QStringLiteral("Password not correct!"));
}

void PasswordDialogTest::digitFilter_data()
{
    // A row reads as: the field holds "before" with the cursor at "cursor", "typed" is inserted
    // there, and the filter must leave "after" with the cursor at "cursorAfter".
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("letter at the end") << "123" << 3 << "a"
                                       << "123" << 3;
    QTest::newRow("letter in the middle") << "1234" << 2 << "x"
                                          << "1234" << 2;
    QTest::newRow("digit kept") << "12" << 2 << "3"
                                << "123" << 3;
    // The pasted text is exactly 8 characters long, so it fits the field's limit whole. With a
    // longer one the line edit would cut the end off before the filter could drop the letters.
    QTest::newRow("pasted mix") << "" << 0 << "1a2b-3 4"
                                << "1234" << 4;
    // The cursor has to move back by the characters dropped before it. Inserting "x2y3" at 1 in
    // "19" gives "1x2y39" with the cursor at 5; dropping x and y leaves "1239" and 5 - 2 = 3.
    QTest::newRow("pasted mix in the middle") << "19" << 1 << "x2y3"
                                              << "1239" << 3;
    QTest::newRow("only letters") << "" << 0 << "abc"
                                  << "" << 0;
    // Full-width digits are digits to Unicode, and QChar::isDigit() accepts them. The row holds
    // the filter to the plain 0 to 9.
    QTest::newRow("wide digits dropped") << "" << 0 << QString::fromUtf8("１2３") << "2" << 1;
}

void PasswordDialogTest::digitFilter()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    PasswordDialog dialog;
    // Change mode is the one that shows the retype field, so both fields can be tried in their
    // shown state.
    dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
    dialog.show();
    DialogParts parts(dialog);
    for (QLineEdit *edit : {parts.password, parts.retype}) {
        // setText() does not emit textEdited, so the starting text goes in without counting as a
        // user's edit.
        edit->setText(before);
        edit->setCursorPosition(cursor);
        // Typing and pasting both go through the user's edit path.
        edit->insert(typed);
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), cursorAfter);
    }
}

// The filter acts on the user's edits only. Text set by code stays as given, letters included.
void PasswordDialogTest::programmaticTextIsNotFiltered()
{
    PasswordDialog dialog;
    DialogParts parts(dialog);
    parts.password->setText("12ab");
    QCOMPARE(parts.password->text(), QStringLiteral("12ab"));
}

void PasswordDialogTest::checks_data()
{
    // An empty expected value carries meaning: an empty warning says that OK closes the dialog,
    // and an empty login or newPassword says that the matching signal is not sent.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("newPassword");
    QTest::newRow("login empty") << 0 << ""
                                 << ""
                                 << "Password is empty."
                                 << ""
                                 << "";
    QTest::newRow("login seven digits") << 0 << "1234567"
                                        << ""
                                        << "Password needs 8 characters."
                                        << ""
                                        << "";
    QTest::newRow("login eight digits") << 0 << "00000000"
                                        << ""
                                        << ""
                                        << "00000000"
                                        << "";
    // The rows with two faults fix the order of the checks. Here the fields also differ, yet the
    // empty input is what gets reported; in the next row "1234" differs from the confirmation too,
    // and its length is reported. The mismatch is only reached with both fields at 8 characters.
    QTest::newRow("change empty input first") << 1 << ""
                                              << "12345678"
                                              << "Password is empty."
                                              << ""
                                              << "";
    QTest::newRow("change short input") << 1 << "1234"
                                        << "12345678"
                                        << "Password needs 8 characters."
                                        << ""
                                        << "";
    QTest::newRow("change empty confirmation") << 1 << "12345678"
                                               << ""
                                               << "Password is empty."
                                               << ""
                                               << "";
    QTest::newRow("change short confirmation") << 1 << "12345678"
                                               << "123"
                                               << "Password needs 8 characters."
                                               << ""
                                               << "";
    QTest::newRow("change mismatch") << 1 << "12345678"
                                     << "87654321"
                                     << "Password and confirmation do not match."
                                     << ""
                                     << "";
    QTest::newRow("change confirmed") << 1 << "12345678"
                                      << "12345678"
                                      << ""
                                      << ""
                                      << "12345678";
    // A mode that is neither 0 nor 1 closes without a warning and sends neither signal, even for
    // an input of the right length.
    QTest::newRow("other mode sends nothing") << 7 << "12345678"
                                              << ""
                                              << ""
                                              << ""
                                              << "";
}

void PasswordDialogTest::checks()
{
    QFETCH(int, mode);
    QFETCH(QString, input);
    QFETCH(QString, confirmation);
    QFETCH(QString, warning);
    QFETCH(QString, login);
    QFETCH(QString, newPassword);
    PasswordDialog dialog;
    DialogParts parts(dialog);
    QSignalSpy logins(&dialog, &PasswordDialog::passwordSizeCorrected);
    QSignalSpy changes(&dialog, &PasswordDialog::newPasswordSizeCorrected);
    QSignalSpy cancels(&dialog, &PasswordDialog::operationCancelled);
    dialog.setPasswordMode(static_cast<PasswordDialog::PasswordMode>(mode), false);
    // Has to be sampled inside the loop: execWith closes a dialog left open, so afterwards it is
    // hidden in every row.
    bool shownAgain = false;
    execWith(dialog, [&] {
        QTest::keyClicks(parts.password, input);
        // The log-in rows have an empty confirmation, so nothing is typed into the retype field
        // while it is hidden.
        QTest::keyClicks(parts.retype, confirmation);
        parts.ok()->click();
        shownAgain = dialog.isVisible();
    });
    QCOMPARE(shownAgain, !warning.isEmpty());
    QCOMPARE(!parts.warning->isHidden(), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QCOMPARE(parts.warning->text(), warning);
        // After a refused input the user must be able to try again, whereas an accepted one leaves
        // the buttons off.
        QVERIFY(parts.buttons->isEnabled());
    }
    // The fields never keep what was typed.
    QVERIFY(parts.password->text().isEmpty());
    QVERIFY(parts.retype->text().isEmpty());
    // The number of signals is checked before the first one is read, because QCOMPARE returns from
    // the test on failure and so keeps at(0) from reading an empty list.
    QCOMPARE(logins.size(), login.isEmpty() ? 0 : 1);
    if (!login.isEmpty())
        QCOMPARE(logins.at(0).at(0).toString(), login);
    QCOMPARE(changes.size(), newPassword.isEmpty() ? 0 : 1);
    if (!newPassword.isEmpty())
        QCOMPARE(changes.at(0).at(0).toString(), newPassword);
    // In the rows with a warning, execWith ends the dialog through done(Rejected). The zero
    // therefore also says that being closed by code is not reported as the user's cancel.
    QCOMPARE(cancels.size(), 0);
}

// An accepted password leaves the buttons disabled after the dialog has closed, so it is the next
// showing that must enable them, whether it comes through exec() or show().
void PasswordDialogTest::successKeepsButtonsOffUntilNextRequest()
{
    PasswordDialog dialog;
    DialogParts parts(dialog);
    execWith(dialog, [&] {
        QTest::keyClicks(parts.password, "12345678");
        parts.ok()->click();
    });
    QVERIFY(!parts.buttons->isEnabled());
    bool enabledInRequest = false;
    execWith(dialog, [&] { enabledInRequest = parts.buttons->isEnabled(); });
    QVERIFY(enabledInRequest);
    // Turned off by hand because the request before has just enabled them; without this the check
    // after show() would pass whatever show() did.
    parts.buttons->setEnabled(false);
    dialog.show();
    QVERIFY(parts.buttons->isEnabled());
}

void PasswordDialogTest::cancelPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close button") << "close";
}

void PasswordDialogTest::cancelPaths()
{
    QFETCH(QString, path);
    PasswordDialog dialog;
    DialogParts parts(dialog);
    QSignalSpy cancels(&dialog, &PasswordDialog::operationCancelled);
    QSignalSpy logins(&dialog, &PasswordDialog::passwordSizeCorrected);
    bool closedByThePath = false;
    const int result = execWith(dialog, [&] {
        // A half-typed entry, so that the check at the end can tell that cancelling clears the
        // field.
        QTest::keyClicks(parts.password, "1234");
        if (path == "cancel")
            parts.cancel()->click();
        else if (path == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // Sampled before execWith's own fallback, which would also hide the dialog and return
        // Rejected, and so hide a path that closes nothing.
        closedByThePath = dialog.isHidden();
    });
    QVERIFY(closedByThePath);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(dialog.isHidden());
    // Exactly one: a path that passes through both closing and rejecting must not report the
    // cancel twice.
    QCOMPARE(cancels.size(), 1);
    QCOMPARE(logins.size(), 0);
    QVERIFY(parts.password->text().isEmpty());
}

// Uses one dialog for both requests, unlike modeTexts with its new dialog for each row, so it
// shows that the warning of an earlier request is taken away again.
void PasswordDialogTest::wrongPasswordWarningOnlyForThatRequest()
{
    PasswordDialog dialog;
    DialogParts parts(dialog);
    dialog.setPasswordMode(PasswordDialog::LOGIN, true);
    QVERIFY(!parts.warning->isHidden());
    QCOMPARE(parts.warning->text(), QStringLiteral("Password not correct!"));
    QCOMPARE(parts.warning->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    dialog.setPasswordMode(PasswordDialog::LOGIN, false);
    QVERIFY(parts.warning->isHidden());
}

void PasswordDialogTest::languageChangeRestoresFormTexts()
{
    PasswordDialog dialog;
    DialogParts parts(dialog);
    dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
    dialog.show();
    // sendEvent() delivers at once and does not take ownership, so an event on the stack is fine
    // and its effect can be checked on the next line.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    // These are the form's own texts, and this explanation matches neither mode's. A language
    // change replaces what the mode had set, and the texts of the mode return with the next call
    // of setPasswordMode.
    QCOMPARE(parts.explanation->text(), QStringLiteral("Enter 8 digit password."));
    QCOMPARE(parts.labelPassword->text(), QStringLiteral("Password"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
    dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
    QCOMPARE(parts.labelPassword->text(), QStringLiteral("New password"));
    dialog.hide();
}

void PasswordDialogTest::centredWithIntegerHalves_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("centre");
    // QRect edges: right = left + width - 1.
    QTest::newRow("even") << QRect(0, 0, 801, 601) << QPoint(400, 300);
    // The right edge is 10 + 800 - 1 = 809 and the bottom 20 + 600 - 1 = 619, so the sums are 819
    // and 639, and their halves 409.5 and 319.5 become 409 and 319.
    QTest::newRow("odd sums round toward zero") << QRect(10, 20, 800, 600) << QPoint(409, 319);
    // The edges are -101 and -1, so the sums are -401 and -101. Integer division gives -200 and
    // -50; rounding down would give -201 and -51 and move the dialog by a pixel.
    QTest::newRow("negative origin") << QRect(-300, -100, 200, 100) << QPoint(-200, -50);
}

void PasswordDialogTest::centredWithIntegerHalves()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, centre);
    // Both sides are odd, so the rectangle has a true middle pixel and its centre can be compared
    // exactly. The origin away from zero shows that the old position does not leak into the
    // result.
    const QRect dialog(5, 5, 267, 145);
    const QRect centred = PasswordRequests::centredOn(dialog, window);
    QCOMPARE(centred.size(), dialog.size());
    QCOMPARE(centred.center(), centre);
}

// The same signal is sent in both modes over the same connection, so only the dialog's mode can
// make the difference: cancelling a change of password does not give up a login.
void PasswordDialogTest::cancelInChangeModeIsIgnored()
{
    PasswordDialog dialog;
    QWidget window;
    SafetySensor sensor;
    PasswordRequests requests(&dialog, &sensor, &window);
    connect(&dialog, &PasswordDialog::operationCancelled, &requests,
            &PasswordRequests::cancelPassword);
    QSignalSpy cancelled(&requests, &PasswordRequests::loginCancelled);
    dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
    // Emitted directly, without a showing, to test the handling in the requests apart from the
    // dialog's ways of closing.
    emit dialog.operationCancelled();
    QCOMPARE(cancelled.size(), 0);
    dialog.setPasswordMode(PasswordDialog::LOGIN, false);
    emit dialog.operationCancelled();
    QCOMPARE(cancelled.size(), 1);
}

void PasswordDialogTest::closedByTheLinkIsNoCancel_data()
{
    // The two flags are independent: one adds a refused entry, and with it a second showing, while
    // the other chooses who closes the last showing.
    QTest::addColumn<bool>("shortEntryFirst");
    QTest::addColumn<bool>("byTheLink");
    QTest::newRow("closed by the link's end") << false << true;
    QTest::newRow("the user's Cancel") << false << false;
    QTest::newRow("shown again, then closed by the link's end") << true << true;
    QTest::newRow("shown again, then the user's Cancel") << true << false;
}

// The login dialog is asked through the prompts as a question about the
// link: the link's end closes it, also when it shows again for an input of
// the wrong form, and that is no user's Cancel (the login is not given up
// by the requests); the user's Cancel is. Neither sends a login to the
// scanner, which is connected and would take one.
void PasswordDialogTest::closedByTheLinkIsNoCancel()
{
    QFETCH(bool, shortEntryFirst);
    QFETCH(bool, byTheLink);
    ScriptedPrompts prompts;
    PasswordDialog dialog;
    // The number is how many showings the test answers itself: one, or two when the short entry
    // makes the dialog come back. It matches the number of recorded calls expected at the end.
    const DialogAnsweredByTheTest answeredHere(dialog, shortEntryFirst ? 2 : 1);
    DialogParts parts(dialog);
    QWidget window;
    SensorRig rig;
    QVERIFY(rig.connect());
    PasswordRequests requests(&dialog, &rig.sensor, &window);
    // As the window wires them.
    connect(&dialog, &PasswordDialog::passwordSizeCorrected, &requests,
            &PasswordRequests::loginSettingMode);
    connect(&dialog, &PasswordDialog::operationCancelled, &requests,
            &PasswordRequests::cancelPassword);
    QSignalSpy cancelled(&requests, &PasswordRequests::loginCancelled);
    QSignalSpy sent(&requests, &PasswordRequests::loginAttempted);

    int showing = 0;
    QTimer user;
    user.setInterval(10);
    // Plays the user from within the modal loop, as requireLoginPassword() blocks until the dialog
    // is finished. Ticks that find no visible dialog do nothing and are not counted.
    connect(&user, &QTimer::timeout, [&] {
        if (!dialog.isVisible())
            return;
        // With a short entry first, the first visible tick types "123" and presses OK, and the
        // next one goes on to the closing below. Without it the first visible tick closes straight
        // away. The counter comes first in the condition, so it advances in both cases.
        if (showing++ == 0 && shortEntryFirst) {
            QTest::keyClicks(parts.password, QStringLiteral("123"));
            parts.ok()->click();
            return;
        }
        // Stopped before closing, so that no later tick can act on the dialog again.
        user.stop();
        // The leading colons are needed: the local ScriptedPrompts object hides the function of
        // the same name. Should the link's end not close the dialog, the Cancel below ends the
        // loop, and the test fails on its counts rather than hanging.
        if (byTheLink)
            ::prompts().closeLinkQuestions();
        // Left open by the link's end: the user gives up.
        if (dialog.isVisible())
            parts.cancel()->click();
    });
    user.start();
    requests.requireLoginPassword();
    user.stop();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(cancelled.size(), byTheLink ? 0 : 1);
    QCOMPARE(sent.size(), 0);
    QVERIFY(rig.passMarker());
    QCOMPARE(rig.requests("SM"), QList<QByteArray>());
    // One call a showing, the last one closed by the link's end or not.
    QCOMPARE(prompts.calls.size(), shortEntryFirst ? 2 : 1);
    QCOMPARE(prompts.calls.constLast().kind, QStringLiteral("dialog"));
    // In the record, cancelled stands for a question closed by the link's end. The user's own
    // Cancel leaves it false.
    QCOMPARE(prompts.calls.constLast().cancelled, byTheLink);
}

void PasswordDialogTest::typistFailsRatherThanHangs_data()
{
    // The list holds one entry for each showing, and LeftOpen takes the place of an entry when the
    // typist shall type nothing. The numbers are the showings and the failures that the row must
    // produce.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("closedByTheLink");
    QTest::addColumn<int>("showings");
    QTest::addColumn<int>("failures");
    QTest::newRow("no entry") << QStringList() << false << 1 << 1;
    QTest::newRow("shown again beyond the entries") << QStringList{"123"} << false << 2 << 1;
    // "123" is too short, so the dialog comes back; "00000000" is then accepted. This is the one
    // row that ends in a login.
    QTest::newRow("an entry for each showing") << QStringList{"123", "00000000"} << false << 2 << 0;
    QTest::newRow("left open for the link's end")
        << QStringList{LoginTypist::LeftOpen} << true << 1 << 0;
    QTest::newRow("left open, and nothing closes it")
        << QStringList{LoginTypist::LeftOpen} << false << 1 << 1;
}

// The password dialog runs through the scripted prompts for a typist: a
// showing it has no entry for fails the test at once and closes as Cancel,
// rather than wait for ever in its modal loop; a showing it was told to
// leave open is let run until something else closes it, or fails the test
// and closes as Cancel once its bound has passed.
void PasswordDialogTest::typistFailsRatherThanHangs()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, closedByTheLink);
    QFETCH(int, showings);
    QFETCH(int, failures);
    ScriptedPrompts prompts;
    PasswordDialog dialog;
    QWidget window;
    SafetySensor sensor;
    PasswordRequests requests(&dialog, &sensor, &window);
    QSignalSpy logins(&dialog, &PasswordDialog::passwordSizeCorrected);
    LoginTypist typist(dialog);
    typist.answer(entries);
    if (closedByTheLink)
        typist.onShown = [](int) {
            // Queued rather than called directly, so that the closing comes on a later turn of the
            // loop, after the typist's callback has returned.
            QTimer::singleShot(0, [] { ::prompts().closeLinkQuestions(); });
        };
    // Nothing closes a showing left open: its bound alone ends it.
    const bool leftToNothing = entries.contains(LoginTypist::LeftOpen) && !closedByTheLink;
    // A short bound keeps this row quick. The same 50 ms appears in the failure text expected
    // below, so the two have to be changed together.
    if (leftToNothing)
        prompts.showingBoundMs = 50;
    // The count of failures is a running total, so it is compared with its value before the run.
    // It must rise for caught failures too.
    const int before = TestProgram::dialogFailures();
    TestProgram::DialogFailureCatcher caught;

    // Blocks in the dialog's modal loop; that it returns in every row is half of what is tested.
    requests.requireLoginPassword();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(caught.failures.size(), failures);
    QCOMPARE(TestProgram::dialogFailures(), before + failures);
    QCOMPARE(prompts.calls.size(), showings);
    // A showing that ran out its bound is a failure as well, but not an unscripted one, because
    // the typist had been told what to do with it.
    QCOMPARE(prompts.calls.constLast().unscripted, failures > 0 && !leftToNothing);
    // The message has to name the dialog by its title and texts, so that a failure can be traced
    // to what was on screen. Only its beginning is fixed.
    if (leftToNothing)
        QVERIFY2(caught.failures.constFirst().startsWith(QStringLiteral(
                     "The dialog \"Password\" (\"Enter 8 digit password to log-in.\", "
                     "\"Password\") stayed open for 50 ms")),
                 qPrintable(caught.failures.constFirst()));
    // A showing that was failed closes as the user's Cancel would, so it does not count as
    // cancelled by the link's end.
    QCOMPARE(prompts.calls.constLast().cancelled, closedByTheLink);
    QCOMPARE(logins.size(), failures == 0 && !closedByTheLink ? 1 : 0);
    QVERIFY(typist.isDone());
}

// Keys typed while the application holds its input from the dialog go
// nowhere: the typist waits for the hold to end, as the user does, then
// types the whole entry into the dialog.
void PasswordDialogTest::typistWaitsForTheHoldToEnd()
{
    ScriptedPrompts prompts;
    PasswordDialog dialog;
    DialogParts parts(dialog);
    QWidget window;
    SafetySensor sensor;
    PasswordRequests requests(&dialog, &sensor, &window);
    QSignalSpy logins(&dialog, &PasswordDialog::passwordSizeCorrected);
    // A box that begins under the open dialog, and ends once the typist has
    // had a few turns under it.
    QWidget box;
    int heldTurns = 0;
    QTimer watch;
    watch.setInterval(10);
    // Counts the 10 ms ticks on which the input is held and the field is still empty, and ends the
    // hold at the fifth. Once it has ended, the early return keeps the count as it is. Keys that
    // got through would fill the field and stop the counting.
    connect(&watch, &QTimer::timeout, [&] {
        if (!InputHold::isHeld())
            return;
        heldTurns += parts.password->text().isEmpty() ? 1 : 0;
        if (heldTurns >= 5)
            InputHold::release(&box);
    });
    LoginTypist typist(dialog, QStringLiteral("00000000"));
    // The hold begins once the dialog is shown and before the entry is typed, which is the moment
    // when keys would be lost. It is taken and released with the same widget.
    typist.onShown = [&](int) {
        box.show();
        InputHold::take(&box);
        watch.start();
    };

    requests.requireLoginPassword();
    watch.stop();

    QVERIFY(!InputHold::isHeld());
    QVERIFY(heldTurns >= 5);
    QCOMPARE(logins.size(), 1);
    // The full entry must arrive: digits typed during the hold would be missing here, and the
    // shorter input would have been refused.
    QCOMPARE(logins.at(0).at(0).toString(), QStringLiteral("00000000"));
    QVERIFY(typist.isDone());
}

ZW_TEST_MAIN(PasswordDialogTest)
#include "tst_passworddialog.moc"
