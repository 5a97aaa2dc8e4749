#include "Gift/View/RVPropDetailView.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVGlobalObject.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/WebImageView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Ui/Alert.h"
#include "Ui/Popup.h"
#include "Ui/Screen.h"
#include "Ui/Style.h"

namespace rovane {
namespace {

constexpr QSize kCardSize{290, 330};
/// Holdings of these kinds and above are for the desktop client only.
constexpr qint64 kFirstDesktopOnlyKind = 4;
constexpr QColor kNoteRed{0xEB, 0x7A, 0x77};
constexpr int kValidityHeight = 20;

int viewerTier() {
    return RVGlobalObject::shared().user.slevel.pos;
}

View* screenView() {
    return nearest<View>(Screen::current().topFullScreenPage());
}

void refreshWealth(std::function<void()> done) {
    RVUser::userRichUpdate(
        {.owner = &RVGlobalObject::shared(), .success = [done = std::move(done)](const Json&) {
             if (done)
                 done();
         }});
}

}  // namespace

RVPropDetailView::RVPropDetailView(const RVProp& prop, const RVRoomInfo& room)
    : View(Qt::white), prop_(prop), room_(room) {
    setFrame({QPoint(), kCardSize});
    setCornerRadius(12);
    picture_ = add<WebImageView>(ContentMode::Fit);
    picture_->downloadImage(prop.largeImg);
    name_ = add<Label>(prop.name, 17);
    name_->setBold();
    name_->setAlignment(Qt::AlignCenter);
    count_ = add<Label>("", 13, Colors::detailText);
    count_->setAlignment(Qt::AlignCenter);
    validity_ = add<Label>();
    validity_->setAlignment(Qt::AlignCenter);
    validity_->hide();
    txt_ = add<Label>(prop.txt, 13, Colors::detailText);
    txt_->setAlignment(Qt::AlignCenter);
    txt_->setMaxLines(3);
    unsupported_ = add<Label>("移动端暂未开放，请在PC端使用", 12, kNoteRed);
    unsupported_->setAlignment(Qt::AlignCenter);
    minus_ = add<Button>("−", 20, Colors::accent);
    minus_->setAccessibleName("减少");
    minus_->onClick([this] { step(-1); });
    useCountLabel_ = add<Label>("1", 16);
    useCountLabel_->setAlignment(Qt::AlignCenter);
    plus_ = add<Button>("+", 20, Colors::accent);
    plus_->setAccessibleName("增加");
    plus_->onClick([this] { step(1); });
    useButton_ = add<Button>(isFragment() ? "合 成" : "使 用", 16);
    useButton_->primaryStyle();
    useButton_->setCornerRadius(20);
    useButton_->onClick([this] {
        if (used)
            used(this, prop_, stepperShown_ ? useCount_ : 1);
    });
    setUserProp(prop);
    // The stepper keeps its number across the refresh after a use.
    useCount_ = isFragment() ? mostUses() : 1;
    useCountLabel_->setText(QString::number(useCount_));
}

Popup* RVPropDetailView::show(const RVProp& prop, const RVRoomInfo& room,
                              std::function<void(RVPropDetailView*, const RVProp&, qint64)> onUse) {
    auto detail = std::make_unique<RVPropDetailView>(prop, room);
    detail->used = std::move(onUse);
    return Popup::show(std::move(detail));
}

void RVPropDetailView::setUserProp(const RVProp& prop) {
    prop_ = prop;
    count_->setText(QString("拥有：%1").arg(held()));
    const qint64 endTime = prop.lightProp ? prop.lightProp->endTime.toLongLong() : 0;
    if (endTime >= 1) {
        const qint64 lasts = endTime - prop.lightProp->beginTime.toLongLong();
        validity_->setStyledText(
            {{"时效：", Colors::detailText, Fonts::regular(13), {}},
             {lessSecondToDay(std::max<qint64>(lasts, 0)), kNoteRed, Fonts::regular(13), {}}});
    }
    if (validity_->isHidden() == (endTime >= 1)) {
        validity_->setVisible(endTime >= 1);
        setFrame({frame().topLeft(), kCardSize + QSize(0, endTime >= 1 ? kValidityHeight : 0)});
    }
    const qint64 kind = prop.lightProp ? prop.lightProp->propType : 0;
    const bool desktopOnly = kind >= kFirstDesktopOnlyKind;
    const bool tooFewFragments = isFragment() && held() < prop.combNum;
    const bool usable = held() > 0 && !desktopOnly && !tooFewFragments && prop.canUseIn(room_, viewerTier());
    useButton_->setEnabled(usable);
    unsupported_->setVisible(desktopOnly);
    stepperShown_ = usable && prop.lightProp->multiUse == 1;
    for (View* view : std::initializer_list<View*>{minus_, useCountLabel_, plus_})
        view->setVisible(stepperShown_);
}

qint64 RVPropDetailView::mostUses() const {
    if (!isFragment())
        return held();
    return prop_.combNum > 0 ? held() / prop_.combNum : 0;
}

void RVPropDetailView::step(int by) {
    if (by < 0 && useCount_ <= 1)
        return CommonFunc::showTip("不能再少了", this, Tip::Position::Top);
    if (by > 0 && useCount_ >= mostUses())
        return CommonFunc::showTip("不能再多了", this, Tip::Position::Top);
    useCount_ += by;
    useCountLabel_->setText(QString::number(useCount_));
}

void RVPropDetailView::layoutChildren() {
    place(picture_).size(96, 96).centerX().top(24);
    place(name_).fillWidth(16).below(picture_, 10).height(24);
    place(count_).fillWidth(16).below(name_, 2).height(18);
    place(validity_).fillWidth(16).below(count_, 2).height(validity_->isHidden() ? 0 : kValidityHeight);
    place(txt_).fillWidth(20).below(validity_, 4).height(38);
    place(unsupported_).fillWidth(16).below(txt_, 6).height(20);
    place(useCountLabel_).size(50, 32).centerX().below(txt_, 6);
    place(minus_).size(40, 32).leftOf(useCountLabel_).below(txt_, 6);
    place(plus_).size(40, 32).rightOf(useCountLabel_).below(txt_, 6);
    place(useButton_).fillWidth(40).height(40).bottom(18);
}

namespace {

void lowered(RVPropDetailView* detail, RVProp prop, qint64 count) {
    if (detail && prop.lightProp) {
        prop.lightProp->count -= count;
        detail->setUserProp(prop);
    }
}

void useGift(RVPropDetailView* detail, const RVProp& prop, qint64 count, const RVRoomInfo& room,
             const std::function<void(PropType)>& done) {
    if (BarrageTool::shared().connectState() != BarrageState::SignedIn)
        return CommonFunc::showMessage("尚未连接聊天服", screenView());
    if (room.uid == RVGlobalObject::shared().user.uid)
        return CommonFunc::showMessage("不能给自己的直播间送礼", screenView());
    UserTool::sendStorage(count, prop.lightProp->ID, room.ID,
                          {.owner = detail,
                           .success =
                               [detail, prop, count, done](const Json&) {
                                   CommonFunc::showTip("礼物已送达", screenView());
                                   lowered(detail, prop, count);
                                   done(PropType::Gift);
                               },
                           .error =
                               [](const Json& reply) {
                                   Alert::show("提示", reply["message"].safeString(), {{"确定", {}}});
                               },
                           .failure = [] { CommonFunc::showMessage("网络错误", screenView()); }});
}

void openPackage(RVPropDetailView* detail, const RVProp& prop, const std::function<void(PropType)>& done) {
    const auto open = [detail, prop, done] {
        UserTool::propUsePackagePid(prop.lightProp->ID,
                                    {.owner = detail,
                                     .success =
                                         [prop, done](const Json& reply) {
                                             QString text;
                                             for (const Json& entry : reply["data"].safeArray()) {
                                                 if (entry["count"].safeInteger() == 0)
                                                     continue;
                                                 text += entry["type"].safeInteger() == 3
                                                             ? QString("%1x%2;")
                                                                   .arg(entry["name"].safeString())
                                                                   .arg(entry["count"].safeInteger())
                                                             : QString("%1%2;")
                                                                   .arg(entry["count"].safeInteger())
                                                                   .arg(entry["name"].safeString());
                                             }
                                             if (!text.isEmpty())
                                                 Alert::show("恭喜你获得", text, {{"好", {}}});
                                             refreshWealth([done] { done(PropType::Package); });
                                         },
                                     .error =
                                         [](const Json& reply) {
                                             CommonFunc::showTip(reply["message"].safeString(), screenView());
                                         }});
    };
    if (prop.useCharge == 0)
        return open();
    Alert::show("打开礼包", QString("确认花费%1金币打开该礼包吗？").arg(prop.useCharge),
                {{"取消", {}}, {"确认", open}});
}

void useCurrency(RVPropDetailView* detail, const RVProp& prop, qint64 count,
                 const std::function<void(PropType)>& done) {
    UserTool::propUseCurrencyPid(prop.lightProp->ID, count,
                                 {.owner = detail, .success = [detail, prop, count, done](const Json& reply) {
                                      const qint64 coin = reply["data"]["coin"].safeInteger();
                                      const qint64 gold = reply["data"]["gold"].safeInteger();
                                      QString text = "恭喜你获得";
                                      if (coin != 0)
                                          text += QString("%1洛凡币 ").arg(coin);
                                      if (gold != 0)
                                          text += QString("%1金币").arg(gold);
                                      if (coin != 0 || gold != 0)
                                          CommonFunc::showTip(text.trimmed(), screenView());
                                      lowered(detail, prop, count);
                                      refreshWealth([done] { done(PropType::Currency); });
                                  }});
}

void useCounted(RVPropDetailView* detail, const RVProp& prop, qint64 count,
                const std::function<void(PropType)>& done) {
    const bool isFragment = prop.type == qint64(PropType::Fragment);
    const auto success = [detail, prop, count, done, isFragment](const Json& reply) {
        const qint64 gained = reply["data"]["count"].safeInteger();
        if (gained != 0) {
            lowered(detail, prop, isFragment ? gained * std::max<qint64>(prop.combNum, 1) : count);
            CommonFunc::showTip(
                isFragment
                    ? QString("恭喜你成功合成%1个%2").arg(gained).arg(reply["data"]["name"].safeString())
                    : QString("恭喜你获得%1经验").arg(gained),
                screenView());
        }
        done(isFragment ? PropType::Fragment : PropType::ExpCard);
    };
    if (!isFragment)
        return UserTool::propUseExpcardPid(prop.lightProp->ID, count, {.owner = detail, .success = success});
    UserTool::propUsePossessPid(prop.lightProp->ID, count,
                                {.owner = detail,
                                 .success = success,
                                 .error =
                                     [](const Json& reply) {
                                         Alert::show("提示", reply["message"].safeString(), {{"确定", {}}});
                                     },
                                 .failure = [] { CommonFunc::showMessage("网络错误", screenView()); }});
}

}  // namespace

void PropUse::use(RVPropDetailView* detail, const RVProp& prop, qint64 count, const RVRoomInfo& room,
                  std::function<void(PropType)> usedSuccess) {
    if (!prop.lightProp)
        return;
    switch (PropType(prop.type)) {
    case PropType::Gift:
        return useGift(detail, prop, count, room, usedSuccess);
    case PropType::Package:
        return openPackage(detail, prop, usedSuccess);
    case PropType::RenameCard:
        // The nickname page belongs to the account pages of another version.
        return Router::shared().open(Destination::Profile);
    case PropType::Currency:
        return useCurrency(detail, prop, count, usedSuccess);
    case PropType::ExpCard:
    case PropType::Fragment:
        return useCounted(detail, prop, count, usedSuccess);
    }
}

}  // namespace rovane
