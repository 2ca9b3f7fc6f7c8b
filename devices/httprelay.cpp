/*
 * Switches a relay by HTTP: set fills in the URL template and starts a GET, and onFinished turns
 * the reply into one answered signal.
 */
#include "devices/httprelay.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpRelay::HttpRelay(const LightControllerSetup& setup) : m_setup(setup)
{
    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &HttpRelay::onFinished);
}

QUrl HttpRelay::url(const QString& urlTemplate, int channel, bool on)
{
    QString text = urlTemplate.trimmed();
    text.replace(QStringLiteral("{channel}"), QString::number(channel));
    text.replace(QStringLiteral("{state}"), on ? QStringLiteral("1") : QStringLiteral("0"));
    return QUrl(text, QUrl::StrictMode);
}

void HttpRelay::set(int channel, bool on)
{
    const QUrl target = url(m_setup.address, channel, on);
    if (!target.isValid() || (target.scheme() != u"http" && target.scheme() != u"https")) {
        // Emitted from inside set, so the caller has to be connected before calling it.
        emit answered(false, tr("not an http address: %1").arg(target.toString()));
        return;
    }
    QNetworkRequest request(target);
    request.setTransferTimeout(m_setup.timeoutMs);
    // A redirect is not followed; its 3xx status counts as a failure in onFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    m_network->get(request);
}

void HttpRelay::onFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    // 0 when no HTTP answer came at all; the network error's text is then reported.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The transfer timeout ends a request with this error. It is checked before the status, which
    // may already be 200 when the body stalls.
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        emit answered(false, tr("no answer within %1 ms").arg(m_setup.timeoutMs));
        return;
    }
    if (status < 200 || status > 299) {
        emit answered(false, status ? tr("HTTP %1").arg(status) : reply->errorString());
        return;
    }
    const QString body = QString::fromUtf8(reply->read(80)).simplified();
    emit answered(true, body.isEmpty() ? tr("HTTP %1").arg(status)
                                       : tr("HTTP %1 %2").arg(status).arg(body));
}
