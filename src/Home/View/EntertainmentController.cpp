#include "Home/View/EntertainmentController.h"

#include "App/State/RVAPIConfig.h"
#include "Common/Model/RVStatTool.h"
#include "Home/Model/HomeTool.h"
#include "Home/View/ChannelRecController.h"
#include "Home/View/HomeRoomGameView.h"
#include "Home/View/HomeStyles.h"
#include "Home/View/RoomListPage.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = HomeStyles::Entertainment;

constexpr auto kAnchorsLabel = "百变主播";
constexpr auto kFeaturedCategory = "126";

const QStringList kTitles{"百变主播", "达人美拍", "凡妙梦工厂"};

/// Runs `finished` once every request of a refresh has answered, however it answered.
class RequestGroup {
public:
    explicit RequestGroup(Action finished) : finished_(std::move(finished)) {}

    /// The callbacks of one more request; `success` runs before the request counts as done.
    Callbacks enter(Owner owner, std::function<void(const Json&)> success) {
        ++waiting_;
        const auto leave = [this] {
            if (--waiting_ == 0)
                finished_();
        };
        return {
            .owner = std::move(owner),
            .success =
                [success = std::move(success), leave](const Json& reply) {
                    success(reply);
                    leave();
                },
            .error = [leave](const Json&) { leave(); },
            .failure = leave,
        };
    }

private:
    Action finished_;
    int waiting_ = 0;
};

RVBaiBianSectionModel sectionOf(const QString& title, SectionKind kind, std::vector<RVRoomItem> rooms) {
    RVBaiBianSectionModel section;
    section.title = title;
    section.localShowType = kind;
    section.lists = std::move(rooms);
    return section;
}

bool listsMobileChannel(const RVHomeModel& section) {
    return holdsTextId(section.channelIds, RVAPIConfig::shared().zarireChannelId());
}

}  // namespace

EntertainBaibianHeadView::EntertainBaibianHeadView() : View(Colors::surface) {}

QString EntertainBaibianHeadView::iconFor(const QString& title) {
    static const QHash<QString, QString> icons{{"热门直播", "entertain_hot"},
                                               {"百变新秀", "entertain_star"},
                                               {"手机直播", "entertain_phone"},
                                               {"金融理财", "entertain_financial"}};
    return icons.value(title, "entertain_more");
}

void EntertainBaibianHeadView::setData(const RVHomeModel& section) {
    icon_->setPicture(iconFor(section.title));
    nameLabel_->setText(section.title);
}

void EntertainBaibianHeadView::layoutChildren() {
    place(icon_).size(20, 20).left(12).centerY();
    place(nameLabel_).rightOf(icon_, 7).right(12).fillHeight();
}

EntertainBaibianController::EntertainBaibianController(SlidingBars* bars)
    : header_(RVRefreshHeader::addTo(collection_, [this] { headerRefresh(); })),
      footer_(RVRereshAutoFooter::addTo(collection_, [this] { footerLoad(); })) {
    followBars(collection_, collection_, bars, [this] {
        return header_->isRefreshing() || footer_->state() == RVRereshAutoFooter::State::Refreshing;
    });
}

void EntertainBaibianController::headerRefresh() {
    RVStatTool::trackEvent("entertain_header_refresh", kAnchorsLabel);
    refresh_.reset();
    footer_->resetNoMoreData();
    collection_->setEmptyType(EmptyType::Loading);
    auto collected = std::make_shared<std::vector<RVBaiBianSectionModel>>();
    auto* group = new RequestGroup([this, collected] {
        header_->endRefreshing();
        if (collected->empty())
            return collection_->setEmptyType(EmptyType::NoData);
        data_ = sortData(*collected);
        collection_->setEmptyType(EmptyType::NoData);
        reloadSections();
    });
    // The group lives as long as this refresh.
    connect(refresh_.context(), &QObject::destroyed, [group] { delete group; });
    HomeTool::loadBaibianRecommend(group->enter(&refresh_, [collected](const Json& reply) {
        if (std::vector<RVRoomItem> hot = roomListOf(reply["data"]["hotRoom"]["rooms"]); !hot.empty())
            collected->push_back(sectionOf("热门直播", SectionKind::HotRooms, std::move(hot)));
        if (std::vector<RVRoomItem> banner = roomListOf(reply["data"]["banner"]); !banner.empty())
            collected->push_back(sectionOf("推荐", SectionKind::Recommended, std::move(banner)));
    }));
    HomeTool::loadBaibianArea(group->enter(&refresh_, [collected](const Json& reply) {
        for (RVBaiBianSectionModel& section : sectionsOf(reply["data"])) {
            section.localShowType = listsMobileChannel(section) ? SectionKind::MobileArea : SectionKind::Area;
            collected->push_back(std::move(section));
        }
    }));
    currentPage_ = 1;
    HomeTool::loadLiveListWithCategory(
        kEntertainmentGameId, HomeTool::roomsPageSize, currentPage_,
        group->enter(&refresh_, [collected](const Json& reply) {
            collected->push_back(
                sectionOf(kAnchorsLabel, SectionKind::AllAnchors, roomListOf(reply["data"]["rooms"])));
        }));
}

void EntertainBaibianController::footerLoad() {
    RVStatTool::trackEvent("entertain_footer_refresh", kAnchorsLabel);
    if (data_.empty() || data_.back().localShowType != SectionKind::AllAnchors || data_.back().lists.empty())
        return footer_->endRefreshing();
    HomeTool::loadLiveListWithCategory(kEntertainmentGameId, HomeTool::roomsPageSize, currentPage_ + 1,
                                       {
                                           .owner = &refresh_,
                                           .success =
                                               [this](const Json& reply) {
                                                   const std::vector<RVRoomItem> rooms =
                                                       roomListOf(reply["data"]["rooms"]);
                                                   std::vector<RVRoomItem>& listed = data_.back().lists;
                                                   for (const RVRoomItem& room : rooms) {
                                                       if (std::ranges::find(listed, room) == listed.end())
                                                           listed.push_back(room);
                                                   }
                                                   reloadSections();
                                                   if (rooms.empty())
                                                       return footer_->endRefreshingWithNoMoreData();
                                                   footer_->endRefreshing();
                                                   ++currentPage_;
                                               },
                                           .error = [this](const Json&) { footer_->endRefreshing(); },
                                           .failure = [this] { footer_->endRefreshing(); },
                                       });
}

void EntertainBaibianController::reloadSections() {
    const double width = Screen::current().width();
    const Supplement footer{HomeStyles::sectionFooterHeight, cellsOf<HomeRecFootView>()};
    std::vector<ListSection> sections;
    for (int index = 0; index < countOf(data_); ++index) {
        const std::vector<RVRoomItem>& rooms = data_[index].lists;
        ListSection section{
            .count = countOf(rooms),
            .columns = 2,
            .rowLength = gridTileSize().height(),
            .columnSpacing = looks::gap,
            .header = {HomeStyles::sectionHeaderHeight,
                       cellsOf<EntertainBaibianHeadView>(
                           [this](EntertainBaibianHeadView& header, int section) {
                               header.setData(data_[section]);
                           })},
            .footer = footer,
            .cells = cellsOf<LocatedRoomTile>(
                [&rooms](LocatedRoomTile& tile, int row) { tile.setData(rooms[row]); }),
            .selected = [this, index](int row) { roomTapped(index, row); },
        };
        if (index == 0) {
            section.columns = 3;
            section.rowLength = (width - 2 * looks::gap) / 3;
            section.rowSpacing = looks::gap;
            section.header = {};
            section.cells = cellsOf<EntertainBaibianRecCell>(
                [&rooms](EntertainBaibianRecCell& cell, int row) { cell.setData(rooms[row]); });
        }
        sections.push_back(std::move(section));
    }
    collection_->setSections(std::move(sections));
}

void EntertainBaibianController::roomTapped(int section, int row) {
    if (section == 0)
        RVStatTool::trackEvent("entertain_baibian_rec");
    if (section >= countOf(data_) || row >= countOf(data_[section].lists))
        return;
    // The blank tiles of the recommended row stand for no room.
    if (data_[section].lists[row].ID.isEmpty())
        return;
    enterRoom(data_[section].lists, row);
}

EntertainmentController::EntertainmentController() : SegmentedTabController("娱乐") {
    segmentView()->setTitles(kTitles);
    contentView()->setPages(countOf(kTitles), [this](int index) { return makePage(index); });
}

void EntertainmentController::viewWillAppear() {
    RVStatTool::trackPageBegin("娱乐");
}

void EntertainmentController::viewWillDisappear() {
    RVStatTool::trackPageEnd("娱乐");
}

std::unique_ptr<View> EntertainmentController::makePage(int index) {
    if (index == 0)
        return std::make_unique<EntertainBaibianController>(bars());
    if (index == 1) {
        return std::make_unique<RoomListPage>(
            RoomListSource{
                .request =
                    [](int page, bool useCache, const Callbacks& callbacks) {
                        HomeTool::loadLivesByChannelID(true, RVAPIConfig::shared().zarireChannelId(),
                                                       HomeTool::roomsPageSize, page, useCache, callbacks);
                    },
                .tile = RoomTile::Card,
                .handsWholeList = true,
                .analyticsLabel = "美拍",
                .tapped =
                    [](int row) {
                        RVStatTool::trackEvent("entertain_zarire",
                                               QString("第%1").arg(row < 3 ? row + 1 : 10));
                    },
            },
            bars());
    }
    return std::make_unique<RoomListPage>(
        RoomListSource{
            .request =
                [](int page, bool useCache, const Callbacks& callbacks) {
                    HomeTool::loadLivesByChannelID(false, kFeaturedCategory, HomeTool::roomsPageSize, page,
                                                   useCache, callbacks);
                },
            .tile = RoomTile::Located,
            .analyticsLabel = "凡妙梦工厂",
        },
        bars());
}

}  // namespace rovane
