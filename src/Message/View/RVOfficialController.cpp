#include "Message/View/RVOfficialController.h"

#include "Account/Model/UserTool.h"
#include "Common/View/RVBaseCell.h"
#include "Message/Model/MessageRoutes.h"
#include "Message/View/MessageStyles.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::Official;

class RVOfficialCell : public RVBaseCell {
public:
    static constexpr double getCellHeight() { return looks::letterRowHeight; }

    RVOfficialCell() { setSeparatorInset(0); }

    void setNotice(const RVOfficialNotice& notice) {
        hotLabel_->setText(notice.title);
        setAccessibleName(notice.title);
        addisShowHot(notice.isHot);
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(hotBadge_).size(44, 17).left(12).centerY();
        place(arrow_).size(16, 16).right(10).centerY();
        place(hotLabel_).left(hotBadge_->isVisible() ? 64 : 15).leftOf(arrow_, 8).fillHeight();
    }

private:
    void addisShowHot(bool hot) {
        hotBadge_->setVisible(hot);
        setNeedsLayout();
    }

    ImageView* hotBadge_ = add<ImageView>("ic_huodongzhongxin_hot");
    Label* hotLabel_ = add<Label>("", MessageStyles::letterText);
    ImageView* arrow_ = add<ImageView>("mine_arrow");
};

/// The last page is the one that brings no items, unless the count says that more may come.
bool isLastPage(const Json& reply) {
    const Json data = reply["data"];
    return data["cnt"].safeInteger() >= 0 && data["news"].safeArray().empty();
}

}  // namespace

RVOfficialBaseViewController::RVOfficialBaseViewController(QString contrTitle, QString officialBasetype)
    : View(Colors::pageBackground),
      contrTitle_(std::move(contrTitle)),
      officialBasetype_(std::move(officialBasetype)),
      loader_(officialNoticeTableview_,
              {
                  .request =
                      [this](int page, bool, const Callbacks& callbacks) {
                          UserTool::officialNoticeInfo(officialBasetype_, UserTool::officialNoticePageSize,
                                                       page, callbacks);
                      },
                  .parse =
                      [](const Json& reply) {
                          return RVOfficialNotice::listOf(reply["data"], officialSiteAddress());
                      },
                  .changed = [this] { setSections(); },
                  .isLastPage = [](const Json& reply, int) { return isLastPage(reply); },
                  .emptiesOnRefresh = true,
              }) {
    officialNoticeTableview_->setBackground(Colors::pageBackground);
    setAccessibleName(contrTitle_);
    setSections();
    loader_.refresh();
}

void RVOfficialBaseViewController::setSections() {
    officialNoticeTableview_->setSections({{
        .count = countOf(loader_.items),
        .rowLength = RVOfficialCell::getCellHeight(),
        .cells = cellsOf<RVOfficialCell>(
            [this](RVOfficialCell& cell, int row) { cell.setNotice(loader_.items[row]); }),
        .selected =
            [this](int row) {
                Router::shared().open(pages::announcement, QString::number(loader_.items[row].id));
            },
    }});
}

RVOfficialController::RVOfficialController() : RVBase2Controller(Colors::pageBackground) {
    addBackTypeNavBar("官方公告");
    QStringList titles;
    for (const OfficialListKind& tab : kOfficialListKinds)
        titles << tab.title;
    segmentView_->setBackground(Colors::pageBackground);
    segmentView_->setBarStyle({.selectedColor = Palette::brightBlue});
    segmentView_->setTitles(titles);
    contentView_->setPages(countOf(kOfficialListKinds), [](int index) {
        const OfficialListKind& tab = kOfficialListKinds[index];
        return std::make_unique<RVOfficialBaseViewController>(tab.title, tab.kind);
    });
    segmentView_->attachTo(contentView_);
    connect(segmentView_, &SegmentBar::tapped, contentView_,
            [this](int index) { contentView_->setCurrentIndex(index); });
}

RVOfficialBaseViewController* RVOfficialController::controllerWithIndex(int index) const {
    return static_cast<RVOfficialBaseViewController*>(contentView_->pageAt(index));
}

void RVOfficialController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void RVOfficialController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(segmentView_).fillWidth().below(navBarView()).height(looks::tabsHeight);
    place(contentView_).fillWidth().below(segmentView_).bottom();
}

}  // namespace rovane
