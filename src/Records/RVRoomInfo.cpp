#include "Records/RVRoomInfo.h"

#include "Platform/Device.h"
#include "Records/HeldPictures.h"
#include "Records/Text.h"

namespace rovane {
namespace {

RVRoomPermission permissionOf(const Json& json) {
    return {
        .fans = json["fans"].safeInt(),
        .guess = json["guess"].safeInt(),
        .replay = json["replay"].safeInt(),
        .shift = json["shift"].safeInt(),
        .video = json["video"].safeInt(),
        .firework = json["firework"].safeInt(),
    };
}

RVAnchorLevel anchorLevelOf(const Json& json) {
    return {
        .level = json["level"].safeInt(),
        .fight = json["fight"].safeInteger(),
        .nowLevelStart = json["nowLevelStart"].safeInteger(),
        .nextLevelFight = json["nextLevelFight"].safeInteger(),
        .name = json["name"].safeInt(),
    };
}

}  // namespace

ChatServerAddress ChatServerAddress::fromJson(const Json& json) {
    return {json["ip"].safeString(), json["port"].safeInt(),
            QString::number(json["chatroom_id"].safeInteger())};
}

RVRoomFlashvars RVRoomFlashvars::fromJson(const Json& json) {
    const auto decoded = [&](const char* key) { return Json::parseBase64(json[key].safeString()); };
    const Json cdns = decoded("cdns");
    return {
        .cdnsConfig = cdns.isObject() ? std::optional(RVCdnsConfig::fromJson(cdns)) : std::nullopt,
        .servers = listOf<ChatServerAddress>(decoded("Servers")["list"]),
        .hlsUrl = decoded("VideoLevels")["streamUrl"].safeString(),
    };
}

RVRoomInfo RVRoomInfo::fromJson(const Json& json) {
    const Json share = json["share"];
    return {
        .ID = json["id"].safeString(),
        .uid = json["uid"].safeString(),
        .nickname = json["nickname"].safeString(),
        .avatar = json["avatar"].safeString(),
        .gender = json["gender"].safeInt(),
        .title = json["title"].safeString(),
        .spic = json["spic"].safeString(),
        .status = static_cast<LiveStatus>(json["status"].safeInt()),
        .gameId = json["gameId"].safeString(),
        .gameName = json["gameName"].safeString(),
        .url = json["url"].safeString(),
        .code = json["code"].safeString(),
        .online = json["online"].safeString(),
        .follows = json["follows"].safeString(),
        .liveTime = json["liveTime"].safeFloat(),
        .roomNotice = json["roomNotice"].safeString(),
        .rtmpUrl = json["rtmpUrl"].safeString(),
        .videoId = json["videoId"].safeString(),
        .line = json["line"].safeString(),
        .verscr = json["verscr"].safeBool(),
        .fansTitle = json["fansTitle"].safeString(),
        .permission = permissionOf(json["permission"]),
        .flashvars = RVRoomFlashvars::fromJson(json["flashvars"]),
        .anchorAttr = {anchorLevelOf(json["anchorAttr"]["hots"])},
        .share = {share["title"].safeString(), share["content"].safeString(), share["image"].safeString()},
    };
}

RVRoomInfo RVRoomInfo::fromRoomConfig(const RVRoomConfig& config) {
    const RVPreloadCdn preload = config.preloadCdn().value_or(RVPreloadCdn());
    RVCdnsConfig stream;
    stream.vid = config.videoId;
    stream.cdns = textOr(preload.cdns, "0");
    stream.rate = textOr(preload.rate, "0");
    stream.lines = {{"0", stream.cdns, stream.rate, stream.rate}};
    stream.lineNames = QStringList{"主线"};
    stream.rateNames = QStringList{"原画", "超清", "高清", "标清"};
    return {
        .ID = config.ID,
        .title = config.title,
        .spic = config.spic,
        .status = config.status,
        .videoId = config.videoId,
        .verscr = config.verscr,
        .flashvars = {.cdnsConfig = stream},
    };
}

RVRoomConfig RVRoomInfo::toRoomConfig() const {
    return {.ID = ID,
            .title = title,
            .spic = spic,
            .gender = gender,
            .status = status,
            .videoId = videoId,
            .verscr = verscr};
}

QImage RVRoomInfo::nowPlayingArtwork() const {
    const HeldPictures* pictures = Scope::find<HeldPictures>();
    if (!pictures)
        return {};
    const QImage avatarPicture = pictures->downloaded(avatar + "-sbig");
    if (!avatarPicture.isNull())
        return avatarPicture;
    // The icon's drawing would be made at its natural 1024 points, four megabytes held for as long as
    // anything plays.
    return pictures->named("backicon-1024x1024", {NowPlaying::artworkSide, NowPlaying::artworkSide});
}

void RVRoomInfo::updateAppBackgroundAudioInfo() const {
    Device::shared().setNowPlaying(
        NowPlaying{.title = title, .artist = nickname, .album = gameName, .artwork = nowPlayingArtwork()});
}

}  // namespace rovane
