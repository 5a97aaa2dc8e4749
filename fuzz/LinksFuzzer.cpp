// Links that open the client, the jump codes behind banners and notices, and the rooms that pushes name.

#include "Common/Model/Links.h"
#include "FuzzScope.h"
#include "Message/Model/RVPushManager.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rovane;
    fuzz::FuzzScope<>::shared();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)JumpCode::parse(text);
    (void)roomIdOfLink(QUrl(text), QUrl("https://www.example.com"));
    (void)roomIdOfLink(QUrl(text, QUrl::StrictMode), QUrl(text.section(' ', 0, 0)));
    // A push carries its room in a payload of JSON text.
    RVPushManager::recieveAPNSMsg(Json(QJsonObject{{"payload", text}}));
    return 0;
}
