#include "App/State/RVGlobalObject.h"

#include "App/State/RVDBManager.h"
#include "Common/Model/DeviceTool.h"

namespace rovane {
namespace {

QString reviewKey() {
    return "app_status_" + DeviceTool::appVersion();
}

}  // namespace

RVGlobalObject::RVGlobalObject() {
    isReviewed_ = RVDBManager::shared().getNumberById(reviewKey(), Table::Device).value_or(false);
}

void RVGlobalObject::setIsReviewed(bool reviewed) {
    isReviewed_ = reviewed;
    RVDBManager::shared().putNumber(reviewed, reviewKey(), Table::Device);
}

}  // namespace rovane
