#include "Ui/TabPage.h"

#include "Ui/Screen.h"

namespace rovane {

class TabPage::Item : public View {
public:
    void setLook(const TabLook& look) {
        look_ = look;
        title_->setText(look.title);
        setAccessibleName(look.title);
        setSelected(selected_);
    }

    void setSelected(bool selected) {
        selected_ = selected;
        icon_->setPixmap(selected ? look_.selected : look_.normal);
        title_->setTextColor(selected ? look_.tint : Colors::secondaryText);
    }

protected:
    void layoutChildren() override {
        place(icon_).size(26, 26).centerX().top(5);
        place(title_).fillWidth().height(14).bottom(3);
    }

private:
    ImageView* icon_ = add<ImageView>();
    Label* title_ = add<Label>("", Styles::tabTitle, Qt::AlignCenter);
    TabLook look_;
    bool selected_ = false;
};

class TabPage::Bar : public View {
public:
    Bar() : View(Colors::surface) {}

    Item* addItem() { return items_.emplace_back(add<Item>()); }

protected:
    void layoutChildren() override {
        place(line_).fillWidth().top();
        const double share = static_cast<double>(width()) / std::max(countOf(items_), 1);
        for (int index = 0; Item * item : items_)
            place(item).left(share * index++).width(share).fillHeight();
    }

private:
    Hairline* line_ = add<Hairline>();
    std::vector<Item*> items_;
};

TabPage::TabPage() : bar_(add<Bar>()) {}

void TabPage::addTab(std::function<std::unique_ptr<Page>()> makeRoot) {
    Item* item = bar_->addItem();
    item->onTap([this, index = tabCount()] { selectTab(index); });
    tabs_.push_back({std::move(makeRoot), item});
}

void TabPage::setTabLook(int index, const TabLook& look) {
    tabs_[index].item->setLook(look);
}

void TabPage::selectTab(int index) {
    if (index == selectedIndex_)
        return;
    if (PageStack* previous = selectedStack()) {
        tabs_[selectedIndex_].item->setSelected(false);
        previous->setOnScreen(false);
        previous->hide();
    }

    Tab& tab = tabs_[index];
    if (!tab.stack)
        tab.stack = add<PageStack>(tab.makeRoot());
    selectedIndex_ = index;
    tab.item->setSelected(true);
    layoutNow();
    tab.stack->setRootFooter(bar_, Metrics::tabBarHeight);
    tab.stack->show();
    tab.stack->setOnScreen(isOnScreen());
    Screen::current().topPageChanged();
}

void TabPage::layoutChildren() {
    if (PageStack* stack = selectedStack())
        place(stack).fill();
}

}  // namespace rovane
