#include "sandbox/Sandbox.h"

#include "sandbox/ChatServer.h"
#include "sandbox/LagSink.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {

Sandbox::~Sandbox() {
    // Running streams may still use the parts.
    server.stop();
}

bool Sandbox::start(int port) {
    if (!server.bind(port))
        return false;
    world.baseUrl = server.baseUrl();
    clientSettings["apiBaseUrl"] = world.baseUrl;
    clientSettings["baseUrl"] = world.baseUrl;
    clientSettings["avatarBaseUrl"] = world.baseUrl + "/avatars";
    clientSettings["partnerListUrl"] = world.baseUrl;

    part<LagSink>();
    part<ChatServer>();
    addAccountRoutes(*this);
    addApplicationRoutes(*this);
    addAnchorRoutes(*this);
    addFollowRoutes(*this);
    addGiftRoutes(*this);
    addHomeRoutes(*this);
    addLaunchRoutes(*this);
    addLetterRoutes(*this);
    addMineRoutes(*this);
    addNewsRoutes(*this);
    addPageRoutes(*this);
    addPartnerRoutes(*this);
    addPayRoutes(*this);
    addPictureRoutes(*this);
    addRewardRoutes(*this);
    addQuizRoutes(*this);
    addRoomRoutes(*this);
    addSearchRoutes(*this);
    addStreamRoutes(*this);
    server.start();
    return true;
}

}  // namespace sandbox
