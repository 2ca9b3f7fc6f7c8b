#pragma once

#include <QUrl>

#include "devices/lightcontroller.h"

class QNetworkAccessManager;
class QNetworkReply;

// A network relay switched by an HTTP GET of a URL template in which {channel} and {state}
// (1 on, 0 off) are replaced. Confirmed by a 2xx answer within the timeout.
class HttpRelay : public LightController
{
    Q_OBJECT
public:
    explicit HttpRelay(const LightControllerSetup& setup);

    void set(int channel, bool on) override;

    // The template with both words replaced by numbers only, so the request goes to the host
    // and path the template names whatever the values.
    static QUrl url(const QString& urlTemplate, int channel, bool on);

private:
    void onFinished(QNetworkReply* reply);

    LightControllerSetup m_setup;
    QNetworkAccessManager* m_network = nullptr;
};
