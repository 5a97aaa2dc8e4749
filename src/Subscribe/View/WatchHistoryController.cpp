#include "Subscribe/View/WatchHistoryController.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Common/View/RVBaseCell.h"
#include "Common/View/RVRefreshHeader.h"
#include "Common/View/WebImageView.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/View/SubscribeStyles.h"
#include "Ui/Button.h"

namespace rovane {
namespace {

namespace looks = SubscribeStyles::WatchHistory;

constexpr Duration kEditSlide = 300ms;

class WatchHistoryHeadView : public View {
public:
    WatchHistoryHeadView() : View(Colors::pageBackground) {}
    void setTitle(const QString& title) { title_->setText(title); }

protected:
    void layoutChildren() override { place(title_).fillWidth(12).fillHeight(); }

private:
    Label* title_ = add<Label>("", SubscribeStyles::rowTitle);
};

class WatchHistoryCell : public RVBaseCell {
public:
    WatchHistoryCell() {
        setPressedBackground(Colors::surface);
        cover_->setClipsToCorners(true);
        cover_->setCornerRadius(3);
        live_->setBackground(Colors::accent);
    }

    void setData(const WatchHistory& record, bool toEdit) {
        cover_->downloadImage(record.spic, "default_room");
        title_->setText(record.title);
        name_->setText(record.nickname);
        gender_->setPicture(record.gender == 2 ? "room_gender_male" : "room_gender_female");
        check_->setPicture(record.checked ? "watchhistory_check" : "watchhistory_uncheck");
        live_->setVisible(record.status == LiveStatus::Live);
        check_->setVisible(toEdit);
        toEdit_ = toEdit;
        setAccessibleName(record.title);
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        place(cover_).size(120, 67.5).left(toEdit_ ? 64 : 12).top(12);
        setSeparatorInset(cover_->frame().right() + 12);
        RVBaseCell::layoutChildren();
        place(live_).size(36, 20).alignRight(cover_).alignTop(cover_);
        place(check_).size(24, 24).leftOf(cover_, 20).centerYOn(cover_);
        const double middle = cover_->frame().center().y();
        place(title_).rightOf(cover_, 12).right(toEdit_ ? 0 : 20).bottom(height() - middle + 3).height(20);
        place(name_).alignLeft(title_).top(middle + 3).height(17).maxWidth(width() - title_->x() - 36);
        place(gender_).size(14, 14).rightOf(name_, 4).centerYOn(name_);
    }

private:
    WebImageView* cover_ = add<WebImageView>();
    Label* live_ = add<Label>("LIVE", SubscribeStyles::liveBadge, Qt::AlignCenter);
    ImageView* check_ = add<ImageView>();
    Label* title_ = add<Label>("", SubscribeStyles::rowTitle);
    Label* name_ = add<Label>("", SubscribeStyles::rowDetail);
    ImageView* gender_ = add<ImageView>();
    bool toEdit_ = false;
};

}  // namespace

WatchHistoryController::WatchHistoryController() : RVBase2Controller(Colors::surface) {
    addBackTypeNavBar("观看历史");
    editBtn_ = navBarView()->addRightButton("编辑", [this] { editBtnClick(); });
    tableView_ = containerView()->add<RVBaseTableView>();
    tableView_->setBackground(Palette::listBackground);
    header_ = RVRefreshHeader::addTo(tableView_, [this] { loadDataByCache(false); });
    editContainer_ = containerView()->add<View>(Colors::surface);
    allBtn_ = editContainer_->add<Button>("全选", SubscribeStyles::editButton);
    deleteBtn_ = editContainer_->add<Button>("删除", SubscribeStyles::editButton.in(Palette::coral));
    deleteBtn_->setTitleColor(Colors::secondaryText, Button::Disabled);
    deleteBtn_->setEnabled(false);
    editLine_ = editContainer_->add<Hairline>();
    editDivider_ = editContainer_->add<View>(Colors::separator);
    allBtn_->onClick([this] { allBtnClick(); });
    deleteBtn_->onClick([this] { deleteBtnClick(); });
    setSections();
    loadDataByCache(true);
}

void WatchHistoryController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    const int barSpace = edit_ ? looks::editBarHeight : 0;
    place(tableView_).fillWidth().top().bottom(barSpace);
    place(editContainer_).fillWidth().height(looks::editBarHeight).bottom(barSpace - looks::editBarHeight);
    place(allBtn_).left().top().bottom().width(editContainer_->width() / 2.0);
    place(deleteBtn_).rightOf(allBtn_).right().fillHeight();
    place(editLine_).fillWidth().top();
    place(editDivider_).size(0.5, looks::editBarHeight - 16).centerX().centerY();
}

void WatchHistoryController::loadDataByCache(bool useCache) {
    tableView_->setEmptyType(EmptyType::Loading);
    WatchHistoryTool::requestHistory(useCache, [this](auto sections) { received(std::move(sections)); },
                                     {
                                         .owner = &load_,
                                         .error = [this](const Json&) { failed(EmptyType::DataError); },
                                         .failure = [this] { failed(EmptyType::NetError); },
                                     });
}

void WatchHistoryController::received(std::vector<WatchHistorySection> sections) {
    data_ = std::move(sections);
    if (!data_.empty() && !data_.front().data.empty())
        LastWatched::setTitle(data_.front().data.front().title);
    setSections();
    updateDeleteTitle();
    header_->endRefreshing();
    tableView_->setEmptyType(EmptyType::NoData);
}

void WatchHistoryController::failed(EmptyType reason) {
    header_->endRefreshing();
    tableView_->setEmptyType(reason);
}

void WatchHistoryController::editBtnClick() {
    edit_ = !edit_;
    editBtn_->setTitle(edit_ ? "取消" : "编辑");
    showEditButton();
    if (!edit_) {
        forEachRecord([](WatchHistory& record) { record.checked = false; });
        allSelected_ = false;
        updateDeleteTitle();
    }
    tableView_->refillCells();
    // From where it was, to where the layout now puts it.
    editContainer_->setTranslation({0, edit_ ? looks::editBarHeight : -looks::editBarHeight});
    setNeedsLayout();
    layoutNow();
    editContainer_->slideTo({}, kEditSlide);
}

void WatchHistoryController::showEditButton() {
    // With no record there is nothing to edit; deleting the last one leaves the editing to be cancelled.
    editBtn_->setVisible(!data_.empty() || edit_);
}

void WatchHistoryController::allBtnClick() {
    if (!edit_)
        return;
    allSelected_ = !allSelected_;
    forEachRecord([this](WatchHistory& record) { record.checked = allSelected_; });
    tableView_->refillCells();
    updateDeleteTitle();
}

void WatchHistoryController::updateDeleteTitle() {
    int marked = 0;
    forEachRecord([&marked](WatchHistory& record) { marked += record.checked ? 1 : 0; });
    deleteBtn_->setTitle(marked == 0 ? QString("删除") : QString("%1(%2)").arg("删除").arg(marked));
    deleteBtn_->setEnabled(marked > 0);
}

void WatchHistoryController::deleteBtnClick() {
    QStringList ids;
    bool removed = false;
    for (WatchHistorySection& section : data_) {
        std::erase_if(section.data, [&](const WatchHistory& record) {
            if (!record.checked)
                return false;
            if (!record.recordId.isEmpty())
                ids << record.recordId;
            removed = true;
            return true;
        });
    }
    std::erase_if(data_, [](const WatchHistorySection& section) { return section.data.empty(); });
    if (!removed)
        return;
    updateDeleteTitle();
    setSections();
    if (ids.isEmpty())
        return;
    // The records are gone at once; if the server keeps them, the list shows them again.
    const auto refused = [this](const QString& message) {
        CommonFunc::showTip(message.isEmpty() ? "请检查网络" : message, this);
        loadDataByCache(false);
    };
    UserTool::delUserRecordByArray(
        ids, {
                 .owner = &deletion_,
                 .error = [refused](const Json& reply) { refused(reply["message"].safeString()); },
                 .failure = [refused] { refused({}); },
             });
}

void WatchHistoryController::rowTapped(int section, int row) {
    WatchHistory& record = data_[section].data[row];
    if (edit_) {
        record.checked = !record.checked;
        if (allSelected_ && !record.checked)
            allSelected_ = false;
        tableView_->refillCells();
        updateDeleteTitle();
    } else if (record.verscr || RVSettings::shared().isDrmpByGameID(record.gameId)) {
        Router::shared().open(pages::portraitRoom, {.rooms = {record}, .index = 0, .presented = true});
    } else {
        Router::shared().open(pages::gameRoom, record);
    }
}

void WatchHistoryController::setSections() {
    std::vector<ListSection> sections;
    for (int index = 0; const WatchHistorySection& section : data_) {
        sections.push_back({
            .count = countOf(section.data),
            .rowLength = looks::rowHeight,
            .header = {looks::headerHeight,
                       cellsOf<WatchHistoryHeadView>(
                           [this](WatchHistoryHeadView& view, int at) { view.setTitle(data_[at].title()); })},
            .cells = cellsOf<WatchHistoryCell>([this, index](WatchHistoryCell& cell, int row) {
                const std::vector<WatchHistory>& records = data_[index].data;
                cell.setData(records[row], edit_);
                cell.setSeparatorVisible(row + 1 < countOf(records));
            }),
            .selected = [this, index](int row) { rowTapped(index, row); },
        });
        ++index;
    }
    tableView_->setSections(std::move(sections));
    showEditButton();
}

void WatchHistoryController::forEachRecord(const std::function<void(WatchHistory&)>& visit) {
    for (WatchHistorySection& section : data_)
        std::ranges::for_each(section.data, visit);
}

}  // namespace rovane
