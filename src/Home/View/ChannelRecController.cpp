#include "Home/View/ChannelRecController.h"

#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Home/Model/HomeTool.h"
#include "Home/View/HomeRoomGameView.h"
#include "Home/View/HomeStyles.h"
#include "Home/View/RoomListPage.h"
#include "Platform/Random.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Ui/Screen.h"
#include "Ui/Trace.h"

namespace rovane {
namespace {

namespace looks = HomeStyles::ChannelRecommendations;

constexpr Duration kBannerStep = 3s;

/// A banner's picture with its title.
class BannerPage : public View {
public:
    void setBanner(const RVBannerModel& banner) {
        picture_->downloadImage(banner.picture(), "default_autoscroll");
        title_->setText(banner.title);
        shade_->setVisible(!banner.title.isEmpty());
        setAccessibleName(banner.title);
    }

protected:
    void layoutChildren() override {
        place(picture_).fill();
        place(shade_).fillWidth().bottom().height(30);
        place(title_).left(12).right(70).bottom().height(30);
    }

private:
    WebImageView* picture_ = add<WebImageView>();
    CoverShade* shade_ = add<CoverShade>();
    Label* title_ = add<Label>("", HomeStyles::bannerTitle);
};

/// A slot of a section that has no room to show.
class BlankTile : public View {
public:
    BlankTile() : View(Colors::surface) {}
};

double shorterSide() {
    const QSize screen = Screen::current().size();
    return std::min(screen.width(), screen.height());
}

bool isPortraitSection(const RVHomeModel& section) {
    const std::optional<QStringList> games = idsOf(section.gameIds);
    return games && games->first() == kEntertainmentGameId;
}

}  // namespace

HomeRecHeadView::HomeRecHeadView() : View(Colors::surface) {
    replaceButton_->setPicture("home_rec_change");
    replaceButton_->setPicturePosition(Button::PicturePosition::Right, 4);
    replaceButton_->setContentAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moreButton_->setContentAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (Button* button : {replaceButton_, moreButton_})
        button->onClick([this] { callIfSet(clicked_, index_); });
}

void HomeRecHeadView::setData(const RVHomeModel& section, int index, std::function<void(int)> clicked) {
    nameLabel_->setText(section.title);
    icon_->downloadImage(section.icon);
    index_ = index;
    clicked_ = std::move(clicked);
    moreButton_->setVisible(index != 0);
    replaceButton_->setVisible(index == 0);
    setNeedsLayout();
}

void HomeRecHeadView::layoutChildren() {
    place(icon_).size(20, 20).left(12).centerY();
    place(nameLabel_).rightOf(icon_, 7).right(110).fillHeight();
    place(replaceButton_).width(100).right(10).fillHeight();
    place(moreButton_).width(100).right(7).fillHeight();
}

HomeRecFootView::HomeRecFootView() : View(Colors::pageBackground) {}

void HomeRecFootView::layoutChildren() {
    place(topLine_).fillWidth().top().height(1);
    place(bottomLine_).fillWidth().bottom().height(1);
}

HomeAutoScrollCell::HomeAutoScrollCell() {
    carousel_->setAutoScroll(kBannerStep);
    connect(carousel_, &Carousel::currentChanged, dots_, &PageDots::setCurrent);
}

void HomeAutoScrollCell::setBanners(const std::vector<RVBannerModel>* banners,
                                    std::function<void(int)> tapped) {
    disconnect(carousel_, &Carousel::tapped, this, nullptr);
    connect(carousel_, &Carousel::tapped, this, std::move(tapped));
    dots_->setCount(countOf(*banners));
    carousel_->setItems(countOf(*banners), cellsOf<BannerPage>([banners](BannerPage& page, int index) {
                            page.setBanner((*banners)[index]);
                        }));
    setNeedsLayout();
}

void HomeAutoScrollCell::layoutChildren() {
    place(carousel_).fill();
    place(dots_).right(12).bottom(11);
}

ChannelRecController::ChannelRecController(SlidingBars* bars)
    : TabListPage(Colors::pageBackground),
      header_(RVRefreshHeader::addTo(collection_, [this] { loadByCache(false); })),
      actions_(
          {.tipsOver = this, .refill = [this] { collection_->refillCells(); }, .cancellingWaits = true}) {
    collection_->setBackground(Colors::surface);
    followBars(collection_, collection_, bars, [this] { return header_->isRefreshing(); });
}

void ChannelRecController::loadByCache(bool useCache) {
    load_.reset();
    collection_->setEmptyType(EmptyType::Loading);
    HomeTool::loadAppIndex(useCache, {
                                         .owner = &load_,
                                         .success =
                                             [this, useCache](const Json& reply) {
                                                 data_ = sectionsOf(reply["data"]);
                                                 std::erase_if(data_, [](const RVHomeModel& section) {
                                                     return section.lists.size() < 2;
                                                 });
                                                 reloadSections();
                                                 if (!data_.empty())
                                                     Trace::markNextPaint(collection_, "home");
                                                 header_->endRefreshing();
                                                 collection_->setEmptyType(EmptyType::NoData);
                                                 loadBannersAndPrograms(useCache);
                                             },
                                         .error =
                                             [this](const Json&) {
                                                 header_->endRefreshing();
                                                 collection_->setEmptyType(EmptyType::DataError);
                                             },
                                         .failure =
                                             [this] {
                                                 header_->endRefreshing();
                                                 collection_->setEmptyType(EmptyType::NetError);
                                             },
                                     });
}

void ChannelRecController::loadBannersAndPrograms(bool useCache) {
    HomeTool::loadAppBanner(useCache, {.owner = &load_, .success = [this](const Json& reply) {
                                           focusData_ = bannersOf(reply["data"]);
                                           reloadSections();
                                       }});
    HomeTool::programeReverse(false, {.owner = &load_, .success = [this](const Json& reply) {
                                          reverseData_ = listOf<RVReverseProgramModel>(reply["data"]);
                                          reloadSections();
                                      }});
}

void ChannelRecController::reloadSections() {
    // Without rooms there is no page, not even the banners.
    if (data_.empty())
        return collection_->setSections({});
    const Supplement footer{HomeStyles::sectionFooterHeight, cellsOf<HomeRecFootView>()};
    std::vector<ListSection> sections{{
        .count = 1,
        .rowLength = shorterSide() * 128 / 320,
        .footer = footer,
        .cells = cellsOf<HomeAutoScrollCell>([this](HomeAutoScrollCell& cell, int) {
            cell.setBanners(&focusData_, [this](int index) { bannerTapped(index); });
        }),
    }};
    if (!reverseData_.empty()) {
        sections.push_back({
            .count = 1,
            .rowLength = looks::programRowHeight,
            .footer = footer,
            .cells = cellsOf<HomeProgramReverseCell>([this](HomeProgramReverseCell& cell, int) {
                cell.setPrograms(&reverseData_, &actions_);
                cell.onTap([this] { openPrograms(true); });
                cell.cycleScrollview()->disconnect(this);
                connect(cell.cycleScrollview(), &Carousel::tapped, this, [this] { openPrograms(false); });
            }),
        });
    }
    for (int index = 0; index < countOf(data_); ++index) {
        ListSection rooms = roomSection(index);
        rooms.footer = footer;
        sections.push_back(std::move(rooms));
    }
    collection_->setSections(std::move(sections));
}

ListSection ChannelRecController::roomSection(int index) {
    const std::vector<RVRoomItem>& rooms = data_[index].lists;
    const bool first = index == 0;
    return {
        .count = shownRoomCount(data_[index]),
        .columns = 2,
        .rowLength = coverHeight() + (first ? looks::recBelowCover : HomeRoomGameView::kBelowCover),
        .columnSpacing = HomeStyles::tileGap,
        .header = {HomeStyles::sectionHeaderHeight,
                   cellsOf<HomeRecHeadView>([this, index](HomeRecHeadView& header, int) {
                       header.setData(data_[index], index, [this](int clicked) { headerClick(clicked); });
                   })},
        .cellsAt =
            [&rooms, first](int row) {
                // A slot without a room is blank, not a tile that a recycled cell left behind.
                if (row >= countOf(rooms))
                    return cellsOf<BlankTile>();
                if (first)
                    return cellsOf<HomeRoomRecView>(
                        [&rooms](HomeRoomRecView& tile, int row) { tile.setData(rooms[row]); });
                return cellsOf<HomeRoomGameView>(
                    [&rooms](HomeRoomGameView& tile, int row) { tile.setData(rooms[row]); });
            },
        .selected = [this, index](int row) { roomTapped(index, row); },
    };
}

void ChannelRecController::bannerTapped(int index) {
    if (index < 0 || index >= countOf(focusData_))
        return;
    const RVBannerModel banner = focusData_[index];
    RVStatTool::trackEvent("home_focus_click", "首页轮播图", {{"title", banner.title}, {"url", banner.url}});
    if (banner.roomId.isEmpty() && banner.url.isEmpty())
        return;
    if (Router::shared().jumpToURL(banner.url, banner.title))
        return;
    RVStatTool::trackEvent("goto_liveroom", "首页轮播图");
    enterRoom(banner.room);
}

void ChannelRecController::headerClick(int index) {
    if (index < 0 || index >= countOf(data_))
        return;
    if (index == 0)
        return replaceHot();
    RVStatTool::trackEvent("home_more");
    showMore(data_[index]);
}

void ChannelRecController::replaceHot() {
    RVStatTool::trackEvent("home_replace");
    QStringList ids;
    for (const RVRoomItem& room : data_.front().lists)
        ids.append(room.ID);
    HomeTool::replaceHotWithIds(ids.join(','), {.owner = &replace_, .success = [this](const Json& reply) {
                                                    QJsonArray values;
                                                    for (const QJsonValue room : reply["data"].safeDict())
                                                        values.append(room);
                                                    std::vector<RVRoomItem> rooms = roomListOf(values);
                                                    Random::shuffle(rooms);
                                                    if (rooms.empty() || data_.empty())
                                                        return;
                                                    data_.front().lists = std::move(rooms);
                                                    reloadSections();
                                                }});
}

void ChannelRecController::showMore(const RVBaiBianSectionModel& section) {
    RVGameCategoryModel category{.title = section.title};
    if (const std::optional<QStringList> channels = idsOf(section.channelIds)) {
        category.channelID = channels->join(',');
        category.isChannel = true;
    } else if (const std::optional<QStringList> games = idsOf(section.gameIds)) {
        category.gameID = games->first();
    } else {
        return;
    }
    push(std::make_unique<GameChannelController>(category));
}

void ChannelRecController::roomTapped(int section, int row) {
    if (section >= countOf(data_) || row >= countOf(data_[section].lists))
        return;
    const std::vector<RVRoomItem>& rooms = data_[section].lists;
    if (isPortraitSection(data_[section]))
        enterRoom(rooms, row);
    else
        enterRoom(rooms[row]);
}

void ChannelRecController::openPrograms(bool reloadsAll) {
    auto page = std::make_unique<RVProgamaReverseController>(reverseData_);
    connect(page.get(), &RVProgamaReverseController::backFreshBlcok, this, [this, reloadsAll] {
        if (reloadsAll)
            loadByCache(false);
        else
            collection_->refillCells();
    });
    push(std::move(page));
}

}  // namespace rovane
