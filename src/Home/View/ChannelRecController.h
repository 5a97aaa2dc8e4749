#pragma once

#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVRefreshHeader.h"
#include "Common/View/WebImageView.h"
#include "Home/Model/RVBannerModel.h"
#include "Home/Model/RVHomeModel.h"
#include "Home/View/HomeStyles.h"
#include "Home/View/ProgramViews.h"
#include "Home/View/SlidingBars.h"
#include "Ui/Carousel.h"
#include "Ui/PageDots.h"

namespace rovane {

/// A section's title bar: its icon and title, and "换一批" for the first section or "更多精彩内容".
class HomeRecHeadView : public View {
public:
    HomeRecHeadView();

    void setData(const RVHomeModel& section, int index, std::function<void(int index)> clicked);

protected:
    void layoutChildren() override;

private:
    WebImageView* icon_ = add<WebImageView>(ContentMode::Fit);
    Label* nameLabel_ = add<Label>("", HomeStyles::sectionTitle);
    Button* replaceButton_ = add<Button>("换一批", HomeStyles::link);
    Button* moreButton_ = add<Button>("更多精彩内容", HomeStyles::link);
    std::function<void(int)> clicked_;
    int index_ = 0;
};

/// The gap between two sections.
class HomeRecFootView : public View {
public:
    HomeRecFootView();

protected:
    void layoutChildren() override;

private:
    Hairline* topLine_ = add<Hairline>();
    Hairline* bottomLine_ = add<Hairline>();
};

/// The carousel of banners, with their titles.
class HomeAutoScrollCell : public View {
public:
    HomeAutoScrollCell();

    void setBanners(const std::vector<RVBannerModel>* banners, std::function<void(int index)> tapped);
    Carousel* cycleScrollview() const { return carousel_; }

protected:
    void layoutChildren() override;

private:
    Carousel* carousel_ = add<Carousel>();
    PageDots* dots_ = add<PageDots>();
};

/// The first page of the home tab: banners, programmes and the recommended sections of rooms.
class ChannelRecController : public TabListPage {
public:
    explicit ChannelRecController(SlidingBars* bars);

    RVBaseCollectionView* collection() const { return collection_; }

protected:
    void firstAppearance() override { loadByCache(true); }

private:
    void loadByCache(bool useCache);
    void loadBannersAndPrograms(bool useCache);
    void reloadSections();
    ListSection roomSection(int index);
    void bannerTapped(int index);
    void headerClick(int index);
    void replaceHot();
    void showMore(const RVBaiBianSectionModel& section);
    void roomTapped(int section, int row);
    void openPrograms(bool reloadsAll);

    RVBaseCollectionView* collection_ = add<RVBaseCollectionView>();
    RVRefreshHeader* header_;
    std::vector<RVBaiBianSectionModel> data_;
    std::vector<RVBannerModel> focusData_;
    std::vector<RVReverseProgramModel> reverseData_;
    ProgramActions actions_;
    Lifetime load_{this};
    Lifetime replace_{this};
};

}  // namespace rovane
