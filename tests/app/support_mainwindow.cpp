/*
 * Gives each main window test a known starting state and builds its windows from it. The profile
 * is written once for the class, while settings, desktop, ports and prompts are renewed for every
 * test. A window receives plain pointers to the fixture's fakes, so it must not be used after they
 * are gone.
 */
#include "support_mainwindow.h"

#include "support_configfiles.h"

#include "applicationidentity.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QtTest>

namespace MainWindowSupport {

QByteArray twoVersionProfile()
{
    // The name serves as both title and model name, so the model loaded tells which version was
    // chosen: value 0 gives "first", the default, and value 1 gives "second".
    const auto version = [](int value, const QString &name) {
        return QJsonObject{{"value", value},
                           {"title", QJsonObject{{"en", name}}},
                           {"model", QJsonArray{QJsonObject{{"name", name}}}}};
    };
    const QJsonObject profile{
        {"product", "QXR-50EC"},
        {"order", 1},
        {"title", "two versions"},
        {"version", "1.0.0"},
        {"min_revision", 244},
        {"supported", true},
        {"information", QJsonArray{QJsonObject{{"name", "product_name"}, {"value", "QXR-50EC"}},
                                   QJsonObject{{"name", "error_dist_threshold"}, {"value", 777}},
                                   QJsonObject{{"name", "error_dist_limit"}, {"value", "0x1F"}}}},
        {"region_parameters", QJsonObject{{"params", QJsonArray()}}},
        {"settings",
         QJsonObject{{"widget_type", "combobox"},
                     {"default_version", 0},
                     {"versions", QJsonArray{version(0, "first"), version(1, "second")}}}}};
    return QJsonDocument(profile).toJson();
}

} // namespace MainWindowSupport

void MainWindowFixture::setUpClass()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    // QVERIFY returns from this function on failure, so no profile is written without a valid
    // folder.
    QVERIFY(m_plugins.isValid());
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"),
                    MainWindowSupport::twoVersionProfile());
}

void MainWindowFixture::tearDownClass()
{
    // The shared window still points to the fixture's desktop and watcher, so it goes while they
    // exist.
    m_rowWindow.drop();
}

void MainWindowFixture::setUpTest()
{
    // A window left by another function goes before the settings file is removed, so nothing it
    // saves while closing can reach the next test.
    m_rowWindow.dropUnlessSameFunction();
    QFile::remove(settingsFilePath());
    m_pluginsFolder = m_plugins.path();
    // Assigned in place: the object keeps its address, so a window kept for further rows still
    // points to a valid desktop.
    m_desktop = FakeDesktopIntegration();
    m_ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("KTR Series scanner")}};
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void MainWindowFixture::tearDownTest()
{
    m_prompts.reset();
}

MainWindowEnvironment MainWindowFixture::environment()
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = m_pluginsFolder;
    environment.desktop = &m_desktop;
    environment.deviceWatcher = &m_watcher;
    // The list is read at each call, so a test can change m_ports after the window is built.
    // setUpTest does not reset the counter.
    environment.portListing = [this] {
        ++m_portListings;
        return m_ports;
    };
    environment.prompts = m_prompts.get();
    environment.systemLocale = QStringLiteral("C");
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

std::unique_ptr<MainWindow> MainWindowFixture::makeWindow(SplashScreen *splash)
{
    return std::make_unique<MainWindow>(nullptr, splash, environment());
}

MainWindow &MainWindowFixture::rowWindow()
{
    return m_rowWindow.window(environment());
}
