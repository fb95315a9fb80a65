#include "pdfgenerator.h"

#include "pdffilewriter.h"
#include "urlbasedrenderer.h"

#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>

PDFGenerator::PDFGenerator(QWidget *parent)
    : QWebView(parent), printer_(QPrinter::ScreenResolution), renderer_(new UrlBasedRenderer(this))
{
    // Keep no decoded resources between pages: every picture is asked for anew.
    QWebSettings::globalSettings()->setObjectCacheCapacities(0, 0, 0);

    QWebSettings *pageSettings = settings();
    pageSettings->setAttribute(QWebSettings::JavascriptEnabled, false);
    pageSettings->setAttribute(QWebSettings::JavaEnabled, false);
    pageSettings->setAttribute(QWebSettings::PluginsEnabled, false);
    pageSettings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    pageSettings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    pageSettings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    pageSettings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    pageSettings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    pageSettings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    pageSettings->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
    pageSettings->setAttribute(QWebSettings::HyperlinkAuditingEnabled, false);
    pageSettings->setAttribute(QWebSettings::PrintElementBackgrounds, true);
    pageSettings->setAttribute(QWebSettings::AutoLoadImages, true);

    // The printer name is cosmetic and left out: naming an installed printer
    // would switch the output away from PDF.
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setFontEmbeddingEnabled(true);
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setFullPage(true);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setCopyCount(1);

    page()->setNetworkAccessManager(renderer_);
    connect(this, &QWebView::loadFinished, this, &PDFGenerator::onLoadFinished);
}

void PDFGenerator::setImages(const QHash<QString, QImage> &images)
{
    renderer_->setImages(images);
}

void PDFGenerator::setFilename(const QString &filename)
{
    if (filename == filename_)
        return;
    filename_ = filename;
    printer_.setOutputFileName(filename);
    emit filenameChanged(filename);
}

void PDFGenerator::onLoadFinished()
{
    loaded_ = true;
    loop_.quit();
}

bool PDFGenerator::generate(const QString &html)
{
    errorString_.clear();
    saveFailure_ = SaveFailure();
    if (filename_.isEmpty()) {
        errorString_ = tr("No file name given.");
        return false;
    }
    if (!waitForLoad(html))
        return false;
    return printTo(filename_);
}

bool PDFGenerator::waitForLoad(const QString &html)
{
    QWebSettings::clearMemoryCaches();
    // setHtml may report the end of the load before it returns: clear the
    // flag first and wait only while it is still clear afterwards.
    loaded_ = false;
    page()->mainFrame()->setHtml(html, QUrl());
    if (!loaded_) {
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop_, &QEventLoop::quit);
        timeout.start(loadTimeout_);
        loop_.exec();
    }
    const bool finished = loaded_;
    // Whatever the page would load next (a refresh, a redirect) is not part
    // of the report; stopping a stalled load ends it here too.
    triggerPageAction(QWebPage::Stop);
    if (!finished) {
        errorString_ = tr("The report page did not finish loading.");
        return false;
    }
    return true;
}

bool PDFGenerator::printTo(const QString &target)
{
    return PdfFileWriter::write(
        printer_, target, [this](QPrinter &printer) { page()->mainFrame()->print(&printer); },
        &errorString_, &saveFailure_);
}
