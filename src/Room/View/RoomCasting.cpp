#include "Room/View/RoomCasting.h"

#include "App/State/RVRemoteConfig.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/RoomPlayback.h"

namespace rovane {

RoomCasting::RoomCasting(VideoPlayer& player, RoomPlayback& playback) : player_(player), playback_(playback) {
    connect(&link_, &CastLink::playStateChanged, this, &RoomCasting::tvPlayStateChanged);
    player.liveControl()->setShouldCastTV(!RVRemoteConfig::shared().isCloseCastTV());
    connect(&player, &VideoPlayer::videoPlayerAirplayClick, this, &RoomCasting::castLink);
}

void RoomCasting::castLink() {
    const RVPlayLiveModel* play = playback_.liveModel();
    if (!play)
        return;
    CastingKit::shared().play(play->getPlayUrl(), Duration::zero(), link_);
}

void RoomCasting::tvPlayStateChanged(CastLink::PlayState state) {
    // A recording or the chat-only mode keeps its mode: only the live picture moves to the TV.
    if (state != CastLink::PlayState::Playing || player_.currentStyle() != VideoPlayer::Style::Live)
        return;
    VideoPlayerTool::toFullScreen(false);
    emit chatModeWanted();
}

}  // namespace rovane
