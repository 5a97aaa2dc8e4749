#include "Gift/View/GiftPanelItems.h"

#include "Common/Model/RVStatTool.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Gift/View/GiftStyles.h"
#include "Ui/ImageView.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = GiftStyles::PanelItems;

constexpr auto kSelectionMark = "ic_liwuxuanzhong";
constexpr int kFireworksTab = 1;
constexpr int kStorageTab = 2;

/// Held once, a prop shows no count; from this many on the count is cut short.
constexpr qint64 kManyHeld = 100;

QString priceText(const RVGiftModel& gift) {
    if (gift.price == 0)
        return "0";
    return QString::number(gift.price) + (gift.coinType == qint64(CoinType::Gold) ? "金币" : "洛凡币");
}

/// Puts a mark with its bottom-right corner on the picture's.
void placeMark(View* mark, const View* picture, int side = looks::markSide) {
    const QRect area = picture->frame();
    mark->setFrame({area.x() + area.width() - side, area.y() + area.height() - side, side, side});
}

Label* centredLine(View* parent, const TextStyle& style) {
    auto* label = parent->add<Label>("", style);
    label->setAlignment(Qt::AlignCenter);
    label->setMaxLines(1);
    return label;
}

}  // namespace

GiftColorOption GiftColorOption::light(bool isLight) {
    const QColor dark = Colors::withAlpha(GiftStyles::giftPanel, looks::panelAlpha);
    const QColor grey = GiftStyles::captionText;
    const QColor faintLine = Colors::withAlpha(Colors::textOnDark, looks::faintLineAlpha);
    const QColor disabled = Palette::bodyText;
    if (!isLight)
        return {{dark, dark}, {grey, grey},           {grey, grey},        {grey, grey},
                {grey, grey}, {faintLine, faintLine}, {disabled, disabled}};
    return {{Colors::surface, dark},       {Palette::bodyText, grey},   {Palette::quietText, grey},
            {Palette::bodyText, grey},     {Palette::strongText, grey}, {Palette::lightLine, faintLine},
            {Palette::lightLine, disabled}};
}

MPGiftButton::MPGiftButton(const QColor& nameColor, const QColor& priceColor)
    : nameNormalColor_(nameColor), priceNormalColor_(priceColor) {
    priceLabel_ = centredLine(this, GiftStyles::itemPrice.in(priceColor));
    nameLabel_ = centredLine(this, GiftStyles::itemName.in(nameColor));
    giftIcon_ = add<WebImageView>(ContentMode::Fit);
    selectIcon_ = add<ImageView>(kSelectionMark);
    numberLabel_ = centredLine(this, GiftStyles::itemCount);
    numberLabel_->setBackground(Colors::accent);
    numberLabel_->setCornerRadius(8);
    setSelected(false);
}

void MPGiftButton::setGiftModel(const RVGiftModel& gift) {
    setAccessibleName(gift.name);
    giftIcon_->downloadImage(gift.mobileimg);
    nameLabel_->setText(gift.name);
    priceLabel_->setText(priceText(gift));
}

void MPGiftButton::setSelected(bool selected, const QString& badge) {
    selected_ = selected;
    selectIcon_->setVisible(selected);
    numberLabel_->setVisible(selected);
    if (selected)
        numberLabel_->setText(badge);
    nameLabel_->setTextColor(selected ? Colors::accent : nameNormalColor_);
    priceLabel_->setTextColor(selected ? Colors::accent : priceNormalColor_);
    setNeedsLayout();
}

void MPGiftButton::layoutChildren() {
    place(priceLabel_).fillWidth(0).height(16).bottom(0);
    place(nameLabel_).fillWidth(0).height(18).above(priceLabel_, 0);
    place(giftIcon_).size(looks::pictureSide, looks::pictureSide).centerX().above(nameLabel_, 0);
    placeMark(selectIcon_, giftIcon_);
    place(numberLabel_)
        .size(std::max(20, numberLabel_->sizeHint().width() + 6), 16)
        .right(5)
        .top(giftIcon_->y());
}

MPFireworkButton::MPFireworkButton(const Look& look) : look_(look) {
    normalLabel_ = centredLine(this, GiftStyles::itemName.in(look.name));
    selectLabel_ = centredLine(this, GiftStyles::selectedItemPrice.in(look.selectedPrice));
    fireworkIcon_ = add<ImageView>(QString(), ContentMode::Fill);
    selectIcon_ = add<ImageView>(kSelectionMark);
    setSelected(false);
}

void MPFireworkButton::setFirework(const RVUseFireworkModel& firework) {
    firework_ = firework;
    setAccessibleName(firework.name);
    normalLabel_->setText(firework.name);
    selectLabel_->setText(look_.pricedInWords ? firework.detail : QString::number(firework.gold));
    showIcon();
}

void MPFireworkButton::setAllowed(bool allowed) {
    allowed_ = allowed;
    setEnabled(allowed);
    QColor name = look_.name;
    if (!allowed)
        name.setAlphaF(looks::disabledAlpha);
    normalLabel_->setTextColor(name);
    showIcon();
}

void MPFireworkButton::setSelected(bool selected) {
    selected_ = selected;
    normalLabel_->setVisible(!selected);
    selectLabel_->setVisible(selected);
    selectIcon_->setVisible(selected);
    showIcon();
}

void MPFireworkButton::showIcon() {
    // An offer without a picture name keeps whatever it shows.
    if (firework_.iconURL.trimmed().isEmpty())
        return;
    const QString state = !allowed_ ? "_disabled" : selected_ ? "_selected" : "_normal";
    fireworkIcon_->setPicture(firework_.iconURL + state);
}

void MPFireworkButton::layoutChildren() {
    place(normalLabel_).fillWidth(0).height(looks::itemNameHeight).bottom(0);
    place(selectLabel_).fillWidth(0).height(looks::itemNameHeight).bottom(0);
    // A shorter cell, as the purchase panel's, takes a smaller picture rather than cutting it.
    const int side = std::min(looks::fireworkIconSide, height() - looks::itemNameHeight);
    place(fireworkIcon_).size(side, side).centerX().above(normalLabel_, 0);
    placeMark(selectIcon_, fireworkIcon_);
}

RVStorageButton::RVStorageButton(const QColor& nameColor) {
    normalLabel_ = centredLine(this, GiftStyles::itemName.in(nameColor));
    storageIcon_ = add<WebImageView>(ContentMode::Fit);
    numberLabel_ = centredLine(this, GiftStyles::itemCount);
    numberLabel_->setBackground(Palette::coral);
    numberLabel_->setCornerRadius(8);
}

void RVStorageButton::setPropModel(const RVProp& prop) {
    prop_ = prop;
    setAccessibleName(prop.name);
    normalLabel_->setText(prop.name);
    storageIcon_->downloadImage(prop.largeImg);
    const qint64 held = prop.lightProp ? prop.lightProp->count : 0;
    numberLabel_->setText(held >= kManyHeld ? "99+" : QString::number(held));
    numberLabel_->setVisible(held != 1);
    // "99+" is made smaller to fit the round badge.
    numberLabel_->setTextFont(
        Fonts::of(held >= kManyHeld ? GiftStyles::manyHeldCount : GiftStyles::itemCount));
}

void RVStorageButton::layoutChildren() {
    place(normalLabel_).fillWidth(0).height(looks::itemNameHeight).bottom(0);
    place(storageIcon_).size(looks::pictureSide, looks::pictureSide).centerX().above(normalLabel_, 0);
    placeMark(numberLabel_, storageIcon_, looks::heldBadgeSide);
}

MPGiftTopBar::MPGiftTopBar(const GiftColorOption& colors) : colors_(colors) {
    const QStringList titles{"礼物", "烟花", "背包"};
    for (int type = 0; type < countOf(tabs_); ++type) {
        auto* tab = add<Button>(titles[type], GiftStyles::panelTab.in(colors.segment.portrait));
        tab->setTitleColor(Colors::accent, Button::Selected);
        tab->onClick([this, type] {
            setType(type);
            emit clickType(type);
        });
        tabs_[size_t(type)] = tab;
    }
    setType(0);
}

void MPGiftTopBar::setType(int type) {
    showType(type);
    if (type == kFireworksTab || type == kStorageTab)
        RVStatTool::trackEvent("gift_switch", type == kFireworksTab ? "烟花" : "背包");
}

void MPGiftTopBar::showType(int type) {
    type_ = type;
    for (int tab = 0; tab < countOf(tabs_); ++tab)
        tabs_[size_t(tab)]->setSelected(tab == type);
}

void MPGiftTopBar::setHideFireBtn(bool hide) {
    hideFireBtn_ = hide;
    tabs_[kFireworksTab]->setVisible(!hide);
    setNeedsLayout();
}

void MPGiftTopBar::layoutChildren() {
    place(tabs_[0]).size(kTabWidth, height()).left(10).top(0);
    place(tabs_[kFireworksTab]).size(kTabWidth, height()).rightOf(tabs_[0], 15).top(0);
    place(tabs_[kStorageTab]).size(kTabWidth, height()).rightOf(tabs_[0], hideFireBtn_ ? 15 : 70).top(0);
}

void MPGiftTopBar::paint(QPainter& painter) {
    // Hairlines along the top and the bottom.
    const QColor line = colors_.separator.portrait;
    painter.fillRect(QRectF(0, 0, width(), 0.5), line);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), line);
}

}  // namespace rovane
