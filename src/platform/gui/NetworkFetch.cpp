/*
 * Downloads one URL through a QNetworkAccessManager that lives only for the call, running a local
 * event loop until the reply finishes.
 */
#include "platform/gui/NetworkFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

std::optional<QByteArray> FetchOverNetwork(const QUrl& url, int timeoutMs) {
    if (!url.isValid()) return std::nullopt;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // This ends a stalled transfer; the timer below also ends one that keeps receiving but lasts
    // longer than timeoutMs.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    // Aborting finishes the reply, which quits the loop.
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    limit.start(timeoutMs);
    // The window keeps handling events while the download lasts.
    if (!reply->isFinished()) wait.exec();
    std::optional<QByteArray> result;
    // An abort, a timeout or any other error leaves the result empty.
    if (reply->error() == QNetworkReply::NoError) result = reply->readAll();
    delete reply;
    return result;
}
