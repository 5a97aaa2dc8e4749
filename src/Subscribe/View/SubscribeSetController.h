#pragma once

#include "Common/View/RVBaseTableView.h"
#include "Records/RVRoomConfig.h"
#include "Ui/Pager.h"
#include "Ui/SegmentBar.h"

namespace rovane {

class RVRefreshHeader;

/// The live rooms among those that the user follows: games or entertainment.
class SubscribeFollowPage : public View {
    Q_OBJECT

public:
    enum class Kind { Games, Entertainment };

    explicit SubscribeFollowPage(Kind kind);

    /// Loads the first time it is shown after `forget`.
    void willAppear();
    /// Empties the page, as when the user changes.
    void forget();
    void loadData();

signals:
    /// A drag towards the end of the list wants the title bar out of the way, one towards its start back.
    void titleBarWanted(bool shown);

protected:
    void layoutChildren() override;

private:
    void received(const Json& reply);
    void failed(EmptyType reason);
    void setSections();

    Kind kind_;
    RVBaseCollectionView* collection_ = add<RVBaseCollectionView>();
    RVRefreshHeader* header_;
    std::vector<RVRoomItem> data_;
    bool didAppear_ = false;
    Lifetime load_{this};
};

/// The subscription tab of a signed-in user: a page of game anchors and one of entertainers.
class SubscribeSetController : public View {
    Q_OBJECT

public:
    SubscribeSetController();

    void willAppear();
    /// Both pages load again when they are next shown.
    void forget();

signals:
    void titleBarWanted(bool shown);

protected:
    void layoutChildren() override;

private:
    SubscribeFollowPage* currentPage() const;

    SegmentBar* segmentView_ = add<SegmentBar>();
    Hairline* line_ = add<Hairline>();
    Pager* contentView_ = add<Pager>();
    std::array<SubscribeFollowPage*, 2> pages_;
};

}  // namespace rovane
