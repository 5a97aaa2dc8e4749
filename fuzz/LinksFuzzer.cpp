// Links that open the client and the jump codes behind banners and notices.

#include "Common/Model/Links.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rovane;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)JumpCode::parse(text);
    (void)roomIdOfLink(QUrl(text), QUrl("https://www.example.com"));
    (void)roomIdOfLink(QUrl(text, QUrl::StrictMode), QUrl(text.section(' ', 0, 0)));
    return 0;
}
