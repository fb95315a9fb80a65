/*
 * Sets up the state one transmission test works on: a new settings file, scripted prompts, a
 * source configuration and a rig whose emulated scanner holds it. start or startWithPty has to
 * succeed first, because shownWindow takes the prompts and reachTransmitStep the rig they create;
 * stop releases these. The note of which window has been read outlives stop, so later rows on that
 * window skip the read.
 */
#include "support_transmitscene.h"

#include "encoderinputsetting.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"

#include <QFile>
#include <QSettings>
#include <QTest>

bool TransmitScene::start()
{
    rowWindow.dropUnlessSameFunction();
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    prompts = std::make_unique<ScriptedPrompts>();
    source = std::make_unique<SourceConfiguration>();
    source->settings()->encoderInputSetting()->setEnabled(false);
    rig = std::make_unique<SensorRig>();
    return loadScanner(*rig, *source);
}

bool TransmitScene::startWithPty()
{
    if (!start())
        return false;
    if (!rig->emulator.openPty()) {
        qWarning().noquote() << "No pty:" << rig->emulator.errorString();
        return false;
    }
    ptyPath = rig->emulator.ptyPath();
    return true;
}

void TransmitScene::stop()
{
    rowWindow.dropUnlessSameFunction();
    prompts.reset();
    rig.reset();
    source.reset();
}

MainWindow &TransmitScene::window(const QString &pluginsFolder)
{
    return emulatorRowWindow(rowWindow, pluginsFolder, &desktop, &watcher);
}

std::unique_ptr<MainWindow> TransmitScene::shownWindow(const QString &pluginsFolder,
                                                       PortListing ports)
{
    auto shown = makeEmulatorWindow(emulatorWindowEnvironment(pluginsFolder, &desktop, &watcher,
                                                              prompts.get(), std::move(ports)));
    shown->show();
    return shown;
}

void TransmitScene::reachTransmitStep(MainWindow &window)
{
    ::reachTransmitStep(window, rig->emulator.serverPort(), *prompts, m_readInto != &window);
    // Recorded only after success, so a failed walk makes the next call read again. The QPointer
    // turns null when its window is destroyed, so a new window at the same address is read too.
    if (!QTest::currentTestFailed())
        m_readInto = &window;
}
