#pragma once

#include "Platform/Device.h"
#include "Room/Model/RVRoomInfo.h"

namespace rovane {

/// What the whole client shares and neither the signed-in session (`RVSession`) nor the settings
/// (`RVSettings`) own: the room that is open, the store's review and the network.
class RVGlobalObject : public QObject, public Service<RVGlobalObject> {
public:
    RVGlobalObject();

    /// The room that is being entered or watched.
    std::optional<RVRoomConfig> roomConfig;
    std::shared_ptr<RVRoomInfo> roomInfo;

    /// Whether requests for codes and password sign-ins go through the captcha.
    bool isCaptchaVerify() const { return true; }
    /// Whether this is the first start of this version.
    bool isVersionFirst() const { return isVersionFirst_; }
    void setIsVersionFirst(bool first) { isVersionFirst_ = first; }

    NetworkKind netStatus() const { return Device::shared().network(); }

    /// Whether this version is under review by the store.
    bool isReviewed() const { return isReviewed_; }
    void setIsReviewed(bool reviewed);

private:
    bool isReviewed_ = false;
    bool isVersionFirst_ = false;
};

}  // namespace rovane
