/*
 * Encodes a picture in the background and then serves the bytes. The constructor starts the task,
 * the watcher calls generateDone when it ends, and readData copies from png_ at offset_. Until
 * then size() is 0 and nothing can be read.
 */
#include "urlbasedreply.h"

#include <QBuffer>
#include <QtConcurrent>
#include <cstring>

UrlBasedReply::UrlBasedReply(QObject *renderer, const QNetworkRequest &request, const QImage &image)
    : QNetworkReply(renderer)
{
    setRequest(request);
    setOperation(QNetworkAccessManager::GetOperation);
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setUrl(request.url());
    // Connected before the future is set, so that a quick encoding's finish is not missed.
    connect(&watcher_, &QFutureWatcher<QByteArray>::finished, this, &UrlBasedReply::generateDone);
    watcher_.setFuture(QtConcurrent::run(&UrlBasedReply::encodeImageAsPng, image));
}

QByteArray UrlBasedReply::encodeImageAsPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A failure gives an empty array, which leaves the reply with size 0.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

void UrlBasedReply::generateDone()
{
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    offset_ = 0;
    png_ = watcher_.result();
    // The bytes and offset are in place before the signals, because a connected slot may read at
    // once.
    setFinished(true);
    emit readyRead();
    emit finished();
}

// Leaves the encoding running; generateDone still finishes the reply.
void UrlBasedReply::abort() {}

qint64 UrlBasedReply::pos() const
{
    return offset_;
}

qint64 UrlBasedReply::size() const
{
    return png_.size();
}

bool UrlBasedReply::seek(qint64 pos)
{
    if (pos < 0 || pos >= size())
        return false;
    offset_ = pos;
    return true;
}

qint64 UrlBasedReply::bytesAvailable() const
{
    return size() - offset_;
}

qint64 UrlBasedReply::readData(char *data, qint64 maxSize)
{
    // With 100 bytes and offset 90, a request for 64 copies 10, and the next one returns 0.
    const qint64 count = qMin(maxSize, size() - offset_);
    if (count <= 0)
        return 0;
    std::memcpy(data, png_.constData() + offset_, static_cast<size_t>(count));
    offset_ += count;
    return count;
}
