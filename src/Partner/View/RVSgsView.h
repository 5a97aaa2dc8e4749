#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class Label;
class RVSgsLinesView;
class RVSgsTaskView;
class ScrollView;

/// The two tabs of the treasure hunt, the tasks and the exchange, with their pages.
class RVSgsContentView : public View {
    Q_OBJECT

public:
    enum Tab { Tasks = 0, Exchange = 1 };
    static constexpr int kStripHeight = 30;
    static constexpr int kTaskPageHeight = 180;

    RVSgsContentView();

    RVSgsTaskView* taskView() const { return taskView_; }
    RVSgsLinesView* linesView() const { return linesView_; }
    Tab tab() const { return tab_; }
    void btnClicked(Tab tab);
    int pageHeight() const;

signals:
    void clickBlk(int tab);

protected:
    void layoutChildren() override;

private:
    View* frame_;
    Button* tasksTab_;
    Button* exchangeTab_;
    RVSgsTaskView* taskView_;
    RVSgsLinesView* linesView_;
    Tab tab_ = Tasks;
};

/// The treasure hunt's sheet "凡娘寻宝": the clue counters, the two tabs and the footnote of the server's
/// rules. It slides up over the lower part of the room and keeps its tab and scroll while closed.
class RVSgsView : public View {
    Q_OBJECT

public:
    static constexpr int kHeaderHeight = 50;

    RVSgsView();

    RVSgsContentView* sgsContentView() const { return sgsContentView_; }
    Label* monthLineLb() const { return monthLineLb_; }
    Label* totalLineLb() const { return totalLineLb_; }
    ScrollView* scrollView() const { return sc_; }
    bool isShown() const { return isVisible() && !hiding_; }

    void showWithAnimation();
    void hideWithAnimation();
    void refreshData();

protected:
    void layoutChildren() override;

private:
    View* header_;
    Label* title_;
    Button* close_;
    ScrollView* sc_;
    Label* monthLineLb_;
    Label* totalLineLb_;
    RVSgsContentView* sgsContentView_;
    Label* btmTips_;
    bool hiding_ = false;
};

}  // namespace rovane
