#include "Search/Model/SearchModels.h"

namespace rovane {
namespace {

HighlightedText titleMarks(const QString& title) {
    return SearchTool::getAttributedStringByString(' ' + title);
}

}  // namespace

SearchLiveModel SearchLiveModel::fromJson(const Json& json) {
    SearchLiveModel model{RVRoomItem::fromJson(json)};
    // The search service names these three its own way, and its "id" is not the room's.
    model.ID = json["roomId"].safeString();
    model.verscr = json["verScr"].safeBool();
    model.videoId = json["liveId"].safeString();
    const QString nickname = json["nickName"].safeString();
    model.nickname = SearchTool::withoutMarks(nickname);
    model.atrributedNickname = SearchTool::getAttributedStringByString(nickname);
    const QString title = json["title"].safeString();
    model.title = SearchTool::withoutMarks(title);
    model.atrributedTitle = titleMarks(title);
    model.url = json["url"].safeString();
    return model;
}

SearchVideoModel SearchVideoModel::fromJson(const Json& json) {
    const QString nickname = json["nickName"].safeString();
    const QString title = json["title"].safeString();
    const QString playCnt = json["playCnt"].safeString();
    return {
        .videoId = json["videoId"].safeString(),
        .avatar = json["avatar"].safeString(),
        .uid = json["uid"].safeString(),
        .gameId = json["gameId"].safeString(),
        .gameName = json["gameName"].safeString(),
        .title = SearchTool::withoutMarks(title),
        .nickName = SearchTool::withoutMarks(nickname),
        .spic = json["spic"].safeString(),
        .videoUrl = json["videoUrl"].safeString(),
        .playCnt = playCnt,
        .playCount = json["playCnt"].isNull() ? json["playCount"].safeString() : playCnt,
        .duration = json["duration"].safeString(),
        .gender = json["gender"].safeInt(),
        .atrributedNickname = SearchTool::getAttributedStringByString(nickname),
        .atrributedTitle = titleMarks(title),
    };
}

SearchUnionModel SearchUnionModel::fromJson(const Json& json) {
    return {
        .anchors = listOf<SearchLiveModel>(json["anchors"]),
        .rooms = listOf<SearchLiveModel>(json["rooms"]),
        .videos = listOf<SearchVideoModel>(json["videos"]),
    };
}

}  // namespace rovane
