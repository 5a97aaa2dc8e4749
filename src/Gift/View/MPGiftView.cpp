#include "Gift/View/MPGiftView.h"

#include "App/State/RVGlobalObject.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/WebImageView.h"
#include "Gift/Model/PropTool.h"
#include "Gift/View/RVPropDetailView.h"
#include "Ui/ImageView.h"
#include "Ui/ScrollView.h"
#include "Ui/Style.h"

#include <QPainter>

namespace rovane {
namespace {

constexpr Duration kSlide = 200ms;
constexpr Duration kPress = 100ms;
constexpr int kTabHeight = 40;
constexpr int kBarHeight = 40;
constexpr int kSendWidth = 92;
constexpr int kPortraitRows = 2;
constexpr int kPortraitColumns = 4;
constexpr int kLandscapeColumns = 8;
constexpr int kLandscapeItemHeight = 90;
/// The portrait grid's rows share its height so.
constexpr double kPortraitItemShare = 0.48;
constexpr int kFireworksTab = 1;
constexpr int kStorageTab = 2;

constexpr int kPanelAlpha = 240;
constexpr int kFaintLineAlpha = 20;
constexpr double kDisabledAlpha = 0.6;
constexpr auto kSelectionMark = "ic_liwuxuanzhong";

/// Held once, a prop shows no count; from this many on the count is cut short.
constexpr qint64 kManyHeld = 100;
constexpr QColor kHeldBadge{0xEB, 0x7A, 0x77};
constexpr int kHeldBadgeSide = 16;
constexpr int kMarkSide = 14;
constexpr int kFireworkIconSide = 60;
constexpr int kFireworkNameHeight = 30;

QString priceText(const RVGiftModel& gift) {
    if (gift.price == 0)
        return "0";
    return QString::number(gift.price) + (gift.coinType == qint64(CoinType::Gold) ? "金币" : "洛凡币");
}

/// Puts a mark with its bottom-right corner on the picture's.
void placeMark(View* mark, const View* picture, int side = kMarkSide) {
    const QRect area = picture->frame();
    mark->setFrame({area.x() + area.width() - side, area.y() + area.height() - side, side, side});
}

int viewerTier() {
    return RVGlobalObject::shared().user.slevel.pos;
}

}  // namespace

GiftColorOption GiftColorOption::light(bool isLight) {
    const QColor dark(0x17, 0x16, 0x19, kPanelAlpha);
    const QColor grey(0x99, 0x99, 0x99);
    const QColor faintLine(255, 255, 255, kFaintLineAlpha);
    const QColor disabled(0x55, 0x55, 0x55);
    if (!isLight)
        return {{dark, dark}, {grey, grey},           {grey, grey},        {grey, grey},
                {grey, grey}, {faintLine, faintLine}, {disabled, disabled}};
    const QColor lightLine(0xDE, 0xDF, 0xE0);
    return {{Qt::white, dark},
            {QColor(0x55, 0x55, 0x55), grey},
            {QColor(0x77, 0x77, 0x77), grey},
            {QColor(0x55, 0x55, 0x55), grey},
            {Qt::black, grey},
            {lightLine, faintLine},
            {lightLine, disabled}};
}

MPGiftButton::MPGiftButton(const RVGiftModel& gift, const QColor& nameColor, const QColor& priceColor)
    : nameNormalColor_(nameColor), priceNormalColor_(priceColor) {
    setAccessibleName(gift.name);
    priceLabel_ = add<Label>(priceText(gift), 8, priceColor);
    nameLabel_ = add<Label>(gift.name, 12, nameColor);
    giftIcon_ = add<WebImageView>(ContentMode::Fit);
    giftIcon_->downloadImage(gift.mobileimg);
    selectIcon_ = add<ImageView>(kSelectionMark);
    numberLabel_ = add<Label>("", 10, Qt::white);
    numberLabel_->setBackground(Colors::accent);
    numberLabel_->setCornerRadius(8);
    for (Label* label : {priceLabel_, nameLabel_, numberLabel_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMaxLines(1);
    }
    setSelected(false);
}

void MPGiftButton::setSelected(bool selected, const QString& badge) {
    selected_ = selected;
    selectIcon_->setVisible(selected);
    numberLabel_->setVisible(selected);
    numberLabel_->setText(badge);
    nameLabel_->setTextColor(selected ? Colors::accent : nameNormalColor_);
    priceLabel_->setTextColor(selected ? Colors::accent : priceNormalColor_);
    setNeedsLayout();
}

void MPGiftButton::layoutChildren() {
    place(priceLabel_).fillWidth(0).height(16).bottom(0);
    place(nameLabel_).fillWidth(0).height(18).above(priceLabel_, 0);
    place(giftIcon_).size(50, 50).centerX().above(nameLabel_, 0);
    placeMark(selectIcon_, giftIcon_);
    place(numberLabel_)
        .size(std::max(20, numberLabel_->sizeHint().width() + 6), 16)
        .right(5)
        .top(giftIcon_->y());
}

MPFireworkButton::MPFireworkButton(const RVUseFireworkModel& firework, bool allowed, const Look& look)
    : firework_(firework), allowed_(allowed), look_(look) {
    setAccessibleName(firework.name);
    normalLabel_ = add<Label>(firework.name, 12, look.name);
    const QString price = look.pricedInWords ? firework.detail : QString::number(firework.gold);
    selectLabel_ = add<Label>(price, 14, look.selectedPrice);
    for (Label* label : {normalLabel_, selectLabel_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMaxLines(1);
    }
    fireworkIcon_ = add<ImageView>(QString(), ContentMode::Fill);
    showIcon(allowed ? "_normal" : "_disabled");
    selectIcon_ = add<ImageView>(kSelectionMark);
    if (!allowed) {
        QColor dimmed = look.name;
        dimmed.setAlphaF(kDisabledAlpha);
        normalLabel_->setTextColor(dimmed);
    }
    setSelected(false);
}

void MPFireworkButton::setSelected(bool selected) {
    normalLabel_->setVisible(!selected);
    selectLabel_->setVisible(selected);
    selectIcon_->setVisible(selected);
    if (allowed_)
        showIcon(selected ? "_selected" : "_normal");
}

void MPFireworkButton::showIcon(const QString& state) {
    // An offer without a picture name keeps whatever it shows.
    if (!firework_.iconURL.trimmed().isEmpty())
        fireworkIcon_->setPicture(firework_.iconURL + state);
}

void MPFireworkButton::layoutChildren() {
    place(normalLabel_).fillWidth(0).height(kFireworkNameHeight).bottom(0);
    place(selectLabel_).fillWidth(0).height(kFireworkNameHeight).bottom(0);
    // A shorter cell, as the purchase panel's, takes a smaller picture rather than cutting it.
    const int side = std::min(kFireworkIconSide, height() - kFireworkNameHeight);
    place(fireworkIcon_).size(side, side).centerX().above(normalLabel_, 0);
    placeMark(selectIcon_, fireworkIcon_);
}

RVStorageButton::RVStorageButton(const RVProp& prop, const QColor& nameColor) {
    setAccessibleName(prop.name);
    normalLabel_ = add<Label>(prop.name, 12, nameColor);
    normalLabel_->setAlignment(Qt::AlignCenter);
    normalLabel_->setMaxLines(1);
    storageIcon_ = add<WebImageView>(ContentMode::Fit);
    storageIcon_->downloadImage(prop.largeImg);
    const qint64 held = prop.lightProp ? prop.lightProp->count : 0;
    numberLabel_ = add<Label>(held >= kManyHeld ? "99+" : QString::number(held), 10, Qt::white);
    numberLabel_->setVisible(held != 1);
    numberLabel_->setBackground(kHeldBadge);
    numberLabel_->setAlignment(Qt::AlignCenter);
    // "99+" is made smaller to fit the round badge.
    numberLabel_->setTextFont(Fonts::regular(held >= kManyHeld ? 8 : 10));
    numberLabel_->setCornerRadius(8);
}

void RVStorageButton::layoutChildren() {
    place(normalLabel_).fillWidth(0).height(30).bottom(0);
    place(storageIcon_).size(50, 50).centerX().above(normalLabel_, 0);
    placeMark(numberLabel_, storageIcon_, kHeldBadgeSide);
}

MPGiftTopBar::MPGiftTopBar(const GiftColorOption& colors) : colors_(colors) {
    const QStringList titles{"礼物", "烟花", "背包"};
    for (int type = 0; type < countOf(tabs_); ++type) {
        auto* tab = add<Button>(titles[type], 14);
        tab->setTitleColor(Colors::accent, Button::Selected);
        tab->onClick([this, type] {
            setType(type);
            if (clickType)
                clickType(type);
        });
        tabs_[size_t(type)] = tab;
    }
    restyle();
    setType(0);
}

void MPGiftTopBar::showPortrait(bool portrait) {
    portrait_ = portrait;
    restyle();
}

void MPGiftTopBar::restyle() {
    // The landscape bar keeps all three; its backpack is called by what it holds.
    tabs_[kStorageTab]->setTitle(portrait_ ? "背包" : "道具");
    tabs_[kFireworksTab]->setVisible(!portrait_ || !hideFireBtn_);
    for (Button* tab : tabs_)
        tab->setTitleColor(colors_.segment.in(portrait_));
    setNeedsLayout();
    update();
}

void MPGiftTopBar::setType(int type) {
    type_ = type;
    for (int tab = 0; tab < countOf(tabs_); ++tab)
        tabs_[size_t(tab)]->setSelected(tab == type);
    if (type == kFireworksTab || type == kStorageTab)
        RVStatTool::trackEvent("gift_switch", type == kFireworksTab ? "烟花" : "背包");
}

void MPGiftTopBar::setHideFireBtn(bool hide) {
    hideFireBtn_ = hide;
    restyle();
}

void MPGiftTopBar::layoutChildren() {
    place(tabs_[0]).size(kTabWidth, height()).left(10).top(0);
    place(tabs_[kFireworksTab]).size(kTabWidth, height()).rightOf(tabs_[0], 15).top(0);
    const bool closeUp = portrait_ && hideFireBtn_;
    place(tabs_[kStorageTab]).size(kTabWidth, height()).rightOf(tabs_[0], closeUp ? 15 : 70).top(0);
}

void MPGiftTopBar::paint(QPainter& painter) {
    if (!portrait_)
        return;
    // Hairlines along the top and the bottom.
    const QColor line = colors_.separator.portrait;
    painter.fillRect(QRectF(0, 0, width(), 0.5), line);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), line);
}

MPGiftView::MPGiftView(const GiftColorOption& colors) : colors_(colors) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    mask_->onTap([this] { hidenGiftViewCompletion(); });
    page_ = add<View>(colors.background.portrait);
    grid_ = page_->add<ScrollView>(Qt::Horizontal);
    static_cast<ScrollView*>(grid_)->setPaging(true);
    emptyStorage_ = page_->add<Label>("您的背包是空的", 12, QColor(0xA5, 0xA7, 0xAA));
    emptyStorage_->setAlignment(Qt::AlignCenter);
    emptyStorage_->setTouchPolicy(TouchPolicy::Ignores);
    emptyStorage_->hide();
    bar_ = page_->add<View>();
    separator_ = bar_->add<View>(colors.separator.portrait);
    tabs_ = page_->add<MPGiftTopBar>(colors);
    tabs_->setHideFireBtn(true);
    tabs_->clickType = [this](int type) {
        // The landscape bar keeps "烟花" without fireworks; it leads to the backpack then.
        showTab(fireworks_.empty() && type == kFireworksTab ? kStorageTab : type);
    };
    rich_ = bar_->add<Label>();
    rich_->setMaxLines(1);
    rich_->onTap([this] {
        if (goRecharge)
            goRecharge();
    });
    countButton_ = bar_->add<Button>("1", 14, colors.name.portrait);
    countButton_->setBorder(Colors::accent, 1);
    countButton_->setCornerRadius(15);
    countButton_->setAccessibleName("数量");
    countButton_->onClick([this] { stepCount(); });
    sendButton_ = bar_->add<Button>("赠送", 14, Qt::white);
    sendButton_->onClick([this] {
        press(sendButton_);
        if (selectedGift_ >= 0 && selectedGift_ < countOf(gifts_) && sendGiftIndex)
            sendGiftIndex(selectedGift_, count());
    });
    fireButton_ = bar_->add<Button>("燃放", 14, Qt::white);
    fireButton_->onClick([this] {
        press(fireButton_);
        if (selectedFirework_ >= 0 && selectedFirework_ < countOf(fireworks_) && fireIndex)
            fireIndex(selectedFirework_);
    });
    fireButton_->hide();
    updateSendButtons();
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
    tabs_->setHideFireBtn(fireworks_.empty());
    updateSendButtons();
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

StyledText MPGiftView::getRichText(const GiftColorOption& colors, bool portrait) {
    const QColor caption = colors.richName.in(portrait);
    const RVUserRich& rich = RVGlobalObject::shared().user.rich;
    return {
        {"金币 : ", caption, Fonts::regular(10), {}},
        {QString::number(rich.gold.count) + "   ", Colors::accent, Fonts::regular(16), {}},
        {"洛凡币 : ", caption, Fonts::regular(10), {}},
        {QString::number(rich.coin.count), caption, Fonts::regular(16), {}},
        TextRun::picture("mp_gift_arrow", {22, 22}),
    };
}

void MPGiftView::updateRich() {
    rich_->setStyledText(getRichText(colors_, portrait_));
}

void MPGiftView::showWithAnimation() {
    shown_ = true;
    page_->setTranslation({0, pageHeight()});
    page_->slideTo({0, 0}, kSlide);
}

void MPGiftView::showPortrait(bool portrait) {
    portrait_ = portrait;
    page_->setBackground(colors_.background.in(portrait));
    bar_->setBackground(portrait ? Qt::transparent : colors_.background.land);
    separator_->setBackground(colors_.separator.in(portrait));
    countButton_->setTitleColor(colors_.name.in(portrait));
    tabs_->showPortrait(portrait);
    updateRich();
    updateSendButtons();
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
    // A tap has selected its tab already; the landscape "烟花" without fireworks leads elsewhere.
    if (tabs_->type() != tab)
        tabs_->setType(tab);
    sendButton_->setVisible(tab == 0);
    fireButton_->setVisible(tab == kFireworksTab);
    countButton_->setVisible(tab == 0);
    // The backpack's props are used from their own card; the portrait layout drops the bar, the
    // landscape one only the balance, because its section buttons live there.
    bar_->setVisible(!portrait_ || tab != kStorageTab);
    rich_->setVisible(tab != kStorageTab);
    if (tab == kStorageTab)
        reloadStorages();
    rebuildGrid();
}

int MPGiftView::columns() const {
    return portrait_ ? kPortraitColumns : kLandscapeColumns;
}

int MPGiftView::rows() const {
    return portrait_ ? kPortraitRows : 1;
}

void MPGiftView::updateSendButtons() {
    const auto style = [this](Button* button, bool enabled) {
        button->setEnabled(enabled);
        button->setFill(enabled ? Colors::accent : colors_.sendDisabled.in(portrait_));
        button->setFill(Colors::accentPressed, Button::Pressed);
    };
    style(sendButton_, selectedGift_ >= 0);
    style(fireButton_, selectedFirework_ >= 0);
}

QString MPGiftView::badgeText() const {
    const QString number = countChoices()[currentNumIndex_];
    return portrait_ ? " x" + number + "  " : "x" + number;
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
                firework, viewerTier() >= firework.fireworkId,
                MPFireworkButton::Look{.name = colors_.name.in(portrait_)});
            cell->setSelected(index == selectedFirework_);
            cell->onTap([this, index] { selectFirework(index); });
            cells_.push_back(cell);
        }
    } else if (tab_ == kStorageTab) {
        for (const RVProp& prop : storages_) {
            auto* cell = scroll->content()->add<RVStorageButton>(prop, colors_.name.in(portrait_));
            cell->onTap([this, prop] {
                RVPropDetailView::show(
                    prop, roomInfo_, [this](RVPropDetailView* detail, const RVProp& used, qint64 count) {
                        PropUse::use(this, detail, used, count, roomInfo_, [this](PropType type) {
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
            auto* cell = scroll->content()->add<MPGiftButton>(
                gifts_[size_t(index)], colors_.name.in(portrait_), colors_.price.in(portrait_));
            cell->setSelected(index == selectedGift_, badgeText());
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
        static_cast<MPGiftButton*>(cells_[size_t(cell)])->setSelected(cell == index, badgeText());
    updateSendButtons();
}

void MPGiftView::selectFirework(int index) {
    selectedFirework_ = index;
    for (int cell = 0; cell < countOf(cells_); ++cell)
        static_cast<MPFireworkButton*>(cells_[size_t(cell)])->setSelected(cell == index);
    updateSendButtons();
}

void MPGiftView::stepCount() {
    currentNumIndex_ = (currentNumIndex_ + 1) % countOf(countChoices());
    countButton_->setTitle(countChoices()[currentNumIndex_]);
    if (tab_ == 0 && selectedGift_ >= 0 && selectedGift_ < countOf(cells_))
        static_cast<MPGiftButton*>(cells_[size_t(selectedGift_)])->setSelected(true, badgeText());
}

void MPGiftView::press(View* button) {
    button->setScale(1);
    button->scaleTo(1.2, kPress, [button] { button->scaleTo(1, kPress); });
}

void MPGiftView::layoutChildren() {
    place(mask_).fill();
    const int pageWidth = width();
    page_->setFrame({0, height() - pageHeight(), pageWidth, pageHeight()});
    // Portrait: tabs, grid, bar from the top down. Landscape: the bar with the section buttons, then the
    // grid.
    const int gridHeight = pageHeight() - kTabHeight - (portrait_ ? kBarHeight : 0);
    const int barTop = portrait_ ? pageHeight() - kBarHeight : 0;
    bar_->setFrame({0, barTop, pageWidth, kBarHeight});
    tabs_->setFrame(
        {0, portrait_ ? 0 : barTop, portrait_ ? pageWidth : 3 * (MPGiftTopBar::kTabWidth + 15), kTabHeight});
    grid_->setFrame({0, kTabHeight, pageWidth, gridHeight});
    emptyStorage_->setFrame(grid_->frame());
    const int cellWidth = pageWidth / columns();
    const int cellHeight = portrait_ ? int(gridHeight * kPortraitItemShare) : kLandscapeItemHeight;
    const int perPage = rows() * columns();
    for (int index = 0; index < countOf(cells_); ++index) {
        const int pageIndex = index / perPage;
        const int within = index % perPage;
        cells_[size_t(index)]->setFrame(QRect(pageIndex * pageWidth + within % columns() * cellWidth,
                                              within / columns() * cellHeight, cellWidth, cellHeight));
    }
    auto* scroll = static_cast<ScrollView*>(grid_);
    scroll->content()->setFrame(
        {0, 0, pageWidth * std::max(1, (countOf(cells_) + perPage - 1) / perPage), gridHeight});
    scroll->setContentLength(scroll->content()->width());
    separator_->setFrame({0, 0, pageWidth, 1});
    sendButton_->setFrame({pageWidth - kSendWidth, 0, kSendWidth, kBarHeight});
    fireButton_->setFrame(sendButton_->frame());
    countButton_->setFrame({sendButton_->x() - 8 - 52, 5, 52, 30});
    const int richRight = !countButton_->isHidden() ? countButton_->x() - 4 : sendButton_->x() - 10;
    if (portrait_) {
        rich_->setFrame({10, 0, richRight - 10, kBarHeight});
    } else {
        const int richWidth = std::min(rich_->sizeHint().width(), richRight - tabs_->width());
        rich_->setFrame({richRight - richWidth, 0, richWidth, kBarHeight});
    }
    if (!shown_)
        page_->setTranslation({0, pageHeight()});
}

}  // namespace rovane
