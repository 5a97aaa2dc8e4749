#include "App/State/CurrentRoom.h"

namespace rovane {

void CurrentRoom::setConfig(const RVRoomConfig& config) {
    config_ = config;
    info_.reset();
    emit changed();
}

void CurrentRoom::setInfo(const RVRoomInfo& info) {
    info_ = info;
    emit changed();
}

void CurrentRoom::clear() {
    if (!config_ && !info_)
        return;
    config_.reset();
    info_.reset();
    emit changed();
}

}  // namespace rovane
