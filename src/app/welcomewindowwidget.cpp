/*
 * Starts a session: the user picks a template, opens a project or connects to a scanner, and the
 * page passes the choice on as a signal. The serial and Ethernet forms report back through
 * connectRequest; an accepted request hides the page, emits the matching signal and then stores
 * the link's kind. Template titles are held per language, so a language change only needs new menu
 * texts. Ports are listed at construction, when the program shows the page and on Rescan.
 */
#include "welcomewindowwidget.h"

#include "applicationresources.h"
#include "interfacelanguage.h"
#include "ui_welcomewindowwidget.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QShowEvent>
#include <QtDebug>

#include <utility>

namespace {

// Keep this in upper case: setProductName() upper-cases the product name before comparing, so a
// lower-case constant would match nothing.
const QString OemModel = QStringLiteral("TK9-R50P");

// The link's kind is kept for the user's next start; a failure goes to the
// log, as the welcome page is gone by then and the link works without it.
void storeConnectionType(const QString &type)
{
    UserSettings settings;
    SaveFailure failure;
    if (!settings.setValue(UserSettings::welcomeConnectionType(), type, &failure))
        qWarning().noquote() << failure.message(settings.path());
}

} // namespace

WelcomeWindowWidget::WelcomeWindowWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::WelcomeWindowWidget>()),
      m_listing(systemPortListing())
{
    initApplicationResources();
    ui->setupUi(this);
    ui->versionType->setEnabled(false);
    // Uses the system listing, as setPortListing() cannot have been called yet; the serial form it
    // fills exists only after setupUi().
    rescanPressed();

    connect(ui->newButton, &QPushButton::clicked, this, &WelcomeWindowWidget::newButtonClicked);
    connect(ui->openButton, &QPushButton::clicked, this, &WelcomeWindowWidget::openProject);
    connect(ui->connectButton, &QPushButton::clicked, this,
            &WelcomeWindowWidget::connectButtonClicked);
    connect(ui->quitButton, &QToolButton::clicked, this, &WelcomeWindowWidget::quitButtonClicked);
    connect(ui->serialWidget, &SerialConnectionWidget::connectRequest, this,
            &WelcomeWindowWidget::serialConnectRequest);
    // The form's own Rescan button lists the ports again.
    connect(ui->serialWidget, &SerialConnectionWidget::rescanRequest, this,
            &WelcomeWindowWidget::rescanPressed);
    connect(ui->ethernetWidget, &EthernetConnectionWidget::connectRequest, this,
            &WelcomeWindowWidget::ethernetConnectRequest);
    connect(ui->ethernetWidget, &EthernetConnectionWidget::ipAddressError, this,
            &WelcomeWindowWidget::ipAddressError);
    connect(ui->versionType, &VersionSelectionWidget::versionSelectionChanged, this,
            &WelcomeWindowWidget::versionTypeChanged);
}

WelcomeWindowWidget::~WelcomeWindowWidget() = default;

// Takes effect at the next rescan; the ports already shown stay until then.
void WelcomeWindowWidget::setPortListing(PortListing listing)
{
    m_listing = std::move(listing);
}

void WelcomeWindowWidget::setQuitConfirmation(std::function<bool()> confirmation)
{
    m_quitConfirmation = std::move(confirmation);
}

QStringList WelcomeWindowWidget::serialDevices() const
{
    return ui->serialWidget->devices();
}

EthernetConnectionWidget &WelcomeWindowWidget::ethernetForm() const
{
    return *ui->ethernetWidget;
}

int WelcomeWindowWidget::currentConnectionTab() const
{
    return ui->connectionTab->currentIndex();
}

void WelcomeWindowWidget::setProductName(const QString &productName)
{
    const bool oem = productName.toUpper() == OemModel;
    ui->logo->setPixmap(QPixmap(oem ? QStringLiteral(":/logos/korven_logo")
                                    : QStringLiteral(":/logos/vorell_logo")));
    ui->sensorIcon->setPixmap(
        QPixmap(oem ? QStringLiteral(":/sensors/tk9_r50p") : QStringLiteral(":/sensors/tlm_50p")));
}

// Builds the New button's menu in two passes: the first collects titles by language and adds
// actions without text, the second sets the texts for the current language once the title lists
// are complete.
void WelcomeWindowWidget::setTemplateModel(const QJsonArray &model)
{
    auto *menu = new QMenu(this);
    // Each template keeps its own title per language: a template without a
    // title in a language shows an empty entry there rather than another
    // template's title.
    m_templateTitles.clear();
    for (int i = 0; i < model.size(); ++i) {
        const QJsonObject object = model.at(i).toObject();
        const QJsonObject titles = object.value(QStringLiteral("title")).toObject();
        for (auto it = titles.begin(); it != titles.end(); ++it) {
            QStringList &list = m_templateTitles[it.key()];
            // Pads for earlier templates without a title in this language: with titles only for
            // templates 0 and 2, the list has one entry at i = 2, grows to two, and ends as title,
            // empty, title.
            while (list.size() < i)
                list.append(QString());
            list.append(it.value().toString());
        }
        QAction *action = menu->addAction(QString());
        // The object is captured by value, as the model may be gone when the action is triggered.
        connect(action, &QAction::triggered, this,
                [this, object] { emit templateFileOpened(object); });
    }
    for (QStringList &list : m_templateTitles) {
        while (list.size() < model.size())
            list.append(QString());
    }
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setText(titleAt(i));
    if (m_templateTitles.isEmpty()) {
        delete menu;
        return;
    }
    // Read before setMenu() replaces it. deleteLater() keeps the old menu alive until control
    // returns to the event loop, in case the call came from one of its own actions.
    QMenu *previous = ui->newButton->menu();
    ui->newButton->setMenu(menu);
    if (previous)
        previous->deleteLater();
}

void WelcomeWindowWidget::setVersionTypeModel(const QJsonObject &model)
{
    ui->versionType->setModel(model);
}

void WelcomeWindowWidget::setCurrentDevice(bool isSerial)
{
    // Tab 0 is serial and tab 1 Ethernet; connectButtonClicked() relies on the same order.
    ui->connectionTab->setCurrentIndex(isSerial ? 0 : 1);
}

void WelcomeWindowWidget::setProjectType(ProjectType type)
{
    m_projectType = type;
}

void WelcomeWindowWidget::rescanPressed()
{
    ui->serialWidget->setDevices(scannerPortEntries(m_listing ? m_listing() : SerialPortPairs()));
}

void WelcomeWindowWidget::setVersionType(VersionType type)
{
    ui->versionType->setVersionSelection(type);
}

void WelcomeWindowWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimized window; these
    // do not list the ports again.
    if (!event->spontaneous())
        rescanPressed();
}

void WelcomeWindowWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Must precede updateNewMenu(), which looks titles up by this code. retranslateUi() does not
    // reach the menu's texts, as they come from the model.
    m_languageCode = InterfaceLanguage::currentLanguageCode();
    updateNewMenu();
}

void WelcomeWindowWidget::updateNewMenu()
{
    QMenu *menu = ui->newButton->menu();
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setText(titleAt(i));
}

void WelcomeWindowWidget::quitButtonClicked()
{
    if (m_quitConfirmation && !m_quitConfirmation())
        return;
    close();
    // close() affects this window only; exit() ends the event loop even if others are open.
    QCoreApplication::exit(0);
}

void WelcomeWindowWidget::openButtonClicked()
{
    hide();
    emit openProject();
}

void WelcomeWindowWidget::connectButtonClicked()
{
    if (ui->connectionTab->currentIndex() == 0)
        ui->serialWidget->connectIfEnabled();
    else if (ui->connectionTab->currentIndex() == 1)
        ui->ethernetWidget->connectIfEnabled();
}

void WelcomeWindowWidget::serialConnectRequest(bool status, const QString &port, long baud)
{
    // A request with status false changes nothing, so the page stays open.
    if (!status)
        return;
    hide();
    ui->serialWidget->setConnected(false);
    emit connectToSerialSensor(port, baud);
    // Runs after directly connected receivers have returned, whatever came of the connection.
    storeConnectionType(QStringLiteral("Serial"));
}

void WelcomeWindowWidget::ethernetConnectRequest(bool status, const QString &address, ushort port)
{
    if (!status)
        return;
    hide();
    ui->ethernetWidget->setConnected(false);
    emit connectToEthernetSensor(address, port);
    storeConnectionType(QStringLiteral("Ethernet"));
}

QString WelcomeWindowWidget::titleAt(int index) const
{
    // Both lookups fall back to an empty value, so an unknown language or an index past the end
    // gives an empty text.
    return m_templateTitles.value(m_languageCode).value(index);
}
