#include "Chat/View/RVMoreView.h"

#include "Chat/View/ChatStyles.h"
#include "Common/View/Palette.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Pictures.h"

namespace rovane {
namespace {

namespace looks = ChatStyles::MorePanel;

struct ItemLook {
    const char* title;
    const char* selectedTitle;
    const char* picture;
    const char* selectedPicture;
    bool shownAtStart;
};

constexpr std::array<ItemLook, RVMoreView::kItemCount> kItems{{
    {"老虎机", "老虎机", "ic_laohuji_normal", "ic_laohuji_pressed", true},
    {"任务中心", "任务中心", "ic_room_task", "ic_room_task_pressed", true},
    {"聊天模式", "返回视频", "ic_liaotianmoshi_normal", "ic_fanhuishipin_normal", true},
    {"设置", "设置", "ic_shezhi_normal", "ic_shezhi_pressed", true},
    {"充值", "充值", "ic_chongzhi_normal", "ic_chongzhi_pressed", true},
    {"三国杀礼包", "三国杀礼包", "ic_sanguohalibao_normal", "ic_sanguohalibao_pressed", true},
    {"三国杀手游", "三国杀手游", "ic_sanguohalibao_normal", "ic_sanguohalibao_pressed", false},
    {"禁言管理", "禁言管理", "ic_jinyanguanli_normal", "ic_jinyanguanli_pressed", false},
}};

constexpr int kActionColumns = 4;
constexpr int kRows = 2;
/// The badge of the chances left, "ic_shengyu_3" for three.
constexpr auto kChanceBadge = "ic_shengyu_";

}  // namespace

RVMoreView::RVMoreView() : View(Colors::surface), separator_(add<Hairline>()) {
    for (int index = 0; index < kItemCount; ++index) {
        const ItemLook& look = kItems[size_t(index)];
        auto* icon = add<Button>(look.title, ChatStyles::panelCaption);
        icon->setPicture(look.picture);
        icon->setPicture(look.selectedPicture, Button::Selected);
        icon->setPicture(look.selectedPicture, Button::Disabled);
        icon->setTitle(look.selectedTitle, Button::Selected);
        icon->setPictureSize({looks::pictureSide, looks::pictureSide});
        icon->setPicturePosition(Button::PicturePosition::Top, looks::titleSpacing);
        icon->setContentAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const auto item = static_cast<Item>(index);
        icon->onClick([this, item] { emit moreViewType(item); });
        icons_[size_t(index)] = icon;
        shown_[size_t(index)] = look.shownAtStart;
        if (!hasCountDown(item))
            continue;
        auto* circle = icon->add<View>(Colors::black(0.4));
        circle->setCornerRadius(looks::pictureSide / 2.0);
        circle->setTouchPolicy(TouchPolicy::Ignores);
        circle->hide();
        auto* time = icon->add<Label>("", ChatStyles::countdown, Qt::AlignCenter);
        time->hide();
        auto* remain = icon->add<ImageView>();
        remain->hide();
        countDowns_[size_t(index)] = CountDown{circle, time, remain};
    }
}

bool RVMoreView::hasCountDown(Item item) {
    return item == SlotMachine || item == TaskCentre || item == PartnerGift || item == PartnerGame;
}

void RVMoreView::setIconHidden(bool hidden, Item item) {
    shown_[item] = !hidden;
    setNeedsLayout();
}

void RVMoreView::setChatMode(bool chatMode) {
    icons_[ChatMode]->setSelected(!chatMode);
}

void RVMoreView::setChanceWithType(Item item, int chance) {
    if (!countDowns_[item])
        return;
    auto* remain = static_cast<ImageView*>(countDowns_[item]->remain);
    // Counts beyond those drawn show no badge.
    const QString badge = kChanceBadge + QString::number(chance);
    const bool shown = chance >= 1 && Pictures::contains(badge);
    remain->setVisible(shown);
    remain->setPicture(shown ? badge : QString());
}

void RVMoreView::setTimeHideWithType(Item item, bool hidden) {
    if (!countDowns_[item])
        return;
    countDowns_[item]->time->setVisible(!hidden);
    countDowns_[item]->circle->setVisible(!hidden);
    icons_[item]->setSelected(!hidden);
}

void RVMoreView::setTimeRemainWithType(Item item, int seconds) {
    if (!countDowns_[item] || seconds <= 0)
        return;
    countDowns_[item]->time->setText(
        QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void RVMoreView::layoutChildren() {
    place(separator_).left(0).top(0).fillWidth().height(1);
    // Eight items at most fill one page of two rows, so the grid never pages.
    const double gapX = (width() - kActionColumns * looks::itemSide) / double(kActionColumns + 1);
    const double gapY = (height() - kRows * looks::itemSide) / double(kRows + 1);
    int visible = 0;
    for (int index = 0; index < kItemCount; ++index) {
        Button* icon = icons_[size_t(index)];
        icon->setVisible(shown_[size_t(index)]);
        if (!shown_[size_t(index)])
            continue;
        const int column = visible % kActionColumns;
        const int row = visible / kActionColumns;
        ++visible;
        place(icon)
            .left(qRound(gapX + column * (looks::itemSide + gapX)))
            .top(qRound(gapY + row * (looks::itemSide + gapY)))
            .size(looks::itemSide, looks::itemSide);
        if (const auto& countDown = countDowns_[size_t(index)]) {
            place(countDown->circle).top(0).centerX().size(looks::pictureSide, looks::pictureSide);
            place(countDown->time).left(0).top(0).fillWidth().height(looks::pictureSide);
            place(countDown->remain).right(0).top(0).size(looks::badgeSide, looks::badgeSide);
        }
    }
}

}  // namespace rovane
