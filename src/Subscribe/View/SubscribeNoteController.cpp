#include "Subscribe/View/SubscribeNoteController.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSettings.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Message/Model/RVPushManager.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Subscribe/View/SubscribeStyles.h"
#include "Ui/Button.h"

namespace rovane {
namespace {

namespace looks = SubscribeStyles::Notices;

const QString kNoNetwork = "请检查网络";

class HintBand : public View {
public:
    HintBand() : View(Colors::pageBackground) {}

protected:
    void layoutChildren() override {
        place(band_).fillWidth().top().height(40);
        place(text_).fillWidth(12).fillHeight();
        place(line_).fillWidth().bottom();
    }

private:
    View* band_ = add<View>(Colors::surface);
    Label* text_ = band_->add<Label>("可在这里取消订阅主播、设置开播提醒", SubscribeStyles::hint);
    Hairline* line_ = band_->add<Hairline>();
};

class SubscribeNoteCell : public RVBaseCell {
    Q_OBJECT

public:
    SubscribeNoteCell() {
        setSeparatorInset(0);
        avatar_->setCornerRadius(29);
        avatar_->setClipsToCorners(true);
        focusButton_->setFill(SubscribeStyles::unfollow);
        focusButton_->setCornerRadius(13.5);
        capsule_->setCornerRadius(13.5);
        noteButton_->setAccessibleName("开播提醒");
        using Type = SubscribeNoteController::ButtonType;
        noteButton_->onClick([this] { emit clickBlock(Type::Notice, uid_); });
        focusButton_->onClick([this] { emit clickBlock(Type::Follow, uid_); });
        unfocusButton_->onClick([this] { emit clickBlock(Type::Unfollow, uid_); });
    }

    void setData(const SubscribeNoteModel& model) {
        uid_ = model.uid;
        avatar_->downloadImage(model.avatar + "-big", "default_avatar");
        gender_->setPicture(model.gender == 1 ? "gender_female" : "gender_male");
        liveIcon_->setVisible(model.status == LiveStatus::Live);
        name_->setText(model.nickname);
        focusLabel_->setStyledText({{"订阅：", Colors::secondaryText}, {model.follows, Colors::accent}});
        noteButton_->setPicture(model.isNotified() ? "subscribe_noticed" : "subscribe_unnoticed");
        noteButton_->setSelected(model.isNotified());
        capsule_->setVisible(!model.unfocused);
        focusButton_->setVisible(model.unfocused);
        setAccessibleName(model.nickname);
        setNeedsLayout();
    }

signals:
    /// With the anchor of the row shown.
    void clickBlock(rovane::SubscribeNoteController::ButtonType type, const QString& anchorUid);

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(avatar_).size(58, 58).left(12).centerY();
        place(gender_).size(19, 19).alignRight(avatar_).alignBottom(avatar_);
        place(focusButton_).size(91, 27).right(12).centerY();
        place(capsule_).cover(focusButton_);
        place(noteButton_).width(36).fillHeight().right();
        place(divider_).size(0.5, 16).leftOf(noteButton_).centerY();
        place(unfocusButton_).fillHeight().left().leftOf(noteButton_);
        place(name_).rightOf(avatar_, 12).bottom(height() / 2 + 2).height(20).maxWidth(width() - 250);
        place(liveIcon_).size(27, 13).rightOf(name_, 5).centerYOn(name_);
        place(focusLabel_).alignLeft(name_).top(height() / 2 + 8).height(16).leftOf(focusButton_, 8);
    }

private:
    QString uid_;
    WebImageView* avatar_ = add<WebImageView>();
    ImageView* gender_ = add<ImageView>();
    Label* name_ = add<Label>("", SubscribeStyles::broadcasterName);
    ImageView* liveIcon_ = add<ImageView>("subscribe_live");
    Label* focusLabel_ = add<Label>("", SubscribeStyles::followCount);
    Button* focusButton_ = add<Button>("添加关注", SubscribeStyles::followButton);
    View* capsule_ = add<View>(Colors::accent);
    Button* noteButton_ = capsule_->add<Button>(Icon{"subscribe_unnoticed", "开播提醒"});
    Button* unfocusButton_ = capsule_->add<Button>(" 已关注", SubscribeStyles::followButton);
    View* divider_ = capsule_->add<View>(Colors::textOnDark);
};

}  // namespace

SubscribeNoteController::SubscribeNoteController()
    : loader_(tableView_,
              {
                  .request =
                      [](int page, bool, const Callbacks& callbacks) {
                          UserTool::getUserFollowWithPage(page, UserTool::followsPageSize, callbacks);
                      },
                  .parse =
                      [](const Json& reply) { return roomListOf<SubscribeNoteModel>(reply["data"]["list"]); },
                  .changed = [this] { setSections(); },
              }) {
    addBackTypeNavBar("我的订阅");
    tableView_->setHeaderView(std::make_unique<HintBand>(), looks::hintHeight);
    setSections();
    loader_.refresh();
}

void SubscribeNoteController::viewWillAppear() {
    RVStatTool::trackPageBegin("我的订阅");
}

void SubscribeNoteController::viewWillDisappear() {
    RVStatTool::trackPageEnd("我的订阅");
}

void SubscribeNoteController::clickCellButtonType(ButtonType type, const QString& anchorUid) {
    SubscribeNoteModel* model = modelOf(anchorUid);
    if (!model)
        return;
    if (type == ButtonType::Notice)
        switchReminder(*model);
    else
        setFollowing(*model, type == ButtonType::Follow);
}

SubscribeNoteModel* SubscribeNoteController::modelOf(const QString& anchorUid) {
    const auto found = std::ranges::find(loader_.items, anchorUid, &SubscribeNoteModel::uid);
    return found == loader_.items.end() ? nullptr : &*found;
}

void SubscribeNoteController::switchReminder(SubscribeNoteModel& model) {
    if (!model.isNotified() && !DeviceTool::isAllowedNotification())
        return DeviceTool::showSettingNotificationAlert();
    const int before = model.notify;
    model.notify = model.isNotified() ? 0 : 1;
    tableView_->refillCells();
    // Put back on refusal or silence, unless the row has changed since.
    const auto putBack = [this, uid = model.uid, before, after = model.notify] {
        SubscribeNoteModel* current = modelOf(uid);
        if (current && current->notify == after) {
            current->notify = before;
            tableView_->refillCells();
        }
    };
    RVPushManager::bbNotifySwitchWithRoomid(
        model.getPlayRoomID(), model.isNotified(),
        {
            .owner = &changes_,
            .success =
                [this, uid = model.uid](const Json&) {
                    const SubscribeNoteModel* current = modelOf(uid);
                    if (current)
                        CommonFunc::showTip(current->isNotified() ? "已开启" : "已关闭", this);
                },
            .error =
                [this, putBack](const Json& reply) {
                    putBack();
                    CommonFunc::showTip(reply["message"].safeString(), this);
                },
            .failure =
                [this, putBack] {
                    putBack();
                    CommonFunc::showTip(kNoNetwork, this);
                },
        });
}

void SubscribeNoteController::setFollowing(SubscribeNoteModel& model, bool following) {
    const SubscribeNoteModel before = model;
    model.unfocused = !following;
    model.notify = 0;
    tableView_->refillCells();
    const auto putBack = [this, before](const QString& message) {
        if (SubscribeNoteModel* current = modelOf(before.uid)) {
            current->unfocused = before.unfocused;
            current->notify = before.notify;
            tableView_->refillCells();
        }
        CommonFunc::showTip(message, this);
    };
    UserTool::focusAnchor(model.uid, following,
                          {
                              .owner = &changes_,
                              .error =
                                  [putBack](const Json& reply) {
                                      const QString message = reply["message"].safeString();
                                      putBack(message.isEmpty() ? kNoNetwork : message);
                                  },
                              .failure = [putBack] { putBack(kNoNetwork); },
                          });
}

void SubscribeNoteController::setSections() {
    tableView_->setSections({{
        .count = countOf(loader_.items),
        .rowLength = looks::rowHeight,
        .cells = cellsOf<SubscribeNoteCell>(
            [this](SubscribeNoteCell& cell) {
                connect(&cell, &SubscribeNoteCell::clickBlock, this,
                        &SubscribeNoteController::clickCellButtonType);
            },
            [this](SubscribeNoteCell& cell, int row) { cell.setData(loader_.items[row]); }),
        .selected =
            [this](int row) {
                const SubscribeNoteModel& model = loader_.items[row];
                if (model.verscr || RVSettings::shared().isDrmpByGameName(model.gameName))
                    Router::shared().open(pages::portraitRoom,
                                          {.rooms = {model}, .index = 0, .presented = true});
                else
                    Router::shared().open(pages::gameRoom, model);
            },
    }});
}

}  // namespace rovane

#include "SubscribeNoteController.moc"
