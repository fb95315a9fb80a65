#pragma once

#include "savefailure.h"

#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QPrinter>
#include <QWebView>

class UrlBasedRenderer;

// Prints one HTML page to an A4 PDF file. The view is never shown; it runs no
// script or plugin, and its page reaches nothing but the compiled-in
// resources and the pictures given with setImages. The PDF is written to a
// temporary file next to the target and moves over the target only when it
// is complete, so a failed run leaves an existing file as it was.
class PDFGenerator : public QWebView
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)

public:
    static constexpr int DefaultLoadTimeout = 30000;

    explicit PDFGenerator(QWidget *parent = nullptr);

    QString filename() const { return filename_; }
    void setImages(const QHash<QString, QImage> &images);

    // Longest wait for the page and its pictures, in milliseconds.
    void setLoadTimeout(int milliseconds) { loadTimeout_ = milliseconds; }
    int loadTimeout() const { return loadTimeout_; }

    QString errorString() const { return errorString_; }
    // Why the last PDF could not be saved; no failure after one that was,
    // or when the page failed before anything was written.
    SaveFailure saveFailure() const { return saveFailure_; }

signals:
    void filenameChanged(QString filename);

public slots:
    void setFilename(const QString &filename);
    // True only when the PDF was written completely to the file name.
    bool generate(const QString &html);

private:
    void onLoadFinished();
    bool waitForLoad(const QString &html);
    bool printTo(const QString &target);

    QPrinter printer_;
    UrlBasedRenderer *renderer_;
    QString filename_;
    QEventLoop loop_;
    bool loaded_ = false;
    int loadTimeout_ = DefaultLoadTimeout;
    QString errorString_;
    SaveFailure saveFailure_;
};
