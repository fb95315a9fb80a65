#include "deniedreply.h"

#include <QTimer>

DeniedReply::DeniedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                         QObject *parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(ContentAccessDenied, QStringLiteral("Access to %1 is not allowed")
                                          .arg(request.url().toString(QUrl::RemoveUserInfo)));
    // The requester connects after createRequest returns: fail on the next turn.
    QTimer::singleShot(0, this, &DeniedReply::fail);
}

void DeniedReply::abort() {}

qint64 DeniedReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable();
}

qint64 DeniedReply::readData(char *, qint64)
{
    return -1;
}

void DeniedReply::fail()
{
    setFinished(true);
    emit errorOccurred(ContentAccessDenied);
    emit finished();
}
