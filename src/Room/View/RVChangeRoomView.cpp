#include "Room/View/RVChangeRoomView.h"

#include "App/State/RVSession.h"
#include "Common/Model/Formats.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Home/Model/HomeTool.h"
#include "Room/View/RoomStyles.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Ui/Backdrop.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/SegmentedControl.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::RoomSwitcher;

/// A row of either list: the room's picture, title and anchor, with how many watch a recommended room, or
/// whether a room of the history is live. The room on screen is marked in the accent.
class RVChangeRoomCell : public View {
public:
    RVChangeRoomCell() {
        liveLabel_->setBackground(Colors::accent);
        titleLabel_->setMaxLines(1);
    }

    void setModel(const RVRoomItem& room, bool selected) {
        show(room, room.nickname, selected);
        cntLabel_->setText(getNumberFormat(room.online.toLongLong()));
        cntIcon_->show();
        liveLabel_->hide();
    }

    void setHistoryModel(const WatchHistory& record, bool selected) {
        show(record, record.nickname, selected);
        cntLabel_->setText(QString());
        cntIcon_->hide();
        liveLabel_->setVisible(record.status == LiveStatus::Live);
    }

protected:
    void layoutChildren() override {
        place(spicImg_).size(looks::cover.width(), looks::cover.height()).left(8).centerY();
        place(liveLabel_).size(25, 10).alignTop(spicImg_).alignRight(spicImg_);
        place(titleLabel_).rightOf(spicImg_, looks::gap).right(looks::gap).alignTop(spicImg_).height(25);
        const int countWidth = cntLabel_->sizeHint().width();
        place(cntLabel_).width(countWidth).right(looks::gap).below(titleLabel_).height(20);
        place(cntIcon_)
            .size(looks::countIconSide, looks::countIconSide)
            .leftOf(cntLabel_, looks::gap)
            .centerYOn(cntLabel_);
        place(subTitleLabel_)
            .rightOf(spicImg_, looks::gap)
            .leftOf(cntIcon_, looks::gap)
            .below(titleLabel_)
            .height(20);
        place(separator_).alignLeft(spicImg_).right(0).bottom(0).height(0.5);
    }

private:
    void show(const RVRoomConfig& room, const QString& nickname, bool selected) {
        spicImg_->downloadImage(room.spic, "default_room");
        spicImg_->setBorder(Colors::accent, selected ? 1 : 0);
        titleLabel_->setText(room.title);
        titleLabel_->setTextColor(selected ? Colors::accent : Colors::textOnDark);
        subTitleLabel_->setText(nickname);
        subTitleLabel_->setTextColor(selected ? Colors::accent : Colors::secondaryText);
        cntLabel_->setTextColor(selected ? Colors::accent : Colors::secondaryText);
        cntIcon_->setPicture(selected ? "ic_accountblue" : "ic_account");
        setAccessibleName(room.title);
        setNeedsLayout();
    }

    WebImageView* spicImg_ = add<WebImageView>();
    Label* liveLabel_ = add<Label>("LIVE", RoomStyles::liveBadge, Qt::AlignCenter);
    Label* titleLabel_ = add<Label>(QString(), RoomStyles::barButton);
    Label* subTitleLabel_ = add<Label>(QString(), RoomStyles::detail);
    Label* cntLabel_ = add<Label>(QString(), RoomStyles::detail, Qt::AlignRight | Qt::AlignVCenter);
    ImageView* cntIcon_ = add<ImageView>("ic_account", ContentMode::Fit);
    View* separator_ = add<View>(Palette::bodyText);
};

/// The day heading of the history.
class RVChangeRoomHeader : public View {
public:
    void setTitle(const QString& title) { titleLabel_->setText(title); }

protected:
    void layoutChildren() override { place(titleLabel_).fillWidth(10).fillHeight(); }

private:
    Label* titleLabel_ = add<Label>(QString(), RoomStyles::detail);
};

RVBaseTableView* darkList(View* parent) {
    auto* list = parent->add<RVBaseTableView>();
    list->setBackground(Qt::transparent);
    RVEmptyConfig config;
    config.netError.image = "pop_net_error";
    list->setConfig(config);
    return list;
}

}  // namespace

RVRoomLoginView::RVRoomLoginView()
    : picture_(add<ImageView>("ic_room_his_login", ContentMode::Fit)),
      line_(add<Label>("要登录才会显示观看历史哦！", RoomStyles::detail, Qt::AlignCenter)),
      loginBtn_(add<Button>(Icon{"ic_login_normal", "登录"})) {
    loginBtn_->setPicture("ic_login_pressed", Button::Pressed);
}

void RVRoomLoginView::layoutChildren() {
    place(line_).fillWidth().height(looks::promptLineHeight).centerY();
    place(picture_).size(looks::promptPicture, looks::promptPicture).centerX().above(line_, 5);
    place(loginBtn_)
        .size(looks::promptButton.width(), looks::promptButton.height())
        .centerX()
        .below(line_, 20);
}

RVChangeRoomView::RVChangeRoomView()
    : MaskPopup(),
      segment_(add<SegmentedControl>(QStringList{"热门推荐", "观看历史"})),
      recmdView_(darkList(this)),
      historyView_(darkList(this)),
      roomLoginView_(add<RVRoomLoginView>()),
      recommended_(recmdView_,
                   {
                       .request =
                           [this](int page, bool, const Callbacks& callbacks) {
                               pageAsked_ = page;
                               HomeTool::loadLiveListWithCategory(gameId_, HomeTool::roomsPageSize, page,
                                                                  callbacks);
                           },
                       .parse = [](const Json& reply) { return roomListOf(reply["data"]["rooms"]); },
                       .parseFirstPage =
                           [this](const Json& reply) {
                               totalCount_ = reply["data"]["cnt"].safeInteger();
                               return roomListOf(reply["data"]["rooms"]);
                           },
                       .changed = [this] { showRecommended(); },
                       // The first page's total ends the list; the first page itself never does.
                       .isLastPage =
                           [this](const Json&, int) {
                               return pageAsked_ > 1 && pageAsked_ * HomeTool::roomsPageSize >= totalCount_;
                           },
                       .failed =
                           [this](const Json&, bool firstPage) {
                               if (!firstPage)
                                   return;
                               recommended_.items.clear();
                               showRecommended();
                           },
                   }) {
    Backdrop::addTo(this, looks::panel);
    setAccessibleName("换个房间");
    historyView_->hide();
    roomLoginView_->hide();
    segment_->setTint(Colors::secondaryText);
    connect(segment_, &SegmentedControl::selected, this, [this](int index) {
        recmdView_->setVisible(index == 0);
        showHistoryTab(index == 1);
        if (index == 1)
            RVStatTool::trackEvent("gamelive_player_history");
    });
    historyHeader_ = RVRefreshHeader::addTo(historyView_, [this] { loadHistory(); });
    historyHeader_->setSpinnerColor(Colors::textOnDark);
    connect(roomLoginView_->loginBtn(), &Button::clicked, this,
            [this] { hideWithAnimation([this] { emit needLogin(); }); });
}

void RVChangeRoomView::show(const QString& gameId, const QString& roomId) {
    gameId_ = gameId;
    recommendedMark_ = roomId;
    historyMark_ = roomId;
    // The rows of the last opening stay until the first page replaces them.
    recommended_.refresh();
    showHistoryTab(segment_->selectedIndex() == 1);
    // The rows stay between openings, but never a guest's: the prompt stands in for them.
    if (RVSession::shared().isLogin())
        loadHistory();
    else
        showHistory({});
    showWithDistance(-kWidth, Qt::Horizontal);
}

void RVChangeRoomView::showHistoryTab(bool shown) {
    // A guest's prompt stands in for the list.
    const bool guest = !RVSession::shared().isLogin();
    historyView_->setVisible(shown && !guest);
    roomLoginView_->setVisible(shown && guest);
}

void RVChangeRoomView::showRecommended() {
    const std::vector<RVRoomItem>& rooms = recommended_.items;
    recmdView_->setSections({{
        .count = countOf(rooms),
        .rowLength = looks::rowHeight,
        .cells = cellsOf<RVChangeRoomCell>([this, &rooms](RVChangeRoomCell& cell, int row) {
            const RVRoomItem& room = rooms[row];
            cell.setModel(room, room.ID == recommendedMark_);
        }),
        .selected = [this, &rooms](int row) { choose(rooms[row]); },
    }});
}

void RVChangeRoomView::loadHistory() {
    historyLoad_.reset();
    historyView_->setEmptyType(EmptyType::Loading);
    WatchHistoryTool::requestHistory(
        false,
        [this](std::vector<WatchHistorySection> sections) {
            historyHeader_->endRefreshing();
            if (!sections.empty()) {
                const QString newest = sections.front().data.front().title;
                LastWatched::setTitle(newest);
            }
            showHistory(std::move(sections));
        },
        {
            .owner = &historyLoad_,
            .error = [this](const Json&) { historyFailed(EmptyType::DataError); },
            .failure = [this] { historyFailed(EmptyType::NetError); },
        });
}

// The rows already shown stay; the reason shows only without them.
void RVChangeRoomView::historyFailed(EmptyType reason) {
    historyHeader_->endRefreshing();
    historyView_->setEmptyType(reason);
}

void RVChangeRoomView::showHistory(std::vector<WatchHistorySection> sections) {
    history_ = std::move(sections);
    std::vector<ListSection> shown;
    for (const WatchHistorySection& section : history_) {
        shown.push_back({
            .count = countOf(section.data),
            .rowLength = looks::rowHeight,
            .header = {.length = shown.empty() ? looks::firstHeaderHeight : looks::headerHeight,
                       .view = cellsOf<RVChangeRoomHeader>(
                           [title = section.title()](RVChangeRoomHeader& header, int) {
                               header.setTitle(title);
                           })},
            .cells = cellsOf<RVChangeRoomCell>([this, &section](RVChangeRoomCell& cell, int row) {
                const WatchHistory& record = section.data[row];
                cell.setHistoryModel(record, record.ID == historyMark_);
            }),
            .selected = [this, &section](int row) { choose(section.data[row]); },
        });
    }
    historyView_->setSections(std::move(shown));
    historyView_->setEmptyType(history_.empty() ? EmptyType::NoData : EmptyType::Blank);
}

// The panel stays over the room, which changes behind it; the mark moves to the chosen row.
void RVChangeRoomView::choose(const RVRoomItem& room) {
    const RVRoomConfig chosen = room;
    historyMark_.clear();
    recommendedMark_ = chosen.ID;
    showRecommended();
    showHistory(std::move(history_));
    emit changeRoom(chosen);
}

void RVChangeRoomView::choose(const WatchHistory& record) {
    const WatchHistory chosen = record;
    // The recommended rooms become those of the chosen room's game, without a mark.
    gameId_ = chosen.gameId;
    recommendedMark_.clear();
    recommended_.refresh();
    historyMark_ = chosen.ID;
    showHistory(std::move(history_));
    emit changeRoom(chosen);
}

void RVChangeRoomView::layoutChildren() {
    place(segment_).size(250, 35).centerX().top((looks::barHeight - 35) / 2);
    for (View* list : std::initializer_list<View*>{recmdView_, historyView_})
        place(list).fillWidth().top(looks::barHeight).bottom(0);
    place(roomLoginView_).fillWidth().top(looks::barHeight).bottom(0);
}

}  // namespace rovane
