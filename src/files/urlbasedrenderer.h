#pragma once

#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>

// The report page's only way out: it serves the pictures of its image table
// and the compiled-in resources, and refuses every other request (files,
// the network, anything) without opening a connection.
class UrlBasedRenderer : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit UrlBasedRenderer(QObject *parent = nullptr);

    void setImages(const QHash<QString, QImage> &images) { images_ = images; }
    QHash<QString, QImage> images() const { return images_; }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QHash<QString, QImage> images_;
};
