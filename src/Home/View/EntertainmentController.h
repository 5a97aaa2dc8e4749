#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVRefreshHeader.h"
#include "Common/View/RVRereshAutoFooter.h"
#include "Home/Model/RVHomeModel.h"
#include "Home/View/HomeStyles.h"
#include "Home/View/SlidingBars.h"

namespace rovane {

/// The header of a section of the anchors page: an icon chosen by the title, and the title.
class EntertainBaibianHeadView : public View {
public:
    EntertainBaibianHeadView();

    void setData(const RVHomeModel& section);
    static QString iconFor(const QString& title);

protected:
    void layoutChildren() override;

private:
    ImageView* icon_ = add<ImageView>();
    Label* nameLabel_ = add<Label>("", HomeStyles::sectionTitle);
};

/// "百变主播": the recommended row, the hot rooms, the areas and, page by page, every entertainment room.
class EntertainBaibianController : public TabListPage {
public:
    explicit EntertainBaibianController(SlidingBars* bars);

    RVBaseCollectionView* collection() const { return collection_; }

protected:
    void firstAppearance() override { headerRefresh(); }

private:
    void headerRefresh();
    void footerLoad();
    void reloadSections();
    void roomTapped(int section, int row);

    RVBaseCollectionView* collection_ = add<RVBaseCollectionView>();
    RVRefreshHeader* header_;
    RVRereshAutoFooter* footer_;
    std::vector<RVBaiBianSectionModel> data_;
    int currentPage_ = 1;
    /// A refresh drops what earlier loads still await.
    Lifetime refresh_{this};
};

/// The entertainment tab: three pages of rooms under a bar of their titles.
class EntertainmentController : public SegmentedTabController {
public:
    EntertainmentController();

protected:
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    std::unique_ptr<View> makePage(int index);
};

}  // namespace rovane
