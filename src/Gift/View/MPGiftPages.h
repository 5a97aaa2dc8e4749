#pragma once

#include "Gift/View/GiftPanelItems.h"
#include "Records/RVRoomInfo.h"

namespace rovane {

class MPGiftView;
class PageDots;
class ScrollView;

/// What the two pages of the gift panel share. The gifts, the fireworks and the backpack lie side by side
/// in one scroll view that turns page by page, each section as many pages wide as its items need, eight
/// to a page; the section on screen decides what the bar offers. A gift chosen on one page is chosen on
/// its sibling too, so that the panel turns without losing it.
class MPGiftPage : public View {
    Q_OBJECT

public:
    enum Section { Gifts, Fireworks, Backpack };
    static constexpr int kItemsPerPage = 8;
    static constexpr int kBarHeight = 40;

    MPGiftPage(MPGiftView& giftView, bool portrait);

    void setSibling(MPGiftPage* sibling) { sibling_ = sibling; }
    /// Show the panel's current lists.
    void setData();
    void setFireworks();
    void setStorages(std::vector<RVProp> storages);
    void setRoomInfo(const RVRoomInfo& info) { roomInfo_ = info; }
    void updateRich();
    /// Selects the gift at that index, with the count that `setNum` gave.
    void setSelectedIndex(int index);
    void setNum(const QString& num) { num_ = num; }
    int selectedIndex() const { return selectedIndex_; }
    const QString& num() const { return num_; }
    /// Shows or hides the page with its send and fire buttons up to date.
    void showPage(bool visible);
    Section section() const { return section_; }
    /// The page of its own section on screen, and how many that section has.
    int currentDot() const;
    int dotCount() const;
    const PageDots* pageDots() const { return pageControl_; }
    /// Turns straight to the first page of a section.
    void jumpTo(Section section);

signals:
    /// With the new nickname, after a rename card was used from the backpack.
    void changeNameSuccess(const QString& nickname);

protected:
    void layoutChildren() override;
    /// Where the item of that index lies within its section.
    virtual QRect itemFrame(int index) const = 0;
    /// The count badge of a selected gift.
    virtual QString badge(const QString& num) const = 0;
    /// The bar and the section switch follow the section on screen; a visit is one the viewer made.
    virtual void showSection(Section section, bool visit) = 0;
    /// The bar is set for the section before the page jumps there.
    virtual void prepareJump(Section section) = 0;
    virtual void fireworksChanged() {}

    QSize gridSize() const;

    MPGiftView& giftView_;
    View* bgView_;
    View* bottomBar_;
    Hairline* seperatorLine_;
    Label* richLabel_;
    Button* sendBtn_;
    Button* fireBtn_;
    ScrollView* scrollView_;
    PageDots* pageControl_;

private:
    void btnClick(int index);
    void setlectedButton(int index);
    void fireworkBtnClick(int index);
    void useBagClick(int index);
    void propUsed(PropType type, const QString& nickname);
    void showStorageBag();
    void updateButtons();
    /// After a list changed, the section on screen is shown again without counting a visit.
    void refreshSection();
    /// What a page at rest shows: its section in the bar, its place in the dots, and for a visit to the
    /// backpack its props, loaded unless they are.
    void trackSection(bool visit);
    void layoutSections();
    int giftPages() const;
    int fireworkPages() const;
    int storagePages() const { return pagesFor(countOf(storages_)); }
    static int pagesFor(int items) { return (items + kItemsPerPage - 1) / kItemsPerPage; }
    /// The button of that index in a section, made in the page's colours on first need; new lists reuse it.
    template <class Item>
    Item* item(std::vector<Item*>& items, View* container, int index, Action tapped);

    bool portrait_;
    MPGiftPage* sibling_ = nullptr;
    std::vector<RVProp> storages_;
    RVRoomInfo roomInfo_;
    Lifetime storageLoad_;
    Lifetime propUse_;
    int selectedIndex_ = 0;
    QString num_;
    int fireworkIndex_ = -1;
    bool hasFinsihLauthStorageData_ = false;
    MPGiftButton* selectedBtn_ = nullptr;
    MPFireworkButton* fireworkSelectedBtn_ = nullptr;
    std::vector<MPGiftButton*> btnes_;
    std::vector<MPFireworkButton*> fireworkBtnes_;
    std::vector<RVStorageButton*> storageBtns_;
    View* giftContainer_;
    View* fireworkContainer_;
    View* storageContainer_;
    View* storageEmptyView_;
    Section section_ = Gifts;
    int storagePage_ = 0;
};

/// The portrait page: the tab bar above the grid of four columns and two rows, the bar below it.
class MPGiftPortraitView : public MPGiftPage {
public:
    static constexpr int kHeight = 270;

    explicit MPGiftPortraitView(MPGiftView& giftView);

    MPGiftTopBar* topBar() const { return topBar_; }

protected:
    void layoutChildren() override;
    QRect itemFrame(int index) const override;
    QString badge(const QString& num) const override { return " x" + num + "  "; }
    void showSection(Section section, bool visit) override;
    void prepareJump(Section section) override;
    void fireworksChanged() override;

private:
    void clickType(int type);

    MPGiftTopBar* topBar_;
};

/// The landscape page: one row of eight under a bar that holds the section buttons, the balance and the
/// send and fire buttons. Without fireworks "烟花" turns to the backpack.
class MPGiftLandscapeView : public MPGiftPage {
public:
    static constexpr int kHeight = 138;

    MPGiftLandscapeView(MPGiftView& giftView, const GiftColorOption& colors);

protected:
    void layoutChildren() override;
    QRect itemFrame(int index) const override;
    QString badge(const QString& num) const override { return "x" + num; }
    void showSection(Section section, bool visit) override;
    void prepareJump(Section section) override { sendBarType(section); }

private:
    void sendBarType(Section section);

    std::array<Button*, 3> typeBtns_{};
};

}  // namespace rovane
