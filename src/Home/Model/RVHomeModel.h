#pragma once

#include "Records/RVRoomConfig.h"

namespace rovane {

/// What a section of the entertainment anchors page is.
enum class SectionKind { Area = 0, HotRooms = 1, Recommended = 2, MobileArea = 3, AllAnchors = 4 };

/// A titled group of rooms, as the list files give it.
struct RVHomeModel {
    QString keyword;
    QString title;
    QString subTitle;
    QString icon;
    /// The text of a JSON array of ids; see `idsOf`.
    QString gameIds;
    QString channelIds;
    int nums = 0;
    int weight = 0;
    std::vector<RVRoomItem> lists;
};

struct RVBaiBianSectionModel : RVHomeModel {
    SectionKind localShowType = SectionKind::Area;

    static RVBaiBianSectionModel fromJson(const Json& json);
};

/// The sections of a reply, without the rooms that are hidden from lists. Sections left empty stay.
std::vector<RVBaiBianSectionModel> sectionsOf(const Json& array);

/// The ids of a text that holds a non-empty JSON array; anything else has none.
std::optional<QStringList> idsOf(const QString& text);
/// Whether the JSON array of a text holds `id` as a text: a number that reads the same is another id.
bool holdsTextId(const QString& text, const QString& id);

/// The order of the entertainment anchors page: the recommended row always first (blank tiles while no
/// room is known), then the hot rooms and the areas, each cut to an even count of at most four, then all
/// anchors. Sections of the mobile-live channel are not shown.
std::vector<RVBaiBianSectionModel> sortData(const std::vector<RVBaiBianSectionModel>& sections);

/// The recommended row while it has no rooms.
std::vector<RVRoomItem> getDefaultRecommends();

/// The number of rooms that a section of the recommendation page shows.
int shownRoomCount(const RVHomeModel& section);

}  // namespace rovane
