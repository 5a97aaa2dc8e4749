#include "Gift/View/RVPropDetailView.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Gift/View/GiftStyles.h"
#include "Gift/View/MPGiftView.h"
#include "Ui/Alert.h"
#include "Ui/ImageView.h"
#include "Ui/Popup.h"
#include "Ui/Screen.h"
#include "Ui/Style.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::PropDetail;

/// Holdings of these kinds and above are for the desktop client only.
constexpr qint64 kFirstDesktopOnlyKind = 4;
constexpr qsizetype kShortDescription = 15;

/// The screen turns to portrait before the nickname page comes.
constexpr Duration kTurnBeforeRename = 400ms;

int viewerTier() {
    return RVSession::shared().user().slevel.pos;
}

View* screenView() {
    return nearest<View>(Screen::current().topFullScreenPage());
}

void refreshWealth(std::function<void()> done) {
    UserTool::userRichUpdate(
        {.owner = &RVGlobalObject::shared(), .success = [done = std::move(done)](const Json&) {
             if (done)
                 done();
         }});
}

}  // namespace

RVPropDetailView::RVPropDetailView(const RVProp& prop, const RVRoomInfo& room, Use onUse)
    : View(Colors::surface), prop_(prop), room_(room), used_(std::move(onUse)) {
    setCornerRadius(7);
    closeButton_ = add<Button>(Icon{"login_pop_close", "关闭"});
    closeButton_->onClick([this] { close(); });
    picture_ = add<WebImageView>(ContentMode::Fit);
    picture_->downloadImage(prop.largeImg);
    fragmentBadge_ = add<ImageView>("ic_suipian");
    fragmentBadge_->setVisible(isFragment());
    name_ = add<Label>(prop.name, GiftStyles::propName);
    name_->setMaxLines(1);
    count_ = add<Label>();
    validity_ = add<Label>();
    txt_ = add<Label>(prop.txt, GiftStyles::propText);
    txt_->setMaxLines(2);
    // A short description stands in the middle; a longer one reads from the left.
    txt_->setAlignment(prop.txt.size() <= kShortDescription ? Qt::AlignHCenter | Qt::AlignTop
                                                            : Qt::AlignLeft | Qt::AlignTop);
    unsupported_ = add<Label>("移动端暂未开放，请在PC端使用", GiftStyles::unsupported);
    unsupported_->setAlignment(Qt::AlignCenter);
    separator_ = add<View>(Colors::separator);
    minus_ = add<Button>(Icon{"ic_jian_normal", "减少"});
    minus_->setPicture("ic_jian_pressed", Button::Pressed);
    minus_->onClick([this] { step(-1); });
    useCountLabel_ = add<Label>("1", GiftStyles::useCount);
    useCountLabel_->setAlignment(Qt::AlignCenter);
    useCountLabel_->setBorder(Colors::separator, 0.5);
    plus_ = add<Button>(Icon{"ic_jia_normal", "增加"});
    plus_->setPicture("ic_jia_pressed", Button::Pressed);
    plus_->onClick([this] { step(1); });
    useButton_ = add<Button>(isFragment() ? "合 成" : "使 用", GiftStyles::useProp);
    useButton_->setTitleColor(Colors::accentPressed, Button::Pressed);
    useButton_->setTitleColor(Colors::secondaryText, Button::Disabled);
    useButton_->setFill(GiftStyles::pressedOnCard, Button::Pressed);
    useButton_->onClick([this] { use(); });
    setUserProp(prop);
    // The stepper keeps its number across the refresh after a use.
    useCount_ = isFragment() ? mostUses() : 1;
    useCountLabel_->setText(QString::number(useCount_));
}

Popup* RVPropDetailView::show(const RVProp& prop, const RVRoomInfo& room, Use onUse) {
    return Popup::show(std::make_unique<RVPropDetailView>(prop, room, std::move(onUse)));
}

bool RVPropDetailView::isTimeLimited() const {
    return prop_.lightProp && prop_.lightProp->endTime.toLongLong() >= 1;
}

void RVPropDetailView::setUserProp(const RVProp& prop) {
    prop_ = prop;
    count_->setStyledText(
        {{"拥有：", Colors::secondaryText, Fonts::of(GiftStyles::propDetail), {}},
         {QString::number(held()), Palette::strongText, Fonts::of(GiftStyles::propDetail), {}}});
    if (isTimeLimited()) {
        const qint64 lasts = prop.lightProp->endTime.toLongLong() - prop.lightProp->beginTime.toLongLong();
        validity_->setStyledText({{"时效：", Colors::secondaryText, Fonts::of(GiftStyles::propDetail), {}},
                                  {lessSecondToDay(std::max<qint64>(lasts, 0)),
                                   Palette::coral,
                                   Fonts::of(GiftStyles::propDetail),
                                   {}}});
    }
    validity_->setVisible(isTimeLimited());
    const qint64 kind = prop.lightProp ? prop.lightProp->propType : 0;
    const bool desktopOnly = kind >= kFirstDesktopOnlyKind;
    const bool tooFewFragments = isFragment() && held() < prop.combNum;
    const bool usable = held() > 0 && !desktopOnly && !tooFewFragments && prop.canUseIn(room_, viewerTier());
    useButton_->setEnabled(usable);
    unsupported_->setVisible(desktopOnly);
    stepperShown_ = usable && prop.lightProp->multiUse == 1;
    for (View* part : std::initializer_list<View*>{minus_, useCountLabel_, plus_})
        part->setVisible(stepperShown_);
    const int height = (desktopOnly ? looks::desktopOnlyHeight : looks::plainHeight) +
                       (isTimeLimited() ? looks::validityHeight : 0) +
                       (stepperShown_ ? looks::stepperRoom : 0);
    setFrame({frame().topLeft(), QSize(kWidth, height)});
    setNeedsLayout();
}

void RVPropDetailView::use() {
    if (!used_ || useUnderWay_)
        return;
    const qint64 count = stepperShown_ ? useCount_ : 1;
    // A single-use holding, or fragments, which become something else, are done with the card; the card of a
    // holding used several at a time stays and shows what is left.
    if (!prop_.lightProp || prop_.lightProp->multiUse == 0 || isFragment()) {
        const Use onUse = used_;
        const RVProp prop = prop_;
        close();
        return onUse(nullptr, prop, count);
    }
    useUnderWay_ = true;
    used_(this, prop_, count);
}

void RVPropDetailView::close() {
    if (auto* popup = nearest<Popup>(this))
        popup->dismiss();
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
    place(closeButton_).size(24, 24).top(9).right(9);
    place(picture_).size(50, 50).left(20).top(35);
    place(fragmentBadge_).size(12, 12).left(20 + 50 - 12).top(35 + 50 - 12);
    place(name_).rightOf(picture_, 10).right(40).top(35).height(20);
    place(count_).rightOf(picture_, 10).right(10).below(name_, 8).height(14);
    place(validity_)
        .rightOf(picture_, 10)
        .right(10)
        .below(count_, 5)
        .height(isTimeLimited() ? looks::validityHeight : 0);
    place(txt_).left(20).right(10).below(picture_, isTimeLimited() ? 30 : 20).height(40);
    place(unsupported_).fillWidth(0).below(txt_, 6).height(20);
    place(useButton_).fillWidth(0).height(looks::useHeight).bottom(0);
    place(separator_).fillWidth(0).height(1).above(useButton_, 0);
    // The stepper: minus, number and plus in a row, centred above the use button.
    const QRect stepper(QPoint((width() - looks::stepperSize.width()) / 2,
                               useButton_->frame().top() - 10 - looks::stepperSize.height()),
                        looks::stepperSize);
    minus_->setFrame({stepper.topLeft(), QSize(24, 24)});
    useCountLabel_->setFrame({stepper.left() + (looks::stepperSize.width() - 40) / 2, stepper.top(), 40, 24});
    plus_->setFrame({stepper.left() + stepper.width() - 24, stepper.top(), 24, 24});
}

namespace {

/// A card that stays open after a use would hide a tip on the page beneath it: the tip shows over it.
View* tipHostAfterUse(const QPointer<RVPropDetailView>& detail) {
    if (auto* popup = detail ? nearest<Popup>(detail.data()) : nullptr; popup && !popup->isDismissed())
        return popup;
    return screenView();
}

void ended(const QPointer<RVPropDetailView>& detail) {
    if (detail)
        detail->useEnded();
}

/// The request of a use, which ends the use at whichever end its reply takes.
Callbacks endingUse(const QPointer<RVPropDetailView>& detail, const Callbacks& callbacks) {
    return {
        .owner = callbacks.owner,
        .success =
            [detail, callbacks](const Json& reply) {
                ended(detail);
                callbacks.succeed(reply);
            },
        .error =
            [detail, callbacks](const Json& reply) {
                ended(detail);
                callbacks.refuse(reply);
            },
        .failure =
            [detail, callbacks] {
                ended(detail);
                callbacks.fail();
            },
    };
}

void lowered(const QPointer<RVPropDetailView>& detail, RVProp prop, qint64 count) {
    if (detail && prop.lightProp) {
        prop.lightProp->count -= count;
        detail->setUserProp(prop);
    }
}

void useGift(const Owner& owner, const QPointer<RVPropDetailView>& detail, const RVProp& prop, qint64 count,
             const RVRoomInfo& room, const PropUse::Used& done) {
    const auto refused = [&detail](const QString& message) {
        ended(detail);
        CommonFunc::showMessage(message, screenView());
    };
    if (!ChatConnection::isSignedIn())
        return refused("尚未连接聊天服");
    if (room.uid == RVSession::shared().user().uid)
        return refused("不能给自己的直播间送礼");
    UserTool::sendStorage(
        count, prop.lightProp->ID, room.ID,
        endingUse(detail, {.owner = owner,
                           .success =
                               [detail, prop, count, done](const Json&) {
                                   CommonFunc::showTip("礼物已送达", tipHostAfterUse(detail));
                                   lowered(detail, prop, count);
                                   done(PropType::Gift, {});
                               },
                           .error =
                               [](const Json& reply) {
                                   Alert::show("提示", reply["message"].safeString(), {{"确定", {}}});
                               },
                           .failure = [] { CommonFunc::showMessage("网络错误", screenView()); }}));
}

void openPackage(const Owner& owner, const QPointer<RVPropDetailView>& detail, const RVProp& prop,
                 const PropUse::Used& done) {
    const auto open = [owner, detail, prop, done] {
        UserTool::propUsePackagePid(
            prop.lightProp->ID,
            endingUse(detail, {.owner = owner,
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
                                           Alert::show("恭喜你获得", text, {{"好", {}, Colors::text}});
                                       // Only a charged pack changes what the user holds.
                                       if (prop.useCharge == 0)
                                           return done(PropType::Package, {});
                                       refreshWealth([done] { done(PropType::Package, {}); });
                                   },
                               .error =
                                   [](const Json& reply) {
                                       CommonFunc::showTip(reply["message"].safeString(), screenView());
                                   }}));
    };
    if (prop.useCharge == 0)
        return open();
    Alert::show("打开礼包", QString("确认花费%1金币打开该礼包吗？").arg(prop.useCharge),
                {{"取消", [detail] { ended(detail); }, Colors::text}, {"确认", open, Colors::text}});
}

void useCurrency(const Owner& owner, const QPointer<RVPropDetailView>& detail, const RVProp& prop,
                 qint64 count, const PropUse::Used& done) {
    UserTool::propUseCurrencyPid(
        prop.lightProp->ID, count,
        endingUse(detail, {.owner = owner, .success = [detail, prop, count, done](const Json& reply) {
                               const qint64 coin = reply["data"]["coin"].safeInteger();
                               const qint64 gold = reply["data"]["gold"].safeInteger();
                               QString text = "恭喜你获得";
                               if (coin != 0)
                                   text += QString("%1洛凡币 ").arg(coin);
                               if (gold != 0)
                                   text += QString("%1金币").arg(gold);
                               if (coin != 0 || gold != 0)
                                   CommonFunc::showTip(text, tipHostAfterUse(detail));
                               lowered(detail, prop, count);
                               refreshWealth([done] { done(PropType::Currency, {}); });
                           }}));
}

void useCounted(const Owner& owner, const QPointer<RVPropDetailView>& detail, const RVProp& prop,
                qint64 count, const PropUse::Used& done) {
    const bool isFragment = prop.type == qint64(PropType::Fragment);
    const auto success = [detail, prop, count, done, isFragment](const Json& reply) {
        const qint64 gained = reply["data"]["count"].safeInteger();
        if (gained != 0) {
            // Fragments closed their card before the compose: the backpack shows what is left once it has
            // asked for the holdings again.
            lowered(detail, prop, count);
            CommonFunc::showTip(
                isFragment
                    ? QString("恭喜你成功合成%1个%2").arg(gained).arg(reply["data"]["name"].safeString())
                    : QString("恭喜你获得%1经验").arg(gained),
                tipHostAfterUse(detail));
        }
        done(isFragment ? PropType::Fragment : PropType::ExpCard, {});
    };
    if (!isFragment)
        return UserTool::propUseExpcardPid(prop.lightProp->ID, count,
                                           endingUse(detail, {.owner = owner, .success = success}));
    UserTool::propUsePossessPid(
        prop.lightProp->ID, count,
        endingUse(detail, {.owner = owner,
                           .success = success,
                           .error =
                               [](const Json& reply) {
                                   Alert::show("提示", reply["message"].safeString(), {{"确定", {}}});
                               },
                           .failure = [] { CommonFunc::showMessage("网络错误", screenView()); }}));
}

/// The nickname page renames; the card only leads there, in portrait.
void rename(const QPointer<MPGiftView>& giftView, const PropUse::Used& done) {
    const auto open = [done] {
        Router::shared().open(pages::nickname,
                              [done](const QString& nickname) { done(PropType::RenameCard, nickname); });
    };
    if (DeviceTool::isPortrait() || !giftView)
        return open();
    giftView->hidenGiftViewCompletion([giftView, open] {
        DeviceTool::toFullScreen(false);
        Clock::after(kTurnBeforeRename, giftView.data(), open);
    });
}

}  // namespace

void PropUse::use(Owner owner, QPointer<RVPropDetailView> detail, const RVProp& prop, qint64 count,
                  const RVRoomInfo& room, QPointer<MPGiftView> giftView, Used usedSuccess) {
    if (!prop.lightProp)
        return ended(detail);
    switch (PropType(prop.type)) {
    case PropType::Gift:
        return useGift(owner, detail, prop, count, room, usedSuccess);
    case PropType::Package:
        return openPackage(owner, detail, prop, usedSuccess);
    case PropType::RenameCard:
        if (detail)
            detail->close();
        return rename(giftView, usedSuccess);
    case PropType::Currency:
        return useCurrency(owner, detail, prop, count, usedSuccess);
    case PropType::ExpCard:
    case PropType::Fragment:
        return useCounted(owner, detail, prop, count, usedSuccess);
    }
    // A kind that this client does not know is used by no request.
    ended(detail);
}

}  // namespace rovane
