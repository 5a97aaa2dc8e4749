#include "Home/View/HomeController.h"

#include "Common/Model/RVStatTool.h"
#include "Gift/Model/PropTool.h"
#include "Home/Model/HomeTool.h"
#include "Home/Model/RVThemeManager.h"
#include "Home/View/ChannelRecController.h"
#include "Home/View/RoomListPage.h"

namespace rovane {
namespace {

constexpr Duration kTurn = 300ms;

}  // namespace

HomeController::HomeController() : SegmentedTabController("首页") {
    channelEditView_->raise();
    // Titles that run on under the button fade out before it.
    titlesFade_->setGradient(Colors::white(0), Colors::surface, Qt::Horizontal);
    titlesFade_->setTouchPolicy(TouchPolicy::Ignores);
    segmentView()->setBarStyle({.selectedColor = RVThemeManager::shared().tintColor(), .sharesWidth = false});
    connect(contentView(), &Pager::currentChanged, this, [this](int index) { lists_.selectedIndex = index; });
    extraBtn_->onClick([this] { extraBtnClick(); });
    connect(channelEditView_, &ChannelEditView::channelWillHideChannelEditView, this,
            [this] { turnExtraButton(0); });
    connect(channelEditView_, &ChannelEditView::channelFinishEdit, this, &HomeController::channelFinishEdit);
    connect(channelEditView_, &ChannelEditView::channelSelectedRecChannel, this,
            [this](const Channel& channel) {
                push(std::make_unique<GameChannelController>(
                    RVGameCategoryModel{.title = channel.name, .gameID = channel.ID}));
            });
}

HomeController::~HomeController() {
    // The pages that wait in reserve go first, while the bars that they follow still stand.
    sparePages_.clear();
}

void HomeController::viewDidLoad() {
    initLocalData();
    loadData();
}

void HomeController::viewWillAppear() {
    RVStatTool::trackPageBegin("首页");
}

void HomeController::viewWillDisappear() {
    RVStatTool::trackPageEnd("首页");
}

void HomeController::layoutChildren() {
    SegmentedTabController::layoutChildren();
    place(channelEditView_).fill();
}

void HomeController::layoutStrip() {
    place(extraBtn_).size(44, 44).right().centerY();
    place(extraLine_).size(3, 44).leftOf(extraBtn_).centerY();
    place(segmentView()).left().leftOf(extraLine_).fillHeight();
    place(titlesFade_).width(24).leftOf(extraLine_).fillHeight(1);
}

void HomeController::initLocalData() {
    std::vector<Channel> top = ChannelTool::getDataForTop(true).value_or(std::vector<Channel>{});
    if (top.empty())
        top = ChannelTool::getLocalData();
    lists_ = {.top = std::move(top),
              .bottom = ChannelTool::getDataForTop(false).value_or(std::vector<Channel>{})};
    rebuildPages();
    channelEditView_->setData(&lists_);
}

void HomeController::loadData() {
    // The backpack pairs the viewer's props with these configurations.
    PropTool::updatePropConfigs(this);
    HomeTool::loadGame2List({.owner = this, .success = [this](const Json& reply) {
                                 const int selected = lists_.selectedIndex;
                                 lists_ =
                                     mergeWithServer(lists_.top, listOf<Channel>(reply["data"]["games"]));
                                 if (selected < countOf(lists_.top))
                                     lists_.selectedIndex = selected;
                                 saveChannel();
                                 rebuildPages();
                                 channelEditView_->setData(&lists_);
                             }});
}

void HomeController::saveChannel() {
    ChannelTool::saveData(lists_.top, true);
    ChannelTool::saveData(lists_.bottom, false);
}

void HomeController::rebuildPages() {
    for (std::unique_ptr<View>& page : contentView()->releasePages()) {
        const QString id = channelOfPage_[page.get()];
        sparePages_[id] = std::move(page);
    }
    segmentView()->setTitles(getNameWithObjects(lists_.top));
    contentView()->setPages(
        countOf(lists_.top),
        [this](int index) {
            const Channel& channel = lists_.top[index];
            if (auto spare = sparePages_.extract(channel.ID))
                return std::move(spare.mapped());
            return controllerWithChannel(channel);
        },
        lists_.selectedIndex);
    segmentView()->setPosition(lists_.selectedIndex);
}

std::unique_ptr<View> HomeController::controllerWithChannel(const Channel& channel) {
    std::unique_ptr<View> page;
    if (channel.ID == kRecommendChannelId) {
        page = std::make_unique<ChannelRecController>(bars());
    } else if (channel.ID == kAllLiveChannelId) {
        page = std::make_unique<RoomListPage>(
            RoomListSource{.request =
                               [](int page, bool useCache, const Callbacks& callbacks) {
                                   HomeTool::loadLiveList(HomeTool::roomsPageSize, page, useCache, callbacks);
                               }},
            bars());
    } else {
        page = std::make_unique<RoomListPage>(
            RoomListSource{.request =
                               [id = channel.ID](int page, bool useCache, const Callbacks& callbacks) {
                                   HomeTool::loadLivesByChannelID(false, id, HomeTool::roomsPageSize, page,
                                                                  useCache, callbacks);
                               }},
            bars());
    }
    channelOfPage_[page.get()] = channel.ID;
    return page;
}

void HomeController::extraBtnClick() {
    RVStatTool::trackEvent("home_channel");
    channelEditView_->setSelectedIndex(contentView()->currentIndex());
    channelEditView_->updateNavMask(!bars()->isHidden());
    channelEditView_->show(true);
    turnExtraButton(45);
}

void HomeController::channelFinishEdit() {
    if (lists_.top.empty())
        return;
    saveChannel();
    rebuildPages();
}

void HomeController::turnExtraButton(double degrees) {
    const double from = extraAngle_;
    extraAngle_ = degrees;
    extraTurn_.start({.duration = kTurn, .step = [this, from, degrees](double progress) {
                          extraBtn_->setRotation(std::lerp(from, degrees, progress));
                      }});
}

}  // namespace rovane
