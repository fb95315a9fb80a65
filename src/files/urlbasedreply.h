#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QNetworkReply>

// A reply that serves one in-memory picture as PNG bytes. The encoding runs
// on the global thread pool; the reply is readable once it has finished.
class UrlBasedReply : public QNetworkReply
{
    Q_OBJECT

public:
    UrlBasedReply(QObject *renderer, const QNetworkRequest &request, const QImage &image);

    qint64 pos() const override;
    qint64 size() const override;
    bool seek(qint64 pos) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

    static QByteArray encodeImageAsPng(const QImage &image);

public slots:
    void generateDone();
    void abort() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    QFutureWatcher<QByteArray> watcher_;
    QByteArray png_;
    qint64 offset_ = 0;
};
