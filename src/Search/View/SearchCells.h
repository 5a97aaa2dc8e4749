#pragma once

#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Home/View/HomeRoomGameView.h"
#include "Search/Model/SearchModels.h"
#include "Search/View/SearchStyles.h"
#include "Ui/Label.h"

namespace rovane {

/// A room tile of the result grids.
class SearchLiveView : public HomeRoomGameView {
public:
    void setLiveModel(const SearchLiveModel& model);
    const SearchLiveModel& liveModel() const { return liveModel_; }

private:
    SearchLiveModel liveModel_;
};

/// A video tile of the result grids: the cover with its game, the title, the uploader and the plays.
class SearchVideoCell : public View {
public:
    SearchVideoCell();

    void setVideoModel(const SearchVideoModel& model);
    WebImageView* imageView() const { return imageView_; }

protected:
    void layoutChildren() override;

private:
    WebImageView* imageView_ = add<WebImageView>();
    Label* gameLabel_ = add<Label>("", SearchStyles::onDark);
    Label* titleLabel_ = add<Label>("", SearchStyles::roomTitle);
    Label* nameLabel_ = add<Label>("", SearchStyles::detail);
    ImageView* watchIcon_ = add<ImageView>("search_video_playnum");
    Label* watchLabel_ = add<Label>("", SearchStyles::detail, Qt::AlignRight);
};

/// A row of the anchors: the avatar, the name with the live badge, and the followers.
class SearchAnchorCell : public RVBaseCell {
public:
    SearchAnchorCell();

    void setLiveModel(const SearchLiveModel& model);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatar_ = add<WebImageView>();
    Label* nameLabel_ = add<Label>("", SearchStyles::title);
    ImageView* liveIcon_ = add<ImageView>("search_live_icon");
    Label* subscribeLabel_ = add<Label>("", SearchStyles::detail, Qt::AlignRight);
};

/// An anchor of the combined results: the avatar over the name and the followers.
class SearchUnionAnchorCell : public View {
public:
    SearchUnionAnchorCell();

    void setData(const SearchLiveModel& model);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatar_ = add<WebImageView>();
    ImageView* gender_ = add<ImageView>();
    Label* nickName_ = add<Label>("", SearchStyles::keyword, Qt::AlignCenter);
    Label* follows_ = add<Label>("", SearchStyles::smallDetail, Qt::AlignCenter);
};

/// A recommended room of the history page.
class SearchHistoryRoomView : public View {
public:
    SearchHistoryRoomView();

    void setData(const SearchLiveModel& model);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatar_ = add<WebImageView>();
    ImageView* gender_ = add<ImageView>();
    Label* titleLabel_ = add<Label>("", SearchStyles::title);
    ImageView* statusIcon_ = add<ImageView>("search_live_icon");
    Label* nameLabel_ = add<Label>("", SearchStyles::detail);
    Label* onlineLabel_ = add<Label>("", SearchStyles::smallDetail, Qt::AlignRight);
    ImageView* onlineIcon_ = add<ImageView>("room_online_icon");
    Hairline* line_ = add<Hairline>();
};

/// A recommended video of the history page.
class SearchHistoryVideoView : public View {
public:
    SearchHistoryVideoView();

    void setData(const SearchVideoModel& model);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatar_ = add<WebImageView>();
    ImageView* gender_ = add<ImageView>();
    Label* titleLabel_ = add<Label>("", SearchStyles::title);
    Label* nameLabel_ = add<Label>("", SearchStyles::detail);
    Label* gameLabel_ = add<Label>("", SearchStyles::smallDetail);
    ImageView* timeIcon_ = add<ImageView>("search_time_icon");
    Label* timeLabel_ = add<Label>("", SearchStyles::smallDetail);
    Label* playNumLabel_ = add<Label>("", SearchStyles::smallDetail, Qt::AlignRight);
    Hairline* line_ = add<Hairline>();
};

}  // namespace rovane
