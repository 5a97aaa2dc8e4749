#include "App/State/RVGlobalObject.h"

#include "App/State/RVSettings.h"
#include "Common/Model/DeviceTool.h"

namespace rovane {
namespace {

/// Kept for each version apart: a new version is not under review until the platform says so.
DeviceSetting<bool> underReview() {
    static const QByteArray id = ("app_status_" + DeviceTool::appVersion()).toUtf8();
    return {id.constData()};
}

}  // namespace

RVGlobalObject::RVGlobalObject() : isReviewed_(RVSettings::shared().value(underReview())) {}

void RVGlobalObject::setIsReviewed(bool reviewed) {
    isReviewed_ = reviewed;
    RVSettings::shared().setValue(underReview(), reviewed);
}

}  // namespace rovane
