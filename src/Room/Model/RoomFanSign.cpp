#include "Room/Model/RoomFanSign.h"

#include "Common/Model/CommonFunc.h"
#include "Room/Model/LiveTool.h"

namespace rovane {
namespace {

/// The code of a refusal that means the fan has signed in here today already.
constexpr int kSignedToday = 1;

bool signedToday(const Json& refusal) {
    return refusal["code"].safeInt() == kSignedToday;
}

}  // namespace

void RoomFanSign::loadStatus(const QString& roomId, Owner owner, std::function<void(bool)> known) {
    LiveTool::loadFanSignStatus(roomId, {
                                            .owner = owner,
                                            .success = [known](const Json&) { known(false); },
                                            .error =
                                                [known](const Json& reply) {
                                                    if (signedToday(reply))
                                                        known(true);
                                                },
                                        });
}

void RoomFanSign::sign(const QString& roomId, Owner owner, std::function<void(qint64)> signedNow,
                       Action signedEarlier) {
    LiveTool::fanSign(
        roomId,
        {
            .owner = owner,
            .success = [signedNow](const Json& reply) { signedNow(reply["data"]["coin"].safeInteger()); },
            .error =
                [signedEarlier](const Json& reply) {
                    if (!signedToday(reply))
                        return CommonFunc::showAlert(reply["message"].safeString());
                    signedEarlier();
                },
        });
}

QString RoomFanSign::signedInDetail(qint64 coins) {
    return QString("%1洛凡币已发送").arg(coins);
}

}  // namespace rovane
