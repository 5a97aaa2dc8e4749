#include "Gift/View/MPGiftView.h"

#include "App/State/RVSession.h"
#include "Gift/View/GiftStyles.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::Panel;

constexpr Duration kSlide = 200ms;
constexpr Duration kPress = 100ms;

}  // namespace

MPGiftView::MPGiftView(const GiftColorOption& colors) : colors_(colors) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    maskView_->onTap([this] {
        // A panel already on its way out keeps what it was to do at its end, such as opening the wallet.
        if (shown_)
            hidenGiftViewCompletion();
    });
    portraitView_ = add<MPGiftPortraitView>(*this);
    landscapeView_ = add<MPGiftLandscapeView>(*this, colors);
    portraitView_->setSibling(landscapeView_);
    landscapeView_->setSibling(portraitView_);
    for (MPGiftPage* page : std::initializer_list<MPGiftPage*>{portraitView_, landscapeView_})
        connect(page, &MPGiftPage::changeNameSuccess, this, &MPGiftView::changeNameSeccessReConnect);
    landscapeView_->showPage(false);
    hide();
    connect(&RVSession::shared(), &RVSession::userChanged, this, &MPGiftView::followUser);
}

void MPGiftView::followUser() {
    // The balance line is the signed-in user's, whoever that now is; a guest has nothing to give from.
    if (shown_ && !RVSession::shared().isLogin())
        return hidenGiftViewCompletion();
    updateRich();
}

const QStringList& MPGiftView::countChoices() {
    static const QStringList choices{"1", "10", "25", "66", "233", "520", "1314"};
    return choices;
}

void MPGiftView::setDatas(std::vector<RVGiftModel> gifts) {
    gifts_ = std::move(gifts);
    portraitView_->setData();
    landscapeView_->setData();
}

void MPGiftView::setFireworks(std::vector<RVUseFireworkModel> fireworks) {
    fireworks_ = std::move(fireworks);
    portraitView_->setFireworks();
    landscapeView_->setFireworks();
}

void MPGiftView::setStorages(const std::vector<RVProp>& storages) {
    portraitView_->setStorages(storages);
    landscapeView_->setStorages(storages);
}

void MPGiftView::setRoomInfo(const RVRoomInfo& info) {
    portraitView_->setRoomInfo(info);
    landscapeView_->setRoomInfo(info);
}

void MPGiftView::cleanData() {
    setDatas({});
    setFireworks({});
    setStorages({});
}

StyledText MPGiftView::getRichText(const GiftColorOption& colors, bool portrait) {
    const QColor caption = colors.richName.in(portrait);
    const RVUserRich& rich = RVSession::shared().user().rich;
    return {
        {"金币 : ", caption, Fonts::of(GiftStyles::balanceCaption), {}},
        {QString::number(rich.gold.count) + "   ", Colors::accent, Fonts::of(GiftStyles::balanceFigure), {}},
        {"洛凡币 : ", caption, Fonts::of(GiftStyles::balanceCaption), {}},
        {QString::number(rich.coin.count), caption, Fonts::of(GiftStyles::balanceFigure), {}},
        TextRun::picture("mp_gift_arrow", {22, 22}),
    };
}

void MPGiftView::updateRich() {
    portraitView_->updateRich();
    landscapeView_->updateRich();
}

void MPGiftView::showWithAnimation() {
    shown_ = true;
    for (MPGiftPage* page : std::initializer_list<MPGiftPage*>{portraitView_, landscapeView_}) {
        page->setTranslation({0, hiddenDrop(page)});
        page->slideTo({0, 0}, kSlide);
    }
}

void MPGiftView::showPortrait(bool portrait) {
    portrait_ = portrait;
    portraitView_->showPage(portrait);
    landscapeView_->showPage(!portrait);
    setNeedsLayout();
}

void MPGiftView::hidenGiftViewCompletion(Action completion) {
    shown_ = false;
    landscapeView_->slideTo({0, hiddenDrop(landscapeView_)}, kSlide);
    portraitView_->slideTo({0, hiddenDrop(portraitView_)}, kSlide,
                           [this, completion = std::move(completion)] {
                               hide();
                               if (completion)
                                   completion();
                           });
}

int MPGiftView::hiddenDrop(const MPGiftPage* page) const {
    return page == portraitView_ ? kPortraitHeight : kLandscapeHeight;
}

void MPGiftView::sendBtnClick(Button* button) {
    const int index = selectedIndex();
    if (index >= 0 && index < countOf(gifts_))
        emit sendGiftIndex(index, count());
    press(button);
}

void MPGiftView::fireBtnClick(Button* button, int index) {
    if (index >= 0 && index < countOf(fireworks_))
        emit fireIndex(index);
    press(button);
}

void MPGiftView::richTap() {
    emit goRecharge();
}

void MPGiftView::press(View* button) {
    button->setScale(1);
    button->scaleTo(looks::pressScale, kPress, [button] { button->scaleTo(1, kPress); });
}

void MPGiftView::layoutChildren() {
    place(maskView_).fill();
    place(portraitView_).fillWidth(0).height(kPortraitHeight).bottom(0);
    place(landscapeView_).fillWidth(0).height(kLandscapeHeight).bottom(0);
    if (!shown_) {
        portraitView_->setTranslation({0, kPortraitHeight});
        landscapeView_->setTranslation({0, kLandscapeHeight});
    }
}

}  // namespace rovane
