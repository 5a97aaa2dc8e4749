#include "Gift/View/MPGiftPages.h"

#include "App/State/RVSession.h"
#include "Gift/Model/PropTool.h"
#include "Gift/View/GiftStyles.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVPropDetailView.h"
#include "Ui/Backdrop.h"
#include "Ui/ImageView.h"
#include "Ui/PageDots.h"
#include "Ui/ScrollView.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::Pages;

constexpr int kPortraitColumns = 4;

/// The empty backpack: its picture with the words below it, or beside it in landscape.
class StorageEmptyView : public View {
public:
    StorageEmptyView(const QString& picture, bool stacked) : stacked_(stacked) {
        icon_ = add<ImageView>(picture);
        text_ = add<Label>("您的背包是空的", GiftStyles::emptyBag);
        setTouchPolicy(TouchPolicy::Ignores);
    }

protected:
    void layoutChildren() override {
        const QSize icon = icon_->sizeHint();
        const QSize text = text_->sizeHint();
        if (stacked_) {
            const int top = (height() - icon.height() - looks::emptyGap - text.height()) / 2;
            place(icon_).size(icon.width(), icon.height()).centerX().top(top);
            place(text_).size(text.width(), text.height()).centerX().below(icon_, looks::emptyGap);
        } else {
            place(icon_).size(icon.width(), icon.height()).centerY().left(width() / 2 - icon.width());
            place(text_).size(text.width(), text.height()).centerY().rightOf(icon_, looks::emptyGap);
        }
    }

private:
    bool stacked_;
    ImageView* icon_;
    Label* text_;
};

}  // namespace

MPGiftPage::MPGiftPage(MPGiftView& giftView, bool portrait) : giftView_(giftView), portrait_(portrait) {
    const GiftColorOption& colors = giftView.option();
    // The ground of the whole page, the section bar's included: the bars have none of their own, so that
    // what lies beneath shows through once and blurred.
    bgView_ = Backdrop::addTo(this, colors.background.in(portrait));
    scrollView_ = add<ScrollView>(Qt::Horizontal);
    scrollView_->setPaging(true);
    giftContainer_ = scrollView_->content()->add<View>();
    fireworkContainer_ = scrollView_->content()->add<View>();
    storageContainer_ = scrollView_->content()->add<View>();
    storageEmptyView_ = storageContainer_->add<StorageEmptyView>(
        portrait && colors.isLight() ? "ic_bag_baise" : "ic_bag_heise", portrait);
    pageControl_ = portrait ? add<PageDots>(Colors::separator, Colors::secondaryText) : add<PageDots>();
    pageControl_->setTouchPolicy(TouchPolicy::Ignores);
    bottomBar_ = add<View>();
    seperatorLine_ = bottomBar_->add<Hairline>(colors.separator.in(portrait));
    richLabel_ = bottomBar_->add<Label>();
    richLabel_->setMaxLines(1);
    richLabel_->onTap([this] { giftView_.richTap(); });
    const auto actionButton = [&](const QString& title) {
        auto* button = bottomBar_->add<Button>(title, GiftStyles::panelButton);
        button->setStyle(Styles::accentButton);
        button->setFill(colors.sendDisabled.in(portrait), Button::Disabled);
        button->setEnabled(false);
        return button;
    };
    sendBtn_ = actionButton("赠送");
    sendBtn_->onClick([this] { giftView_.sendBtnClick(sendBtn_); });
    fireBtn_ = actionButton("燃放");
    fireBtn_->onClick([this] { giftView_.fireBtnClick(fireBtn_, fireworkIndex_); });
    fireBtn_->hide();
    connect(scrollView_, &ScrollView::cameToRest, this, [this] { trackSection(true); });
}

template <class Item>
Item* MPGiftPage::item(std::vector<Item*>& items, View* container, int index, Action tapped) {
    if (index < countOf(items))
        return items[size_t(index)];
    const GiftColorOption& colors = giftView_.option();
    Item* made = nullptr;
    if constexpr (std::is_same_v<Item, MPGiftButton>)
        made = container->add<MPGiftButton>(colors.name.in(portrait_), colors.price.in(portrait_));
    else if constexpr (std::is_same_v<Item, MPFireworkButton>)
        made = container->add<MPFireworkButton>(MPFireworkButton::Look{.name = colors.name.in(portrait_)});
    else
        made = container->add<RVStorageButton>(colors.name.in(portrait_));
    made->onTap(std::move(tapped));
    items.push_back(made);
    return made;
}

void MPGiftPage::setData() {
    const std::vector<RVGiftModel>& gifts = giftView_.datas();
    for (MPGiftButton* button : btnes_)
        button->hide();
    for (int index = 0; index < countOf(gifts); ++index) {
        MPGiftButton* button = item(btnes_, giftContainer_, index, [this, index] { btnClick(index); });
        button->setGiftModel(gifts[size_t(index)]);
        button->show();
    }
    refreshSection();
}

void MPGiftPage::setFireworks() {
    const std::vector<RVUseFireworkModel>& fireworks = giftView_.fireworks();
    const RVUser& viewer = RVSession::shared().user();
    for (MPFireworkButton* button : fireworkBtnes_)
        button->hide();
    for (int index = 0; index < countOf(fireworks); ++index) {
        MPFireworkButton* button =
            item(fireworkBtnes_, fireworkContainer_, index, [this, index] { fireworkBtnClick(index); });
        button->setFirework(fireworks[size_t(index)]);
        // Without a site level the room's own check answers a firework above the viewer's tier.
        if (viewer.slevel.pos > 0)
            button->setAllowed(viewer.slevel.pos >= index + RVFireTool::kLowestLevel);
        button->show();
    }
    fireworksChanged();
    // The backpack follows the moved firework section and is loaded afresh at its next visit.
    hasFinsihLauthStorageData_ = false;
    setStorages(storages_);
}

void MPGiftPage::setStorages(std::vector<RVProp> storages) {
    storages_ = std::move(storages);
    for (RVStorageButton* button : storageBtns_)
        button->hide();
    for (int index = 0; index < countOf(storages_); ++index) {
        RVStorageButton* button =
            item(storageBtns_, storageContainer_, index, [this, index] { useBagClick(index); });
        button->setPropModel(storages_[size_t(index)]);
        button->show();
    }
    storageEmptyView_->setVisible(storages_.empty());
    refreshSection();
}

void MPGiftPage::updateRich() {
    richLabel_->setStyledText(MPGiftView::getRichText(giftView_.option(), portrait_));
    setNeedsLayout();
}

void MPGiftPage::setSelectedIndex(int index) {
    selectedIndex_ = index;
    if (index >= 0 && index < countOf(btnes_))
        setlectedButton(index);
}

void MPGiftPage::btnClick(int index) {
    const QStringList& choices = MPGiftView::countChoices();
    // Each tap on the chosen gift steps to the next count; another gift starts again at one.
    int numIndex = 0;
    if (selectedBtn_ == btnes_[size_t(index)])
        numIndex = (giftView_.currentNumIndex() + 1) % countOf(choices);
    giftView_.setCurrentNumIndex(numIndex);
    num_ = choices[numIndex];
    setlectedButton(index);
    if (sibling_) {
        sibling_->setNum(num_);
        sibling_->setSelectedIndex(index);
    }
    selectedIndex_ = index;
}

void MPGiftPage::setlectedButton(int index) {
    MPGiftButton* button = btnes_[size_t(index)];
    if (selectedBtn_ && selectedBtn_ != button)
        selectedBtn_->setSelected(false);
    button->setSelected(true, badge(num_));
    selectedBtn_ = button;
    sendBtn_->setEnabled(true);
}

void MPGiftPage::fireworkBtnClick(int index) {
    if (fireworkSelectedBtn_)
        fireworkSelectedBtn_->setSelected(false);
    fireworkSelectedBtn_ = fireworkBtnes_[size_t(index)];
    fireworkSelectedBtn_->setSelected(true);
    fireworkIndex_ = index;
    fireBtn_->setEnabled(true);
}

void MPGiftPage::useBagClick(int index) {
    const auto use = [this](RVPropDetailView* detail, const RVProp& prop, qint64 count) {
        PropUse::use(&propUse_, detail, prop, count, roomInfo_, &giftView_,
                     [this](PropType type, const QString& nickname) { propUsed(type, nickname); });
    };
    RVPropDetailView::show(storages_[size_t(index)], roomInfo_, use);
}

void MPGiftPage::propUsed(PropType type, const QString& nickname) {
    hasFinsihLauthStorageData_ = false;
    showStorageBag();
    // The tool has refreshed the wealth that a pack or a currency prop changes.
    if (type == PropType::Package || type == PropType::Currency)
        giftView_.updateRich();
    if (type == PropType::RenameCard)
        emit changeNameSuccess(nickname);
    emit giftView_.propUsed(type);
}

void MPGiftPage::showStorageBag() {
    if (hasFinsihLauthStorageData_)
        return;
    PropTool::getPropList(&storageLoad_, [this](const std::vector<RVUserProp>& holdings) {
        std::vector<RVProp> storages = PropTool::perfectUserProp(holdings);
        hasFinsihLauthStorageData_ = true;
        if (sibling_) {
            sibling_->hasFinsihLauthStorageData_ = true;
            sibling_->setStorages(storages);
        }
        setStorages(std::move(storages));
    });
}

void MPGiftPage::showPage(bool visible) {
    updateButtons();
    setVisible(visible);
}

void MPGiftPage::updateButtons() {
    sendBtn_->setEnabled(selectedBtn_ != nullptr);
    fireBtn_->setEnabled(fireworkSelectedBtn_ != nullptr);
}

int MPGiftPage::giftPages() const {
    return pagesFor(countOf(giftView_.datas()));
}

int MPGiftPage::fireworkPages() const {
    return pagesFor(countOf(giftView_.fireworks()));
}

void MPGiftPage::refreshSection() {
    layoutSections();
    trackSection(false);
}

void MPGiftPage::trackSection(bool visit) {
    const int width = scrollView_->width();
    const int offset = int(scrollView_->offset());
    // Only a page at rest counts, never one passed on the way.
    if (width <= 0 || offset % width != 0)
        return;
    const int page = offset / width;
    const int gifts = giftPages();
    const int fireworks = fireworkPages();
    Section section = Backpack;
    if (page < gifts)
        section = Gifts;
    else if (page < gifts + fireworks)
        section = Fireworks;
    if (section == Backpack)
        storagePage_ = std::max(0, page - gifts - fireworks);
    const bool moved = std::exchange(section_, section) != section;
    // The dots count the pages of the section that comes to rest.
    pageControl_->setCount(dotCount());
    pageControl_->setCurrent(currentDot());
    if (section == Backpack && visit)
        showStorageBag();
    // A rest shows its section again (and counts the visit); a changed list only when it moved the
    // section on screen.
    if (visit || moved)
        showSection(section, visit);
}

int MPGiftPage::dotCount() const {
    switch (section_) {
    case Gifts:
        return giftPages();
    case Fireworks:
        return fireworkPages();
    case Backpack:
        return storagePages();
    }
    return 0;
}

int MPGiftPage::currentDot() const {
    const int width = std::max(1, scrollView_->width());
    const int page = int(scrollView_->offset()) / width;
    switch (section_) {
    case Gifts:
        return page;
    case Fireworks:
        return page - giftPages();
    case Backpack:
        return storagePage_;
    }
    return 0;
}

void MPGiftPage::jumpTo(Section section) {
    prepareJump(section);
    int target = 0;
    if (section == Fireworks)
        target = giftPages();
    if (section == Backpack)
        target = giftPages() + fireworkPages();
    scrollView_->scrollTo(target * scrollView_->width());
    // The page at rest loads the backpack, once, when it is the backpack's.
    trackSection(true);
}

QSize MPGiftPage::gridSize() const {
    return scrollView_->size();
}

void MPGiftPage::layoutChildren() {
    layoutSections();
    place(pageControl_)
        .size(looks::dotsSize.width(), looks::dotsSize.height())
        .centerXOn(scrollView_)
        .alignBottom(scrollView_);
}

void MPGiftPage::layoutSections() {
    const int width = scrollView_->width();
    const int height = scrollView_->height();
    const int gifts = giftPages();
    const int fireworks = fireworkPages();
    // An empty backpack still has its page, for the words that say so.
    const int storages = std::max(1, storagePages());
    giftContainer_->setFrame({0, 0, gifts * width, height});
    fireworkContainer_->setFrame({gifts * width, 0, fireworks * width, height});
    storageContainer_->setFrame({(gifts + fireworks) * width, 0, storages * width, height});
    storageEmptyView_->setFrame({0, 0, width, height});
    const auto placeAll = [this](const auto& buttons) {
        for (int index = 0; index < countOf(buttons); ++index)
            buttons[size_t(index)]->setFrame(itemFrame(index));
    };
    placeAll(btnes_);
    placeAll(fireworkBtnes_);
    placeAll(storageBtns_);
    scrollView_->setContentLength((gifts + fireworks + storages) * width);
}

MPGiftPortraitView::MPGiftPortraitView(MPGiftView& giftView) : MPGiftPage(giftView, true) {
    topBar_ = add<MPGiftTopBar>(giftView.option());
    topBar_->setHideFireBtn(true);
    connect(topBar_, &MPGiftTopBar::clickType, this, &MPGiftPortraitView::clickType);
}

void MPGiftPortraitView::clickType(int type) {
    jumpTo(Section(type));
}

void MPGiftPortraitView::prepareJump(Section section) {
    bottomBar_->setVisible(section != Backpack);
    fireBtn_->setVisible(section == Fireworks);
    sendBtn_->setVisible(fireBtn_->isHidden());
}

void MPGiftPortraitView::showSection(Section section, bool visit) {
    // A list that moved the section is no visit worth counting.
    if (visit)
        topBar_->setType(section);
    else
        topBar_->showType(section);
    prepareJump(section);
}

void MPGiftPortraitView::fireworksChanged() {
    topBar_->setHideFireBtn(giftView_.fireworks().empty());
}

QRect MPGiftPortraitView::itemFrame(int index) const {
    const QSize grid = gridSize();
    const int within = index % kItemsPerPage;
    const double columnWidth = grid.width() / double(kPortraitColumns);
    const double rowHeight = looks::portraitRowShare * grid.height();
    const double left = index / kItemsPerPage * grid.width() + within % kPortraitColumns * columnWidth;
    const double top = within / kPortraitColumns * rowHeight;
    return QRectF(left, top, columnWidth, rowHeight).toRect();
}

void MPGiftPortraitView::layoutChildren() {
    place(topBar_).fillWidth(0).height(looks::tabHeight).top(0);
    place(bottomBar_).fillWidth(0).height(kBarHeight).bottom(0);
    place(scrollView_).fillWidth(0).top(looks::tabHeight).bottom(kBarHeight);
    place(seperatorLine_).fillWidth(0).height(1).top(0);
    place(sendBtn_).size(looks::sendWidth, kBarHeight).right(0).top(0);
    place(fireBtn_).size(looks::sendWidth, kBarHeight).right(0).top(0);
    place(richLabel_).left(10).fillHeight().width(sendBtn_->x() - 10);
    MPGiftPage::layoutChildren();
}

MPGiftLandscapeView::MPGiftLandscapeView(MPGiftView& giftView, const GiftColorOption& colors)
    : MPGiftPage(giftView, false) {
    const QStringList titles{"礼物", "烟花", "道具"};
    for (int type = 0; type < countOf(typeBtns_); ++type) {
        auto* button = bottomBar_->add<Button>(titles[type], GiftStyles::panelTab.in(colors.segment.land));
        button->setTitleColor(Colors::accent, Button::Selected);
        button->onClick([this, type] { jumpTo(Section(type)); });
        typeBtns_[size_t(type)] = button;
    }
    typeBtns_[Gifts]->setSelected(true);
}

void MPGiftLandscapeView::sendBarType(Section section) {
    sendBtn_->setVisible(section == Gifts);
    fireBtn_->setVisible(section == Fireworks);
    richLabel_->setVisible(section != Backpack);
}

void MPGiftLandscapeView::showSection(Section section, bool) {
    sendBarType(section);
    for (int type = 0; type < countOf(typeBtns_); ++type)
        typeBtns_[size_t(type)]->setSelected(type == section);
}

QRect MPGiftLandscapeView::itemFrame(int index) const {
    const QSize grid = gridSize();
    const double columnWidth = grid.width() / double(kItemsPerPage);
    return QRectF(index * columnWidth, (grid.height() - looks::landscapeItemHeight) / 2.0, columnWidth,
                  looks::landscapeItemHeight)
        .toRect();
}

void MPGiftLandscapeView::layoutChildren() {
    place(bottomBar_).fillWidth(0).height(kBarHeight).top(0);
    place(scrollView_).fillWidth(0).top(kBarHeight).bottom(0);
    place(seperatorLine_).fillWidth(0).height(1).top(0);
    place(typeBtns_[Gifts]).size(MPGiftTopBar::kTabWidth, kBarHeight).left(10).top(0);
    place(typeBtns_[Fireworks])
        .size(MPGiftTopBar::kTabWidth, kBarHeight)
        .rightOf(typeBtns_[Gifts], looks::sectionButtonGap)
        .top(0);
    place(typeBtns_[Backpack])
        .size(MPGiftTopBar::kTabWidth, kBarHeight)
        .rightOf(typeBtns_[Fireworks], looks::sectionButtonGap)
        .top(0);
    place(sendBtn_).size(looks::sendWidth, kBarHeight).right(0).top(0);
    place(fireBtn_).size(looks::sendWidth, kBarHeight).right(0).top(0);
    const int richRight = sendBtn_->x() - 10;
    const int richLeft = typeBtns_[Backpack]->x() + MPGiftTopBar::kTabWidth + looks::sectionButtonGap;
    const int richWidth = std::min(richLabel_->sizeHint().width(), richRight - richLeft);
    richLabel_->setFrame({richRight - richWidth, 0, richWidth, kBarHeight});
    MPGiftPage::layoutChildren();
}

}  // namespace rovane
