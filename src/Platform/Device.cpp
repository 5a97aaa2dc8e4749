#include "Platform/Device.h"

namespace rovane {

void Device::rotateTo(Orientation orientation) {
    if (orientation == orientation_ || (mayRotate_ && !mayRotate_(orientation)))
        return;
    orientation_ = orientation;
    emit orientationChanged(orientation);
}

void Device::setInBackground(bool inBackground) {
    if (inBackground == inBackground_)
        return;
    inBackground_ = inBackground;
    if (inBackground)
        emit enteredBackground();
    else
        emit enteredForeground();
}

void Device::setNowPlaying(std::optional<NowPlaying> nowPlaying) {
    nowPlaying_ = std::move(nowPlaying);
    emit nowPlayingChanged();
}

void Device::setAllowsNotifications(bool allowed) {
    allowsNotifications_ = allowed;
    emit notificationsAnswered(allowed);
}

void Device::setNetwork(NetworkKind network) {
    if (network == network_)
        return;
    network_ = network;
    emit networkChanged(network);
}

}  // namespace rovane
