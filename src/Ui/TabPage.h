#pragma once

#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/PageStack.h"

namespace rovane {

struct TabLook {
    QString title;
    QPixmap normal;
    QPixmap selected;
    QColor tint = Colors::accent;
};

/// Stacks side by side under a tab bar. The bar belongs to the root pages: a pushed page covers it.
class TabPage : public Page {
    Q_OBJECT

public:
    TabPage();

    /// The root page is made when its tab is first shown.
    void addTab(std::function<std::unique_ptr<Page>()> makeRoot);
    void setTabLook(int index, const TabLook& look);

    int tabCount() const { return countOf(tabs_); }
    int selectedIndex() const { return selectedIndex_; }
    void selectTab(int index);
    PageStack* selectedStack() const { return selectedIndex_ < 0 ? nullptr : tabs_[selectedIndex_].stack; }
    Page* activeChild() const override { return selectedStack(); }

protected:
    void layoutChildren() override;

private:
    class Bar;
    class Item;

    struct Tab {
        std::function<std::unique_ptr<Page>()> makeRoot;
        Item* item;
        PageStack* stack = nullptr;
    };

    Bar* bar_;
    std::vector<Tab> tabs_;
    int selectedIndex_ = -1;
};

}  // namespace rovane
