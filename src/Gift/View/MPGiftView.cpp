#include "Gift/View/MPGiftView.h"

#include "App/State/RVGlobalObject.h"
#include "Common/View/WebImageView.h"
#include "Gift/Model/PropTool.h"
#include "Gift/View/RVPropDetailView.h"
#include "Ui/ScrollView.h"
#include "Ui/SegmentBar.h"
#include "Ui/Style.h"

namespace rovane {
namespace {

constexpr Duration kSlide = 200ms;
constexpr Duration kPress = 100ms;
constexpr int kTabHeight = 36;
constexpr int kBarHeight = 44;
constexpr int kPortraitRows = 2;
constexpr int kPortraitColumns = 5;
constexpr int kLandscapeColumns = 9;
constexpr int kFireworksTab = 1;
constexpr int kStorageTab = 2;

QString priceText(const RVGiftModel& gift) {
    return QString::number(gift.price) + (gift.coinType == qint64(CoinType::Gold) ? "金币" : "洛凡币");
}

int viewerTier() {
    return RVGlobalObject::shared().user.slevel.pos;
}

}  // namespace

GiftColorOption GiftColorOption::light(bool isLight) {
    if (isLight)
        return {Qt::white, Colors::text, Colors::secondaryText, Colors::detailText, Colors::separator};
    return {QColor(18, 16, 28, 235), Qt::white, QColor(255, 255, 255, 140), QColor(255, 255, 255, 170),
            QColor(255, 255, 255, 30)};
}

MPGiftButton::MPGiftButton(const RVGiftModel& gift, const GiftColorOption& colors) {
    setCornerRadius(6);
    setAccessibleName(gift.name);
    picture_ = add<WebImageView>(ContentMode::Fit);
    picture_->downloadImage(gift.mobileimg);
    name_ = add<Label>(gift.name, 12, colors.name);
    price_ = add<Label>(priceText(gift), 10, colors.price);
    for (Label* label : {name_, price_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMaxLines(1);
    }
}

void MPGiftButton::setSelected(bool selected) {
    setBorder(selected ? Colors::accent : Qt::transparent, selected ? 1.5 : 0);
}

void MPGiftButton::layoutChildren() {
    // The picture takes what the two lines leave.
    const double side = std::min({height() * 0.5, width() * 0.62, height() - 36.0});
    place(picture_).size(side, side).centerX().top(std::max(3.0, (height() - side - 32) / 2));
    place(name_).fillWidth(2).below(picture_, 3).height(16);
    place(price_).fillWidth(2).below(name_, 0).height(14);
}

MPFireworkButton::MPFireworkButton(const RVUseFireworkModel& firework, bool allowed,
                                   const GiftColorOption& colors)
    : firework_(firework), allowed_(allowed), colors_(colors) {
    setAccessibleName(firework.name);
    icon_ = add<ImageView>(firework.iconURL + (allowed ? "_normal" : "_disabled"));
    name_ = add<Label>(firework.name, 11, colors.name);
    name_->setAlignment(Qt::AlignCenter);
    name_->setMaxLines(1);
}

void MPFireworkButton::setSelected(bool selected) {
    icon_->setPicture(firework_.iconURL + (!allowed_ ? "_disabled" : selected ? "_selected" : "_normal"));
    name_->setText(selected ? firework_.detail : firework_.name);
    name_->setTextColor(selected ? Colors::accent : colors_.name);
}

void MPFireworkButton::layoutChildren() {
    const double side = std::min(height() * 0.56, width() * 0.7);
    place(icon_).size(side, side).centerX().top(height() * 0.08);
    place(name_).fillWidth(0).below(icon_, 4).height(16);
}

RVStorageButton::RVStorageButton(const RVProp& prop, const GiftColorOption& colors) {
    setAccessibleName(prop.name);
    picture_ = add<WebImageView>(ContentMode::Fit);
    picture_->downloadImage(prop.largeImg);
    name_ = add<Label>(prop.name, 12, colors.name);
    name_->setAlignment(Qt::AlignCenter);
    name_->setMaxLines(1);
    count_ = add<Label>(QString::number(prop.lightProp ? prop.lightProp->count : 0), 10, Qt::white);
    count_->setBackground(Colors::accent);
    count_->setAlignment(Qt::AlignCenter);
    count_->setCornerRadius(8);
}

void RVStorageButton::layoutChildren() {
    const double side = std::min({height() * 0.5, width() * 0.62, height() - 26.0});
    place(picture_).size(side, side).centerX().top(std::max(3.0, (height() - side - 22) / 2));
    place(name_).fillWidth(2).below(picture_, 4).height(16);
    place(count_).size(std::max(16, count_->sizeHint().width() + 8), 16).right(4).top(4);
}

MPGiftView::MPGiftView(const GiftColorOption& colors) : colors_(colors) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    mask_->onTap([this] { hidenGiftViewCompletion(); });
    page_ = add<View>(colors.background);
    tabs_ = page_->add<SegmentBar>();
    tabs_->setBarStyle({.fontSize = 14, .color = colors.caption});
    tabs_->setTitles({"礼物", "烟花", "背包"});
    QObject::connect(tabs_, &SegmentBar::tapped, page_, [this](int tab) {
        // Without fireworks the backpack is the second title.
        showTab(fireworks_.empty() && tab == 1 ? kStorageTab : tab);
    });
    grid_ = page_->add<ScrollView>(Qt::Horizontal);
    static_cast<ScrollView*>(grid_)->setPaging(true);
    emptyStorage_ = page_->add<Label>("您的背包是空的", 12, QColor(0xA5, 0xA7, 0xAA));
    emptyStorage_->setAlignment(Qt::AlignCenter);
    emptyStorage_->setTouchPolicy(TouchPolicy::Ignores);
    emptyStorage_->hide();
    rich_ = page_->add<Label>();
    rich_->setMaxLines(1);
    rich_->onTap([this] {
        if (goRecharge)
            goRecharge();
    });
    countButton_ = page_->add<Button>("1", 14, colors.name);
    countButton_->setBorder(Colors::accent, 1);
    countButton_->setCornerRadius(15);
    countButton_->setAccessibleName("数量");
    countButton_->onClick([this] { stepCount(); });
    sendButton_ = page_->add<Button>("赠送", 14);
    sendButton_->primaryStyle();
    sendButton_->setCornerRadius(15);
    sendButton_->onClick([this] {
        press(sendButton_);
        if (tab_ == kFireworksTab) {
            if (selectedFirework_ >= 0 && selectedFirework_ < countOf(fireworks_) && fireIndex)
                fireIndex(selectedFirework_);
        } else if (selectedGift_ >= 0 && selectedGift_ < countOf(gifts_) && sendGiftIndex) {
            sendGiftIndex(selectedGift_, count());
        }
    });
    hide();
}

const QStringList& MPGiftView::countChoices() {
    static const QStringList choices{"1", "10", "25", "66", "233", "520", "1314"};
    return choices;
}

void MPGiftView::setDatas(std::vector<RVGiftModel> gifts) {
    gifts_ = std::move(gifts);
    selectedGift_ = gifts_.empty() ? -1 : 0;
    rebuildGrid();
}

void MPGiftView::setFireworks(std::vector<RVUseFireworkModel> fireworks) {
    fireworks_ = std::move(fireworks);
    selectedFirework_ = -1;
    tabs_->setTitles(fireworks_.empty() ? QStringList{"礼物", "背包"} : QStringList{"礼物", "烟花", "背包"});
    rebuildGrid();
}

void MPGiftView::cleanData() {
    setDatas({});
    setFireworks({});
    storages_.clear();
    storagesLoaded_ = false;
    storageLoad_.reset();
    rebuildGrid();
}

void MPGiftView::reloadStorages() {
    PropTool::getPropList(&storageLoad_, [this](std::vector<RVUserProp> holdings) {
        storages_ = PropTool::perfectUserProp(holdings);
        storagesLoaded_ = true;
        if (tab_ == kStorageTab)
            rebuildGrid();
    });
}

StyledText MPGiftView::getRichText(const GiftColorOption& colors) {
    const RVUserRich& rich = RVGlobalObject::shared().user.rich;
    return {
        {"金币 : ", colors.caption, Fonts::regular(10), {}},
        {QString::number(rich.gold.count) + "   ", Colors::accent, Fonts::regular(16), {}},
        {"洛凡币 : ", colors.caption, Fonts::regular(10), {}},
        {QString::number(rich.coin.count), colors.caption, Fonts::regular(16), {}},
        TextRun::picture("mp_gift_arrow", {22, 22}),
    };
}

void MPGiftView::updateRich() {
    rich_->setStyledText(getRichText(colors_));
}

void MPGiftView::showWithAnimation() {
    shown_ = true;
    page_->setTranslation({0, pageHeight()});
    page_->slideTo({0, 0}, kSlide);
}

void MPGiftView::showPortrait(bool portrait) {
    portrait_ = portrait;
    rebuildGrid();
    setNeedsLayout();
}

void MPGiftView::hidenGiftViewCompletion(Action completion) {
    shown_ = false;
    page_->slideTo({0, pageHeight()}, kSlide, [this, completion = std::move(completion)] {
        hide();
        if (completion)
            completion();
    });
}

void MPGiftView::showTab(int tab) {
    tab_ = tab;
    tabs_->setPosition(fireworks_.empty() && tab == kStorageTab ? 1 : tab);
    sendButton_->setTitle(tab == kFireworksTab ? "燃放" : "赠送");
    sendButton_->setVisible(tab != kStorageTab);
    countButton_->setVisible(tab == 0);
    if (tab == kStorageTab)
        reloadStorages();
    rebuildGrid();
}

int MPGiftView::columns() const {
    return portrait_ ? kPortraitColumns : kLandscapeColumns;
}

void MPGiftView::rebuildGrid() {
    for (View* cell : cells_)
        cell->dispose();
    cells_.clear();
    auto* scroll = static_cast<ScrollView*>(grid_);
    if (tab_ == kFireworksTab) {
        for (int index = 0; index < countOf(fireworks_); ++index) {
            const RVUseFireworkModel& firework = fireworks_[size_t(index)];
            auto* cell = scroll->content()->add<MPFireworkButton>(
                firework, viewerTier() >= firework.fireworkId, colors_);
            cell->setSelected(index == selectedFirework_);
            cell->onTap([this, index] { selectFirework(index); });
            cells_.push_back(cell);
        }
    } else if (tab_ == kStorageTab) {
        for (const RVProp& prop : storages_) {
            auto* cell = scroll->content()->add<RVStorageButton>(prop, colors_);
            cell->onTap([this, prop] {
                RVPropDetailView::show(
                    prop, roomInfo_, [this](RVPropDetailView* detail, const RVProp& used, qint64 count) {
                        PropUse::use(detail, used, count, roomInfo_, [this](PropType type) {
                            updateRich();
                            reloadStorages();
                            if (propUsed)
                                propUsed(type);
                        });
                    });
            });
            cells_.push_back(cell);
        }
    } else {
        for (int index = 0; index < countOf(gifts_); ++index) {
            auto* cell = scroll->content()->add<MPGiftButton>(gifts_[size_t(index)], colors_);
            cell->setSelected(index == selectedGift_);
            cell->onTap([this, index] { selectGift(index); });
            cells_.push_back(cell);
        }
    }
    for (View* cell : cells_)
        cell->show();
    emptyStorage_->setVisible(tab_ == kStorageTab && storagesLoaded_ && storages_.empty());
    setNeedsLayout();
}

void MPGiftView::selectGift(int index) {
    selectedGift_ = index;
    for (int cell = 0; cell < countOf(cells_); ++cell)
        static_cast<MPGiftButton*>(cells_[size_t(cell)])->setSelected(cell == index);
}

void MPGiftView::selectFirework(int index) {
    selectedFirework_ = index;
    for (int cell = 0; cell < countOf(cells_); ++cell)
        static_cast<MPFireworkButton*>(cells_[size_t(cell)])->setSelected(cell == index);
}

void MPGiftView::stepCount() {
    currentNumIndex_ = (currentNumIndex_ + 1) % countOf(countChoices());
    countButton_->setTitle(countChoices()[currentNumIndex_]);
}

void MPGiftView::press(View* button) {
    button->setScale(1);
    button->scaleTo(1.2, kPress, [button] { button->scaleTo(1, kPress); });
}

void MPGiftView::layoutChildren() {
    place(mask_).fill();
    const int pageWidth = width();
    page_->setFrame({0, height() - pageHeight(), pageWidth, pageHeight()});
    const int tabHeight = portrait_ ? kTabHeight : 26;
    tabs_->setFrame({0, 0, std::min(pageWidth, 160), tabHeight});
    const int gridHeight = pageHeight() - tabHeight - kBarHeight;
    grid_->setFrame({0, tabHeight, pageWidth, gridHeight});
    emptyStorage_->setFrame(grid_->frame());
    const int rows = portrait_ ? kPortraitRows : 1;
    const int cellWidth = pageWidth / columns();
    const int cellHeight = gridHeight / rows;
    const int perPage = rows * columns();
    for (int index = 0; index < countOf(cells_); ++index) {
        const int pageIndex = index / perPage;
        const int within = index % perPage;
        cells_[size_t(index)]->setFrame(QRect(pageIndex * pageWidth + within % columns() * cellWidth,
                                              within / columns() * cellHeight, cellWidth, cellHeight)
                                            .adjusted(2, 2, -2, -2));
    }
    auto* scroll = static_cast<ScrollView*>(grid_);
    scroll->content()->setFrame(
        {0, 0, pageWidth * std::max(1, (countOf(cells_) + perPage - 1) / perPage), gridHeight});
    scroll->setContentLength(scroll->content()->width());
    const int barTop = pageHeight() - kBarHeight;
    sendButton_->setFrame({pageWidth - 10 - 64, barTop + 7, 64, 30});
    countButton_->setFrame({sendButton_->x() - 6 - 52, barTop + 7, 52, 30});
    rich_->setFrame({10, barTop, countButton_->x() - 10 - 4, kBarHeight});
    if (!shown_)
        page_->setTranslation({0, pageHeight()});
}

}  // namespace rovane
