#pragma once

#include "Platform/Device.h"
#include "Records/RVRoomInfo.h"

namespace rovane {

/// What the whole client shares and neither the signed-in session (`RVSession`), the settings
/// (`RVSettings`) nor the room that is open (`CurrentRoom`) own: the store's review and the network.
class RVGlobalObject : public QObject, public Service<RVGlobalObject> {
public:
    RVGlobalObject();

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
