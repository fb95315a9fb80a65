/*
 * Sorts requests three ways: a picture from the table, a qrc resource through the base class, or a
 * denied reply.
 */
#include "urlbasedrenderer.h"

#include "deniedreply.h"
#include "urlbasedreply.h"

UrlBasedRenderer::UrlBasedRenderer(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply *UrlBasedRenderer::createRequest(Operation op, const QNetworkRequest &request,
                                               QIODevice *outgoingData)
{
    if (op == GetOperation) {
        // The whole address must equal the table's key. The table is asked first, so its picture
        // wins over a resource.
        const auto image = images_.constFind(request.url().toString(QUrl::None));
        if (image != images_.constEnd())
            return new UrlBasedReply(this, request, image.value());
        if (request.url().scheme() == QLatin1String("qrc"))
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }
    return new DeniedReply(op, request, this);
}
