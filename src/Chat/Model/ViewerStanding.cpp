#include "Chat/Model/ViewerStanding.h"

#include "Chat/Model/RVChatMessage.h"
#include "Common/Model/CommonFunc.h"

namespace rovane {
namespace {

constexpr qint64 kAllMascots = 0x7fff;

}  // namespace

bool ViewerStanding::isManager() const {
    return fansPermission >= kManagerPermission;
}

void ViewerStanding::readSignInAnswer(const Json& answer) {
    const Json first = answer["data"].at(0);
    if (!first["permission"].isNull())
        fansPermission = first["permission"].safeInteger();
    if (first.safeDict().contains("emot"))
        mascots = CommonFunc::getGirlCodeByEmot(first["emot"].safeString());
    if (!first["nickname"].isNull())
        nickname = first["nickname"].safeString();
    if (fansPermission == kAnchorPermission)
        mascots = kAllMascots;
}

void ViewerStanding::readFansLevel(const Json& command) {
    if (const Json level = command["level"]; !level.isNull())
        fansLevel = level.safeString();
}

}  // namespace rovane
