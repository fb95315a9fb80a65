/*
 * Fills the default environment from the running application, so a QCoreApplication must exist
 * before one is built; the three pointers stay null.
 */
#include "mainwindowenvironment.h"

#include "sensorprofilemodel.h"

#include <QCoreApplication>
#include <QLocale>

MainWindowEnvironment::MainWindowEnvironment()
    : pluginsFolder(SensorProfileModel::applicationFolder()), portListing(systemPortListing()),
      systemLocale(QLocale::system().name()), arguments(QCoreApplication::arguments()),
      applicationFolder(QCoreApplication::applicationDirPath())
{}
