#include "Home/Model/RVHomeModel.h"

#include "Subscribe/Model/BlackRoomTool.h"

#include <QJsonDocument>

namespace rovane {
namespace {

constexpr int kMostRoomsOfASection = 4;
constexpr int kBlankRecommends = 5;

/// An even count of at most four rooms; nothing when none is left.
std::optional<RVBaiBianSectionModel> trimmed(RVBaiBianSectionModel section) {
    if (section.lists.size() % 2 == 1)
        section.lists.pop_back();
    if (section.lists.empty())
        return std::nullopt;
    if (section.lists.size() > kMostRoomsOfASection)
        section.lists.resize(kMostRoomsOfASection);
    return section;
}

}  // namespace

RVBaiBianSectionModel RVBaiBianSectionModel::fromJson(const Json& json) {
    RVBaiBianSectionModel section;
    section.keyword = json["keyword"].safeString();
    section.title = json["title"].safeString();
    section.subTitle = json["subTitle"].safeString();
    section.icon = json["icon"].safeString();
    section.gameIds = json["gameIds"].safeString();
    section.channelIds = json["channelIds"].safeString();
    section.nums = json["nums"].safeInt();
    section.weight = json["weight"].safeInt();
    section.lists = roomListOf(json["lists"]);
    return section;
}

std::vector<RVBaiBianSectionModel> sectionsOf(const Json& array) {
    return listOf<RVBaiBianSectionModel>(array);
}

std::optional<QStringList> idsOf(const QString& text) {
    const QJsonDocument parsed = QJsonDocument::fromJson(text.toUtf8());
    QStringList ids;
    for (const QJsonValue element : parsed.array()) {
        if (const QString id = Json(element).safeString(); !id.isEmpty())
            ids.append(id);
    }
    return ids.isEmpty() ? std::nullopt : std::optional(ids);
}

bool holdsTextId(const QString& text, const QString& id) {
    return QJsonDocument::fromJson(text.toUtf8()).array().contains(QJsonValue(id));
}

std::vector<RVBaiBianSectionModel> sortData(const std::vector<RVBaiBianSectionModel>& sections) {
    RVBaiBianSectionModel recommended;
    recommended.title = "推荐";
    recommended.localShowType = SectionKind::Recommended;
    recommended.lists = getDefaultRecommends();
    std::optional<RVBaiBianSectionModel> hot;
    std::vector<RVBaiBianSectionModel> areas;
    std::optional<RVBaiBianSectionModel> bottom;
    for (const RVBaiBianSectionModel& section : sections) {
        switch (section.localShowType) {
        case SectionKind::Recommended:
            recommended.lists = section.lists;
            break;
        case SectionKind::HotRooms:
            if (auto kept = trimmed(section))
                hot = std::move(kept);
            break;
        case SectionKind::Area:
            if (auto kept = trimmed(section))
                areas.push_back(std::move(*kept));
            break;
        case SectionKind::AllAnchors:
            bottom = section;
            break;
        case SectionKind::MobileArea:
            break;
        }
    }
    std::vector<RVBaiBianSectionModel> sorted{recommended};
    if (hot)
        sorted.push_back(*hot);
    sorted.insert(sorted.end(), areas.begin(), areas.end());
    if (bottom)
        sorted.push_back(*bottom);
    return sorted;
}

std::vector<RVRoomItem> getDefaultRecommends() {
    return std::vector<RVRoomItem>(kBlankRecommends, RVRoomItem::fromJson(QJsonObject()));
}

int shownRoomCount(const RVHomeModel& section) {
    return section.lists.size() > 3 ? 4 : 2;
}

}  // namespace rovane
