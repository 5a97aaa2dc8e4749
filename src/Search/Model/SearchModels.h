#pragma once

#include "Records/RVRoomConfig.h"
#include "Search/Model/SearchTool.h"

namespace rovane {

/// A live room or an anchor that the search found. It opens its room as it stands.
struct SearchLiveModel : RVRoomItem {
    /// The search service's mark of a room that is live now; the lists send another.
    static constexpr int kLiveStatus = 1;

    /// The room's address path.
    QString url;
    HighlightedText atrributedNickname;
    /// With a space in front, as the rows show it.
    HighlightedText atrributedTitle;

    bool isLive() const { return static_cast<int>(status) == kLiveStatus; }
    static SearchLiveModel fromJson(const Json& json);
};

/// A recorded video that the search found, played in place.
struct SearchVideoModel {
    QString videoId;
    QString avatar;
    QString uid;
    QString gameId;
    QString gameName;
    QString title;
    QString nickName;
    QString spic;
    QString videoUrl;
    QString playCnt;
    /// What the rows show: `playCnt` when the service sends that.
    QString playCount;
    /// "00:00:00" when the service does not know it.
    QString duration;
    int gender = 0;
    HighlightedText atrributedNickname;
    HighlightedText atrributedTitle;

    static SearchVideoModel fromJson(const Json& json);
};

/// Everything that one keyword finds, of each kind.
struct SearchUnionModel {
    std::vector<SearchLiveModel> anchors;
    std::vector<SearchLiveModel> rooms;
    std::vector<SearchVideoModel> videos;

    bool isEmpty() const { return anchors.empty() && rooms.empty() && videos.empty(); }
    static SearchUnionModel fromJson(const Json& json);
};

}  // namespace rovane
