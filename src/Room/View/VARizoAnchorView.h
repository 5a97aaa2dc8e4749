#pragma once

#include "Common/View/PagedLoader.h"
#include "Player/Model/RVVideoInfo.h"
#include "Records/RVRoomInfo.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class WebImageView;

/// The subscribe button of the anchor card: a picture over its title.
class RVUpDownBtn : public Button {
public:
    RVUpDownBtn();
    void setFollowed(bool followed);
};

/// The anchor card: who broadcasts, what, to how many, and the subscribe button.
class AnchorHeaderView : public View {
public:
    AnchorHeaderView();
    void setModel(const RVRoomInfo& info);
    RVUpDownBtn* subcribeBtn() const { return subcribeBtn_; }

protected:
    void layoutChildren() override;

private:
    WebImageView* icon_;
    /// Over the foot of the avatar.
    ImageView* levelIcon_ = add<ImageView>(QString(), ContentMode::Fit);
    Label* nameLb_ = add<Label>(QString(), RoomStyles::anchorName);
    Label* gameLb_ = add<Label>(QString(), RoomStyles::detail);
    Label* cntLb_ = add<Label>(QString(), RoomStyles::detail);
    RVUpDownBtn* subcribeBtn_ = add<RVUpDownBtn>();
    /// Parts the card from the list's tabs.
    View* band_ = add<View>(Colors::pageBackground);
    Hairline* bottomLine_ = add<Hairline>();
};

/// The two orders of the anchor's recordings, latest and hot. It rides on the list under the card and
/// stays at the top once the card has scrolled away, with a line along its foot from then on.
class AnchorSectionHeader : public View {
    Q_OBJECT

public:
    AnchorSectionHeader();
    /// Marks the tab of the order shown, without telling anyone.
    void select(bool hot);
    void setBottomLineShown(bool shown) { btmLine_->setVisible(shown); }

signals:
    void clickedItem(bool hot);

protected:
    void layoutChildren() override;

private:
    Button* addTab(const QString& title);
    void headerBtnClicked(Button* tapped);

    Button* latest_ = addTab("最新视频");
    Button* hot_ = addTab("热门推荐");
    Button* lastBtn_ = latest_;
    Hairline* divider_ = add<Hairline>();
    Hairline* btmLine_ = add<Hairline>();
};

/// The first page of a game room: the anchor card above the anchor's recordings, latest or hot. The
/// follow and unfollow of the room are done here.
class VARizoAnchorView : public View {
    Q_OBJECT

public:
    VARizoAnchorView();

    void setModel(const RVRoomInfo& info);
    /// Starts the list of the anchor's recordings afresh.
    void loadVideoByHot(bool hot, const QString& anchorUid);
    /// The list tabs' tap: a change of order, unless the list is too short for one to matter.
    void anchorHeaderclickedItem(bool hot);
    void setupState(bool followed);
    /// To the very top, the card in sight.
    void tbvScrollToTop();
    void subscribeBtnClicked();
    const std::vector<RVVideoInfo>& videos() const { return loader_.items; }

signals:
    void updateFollowState(bool followed);
    void videoItemClick(const rovane::RVVideoInfo& video);

protected:
    void layoutChildren() override;

private:
    void showVideos();
    /// Keeps the tabs under the card while it is in sight, and at the top once it has gone.
    void placeSectionHeader();
    /// A new follower may ask to be told when the anchor goes on air.
    void offerLiveNotice();

    /// The room whose anchor the card shows, and whether the viewer follows the anchor.
    RVRoomInfo room_;
    bool followed_ = false;
    RVBaseCollectionView* tbv_ = add<RVBaseCollectionView>();
    /// Scrolls away with the list.
    AnchorHeaderView* headerView_;
    /// Over the list, not in it, so that it keeps its state while rows come and go beneath. While the
    /// list is empty it is hidden, and the list's blank space holds its place.
    AnchorSectionHeader* sectionHeader_ = tbv_->add<AnchorSectionHeader>();
    PagedLoader<RVVideoInfo> loader_;
    QString anchorUid_;
    bool isShowHot_ = false;
};

}  // namespace rovane
