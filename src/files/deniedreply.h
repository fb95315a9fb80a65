#pragma once

#include <QNetworkReply>

// The answer to every request the report renderer does not serve: no
// connection is made, the reply fails at once with "access denied".
class DeniedReply : public QNetworkReply
{
    Q_OBJECT

public:
    DeniedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                QObject *parent);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void fail();
};
