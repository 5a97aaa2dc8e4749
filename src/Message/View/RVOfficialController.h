#pragma once

#include "Common/View/PagedLoader.h"
#include "Common/View/RVBase2Controller.h"
#include "Message/Model/RVOfficialNotice.h"
#include "Ui/Pager.h"
#include "Ui/SegmentBar.h"

namespace rovane {

/// One tab of the announcement lists: the titles of one kind, twenty a page.
class RVOfficialBaseViewController : public View {
public:
    RVOfficialBaseViewController(QString contrTitle, QString officialBasetype);

    const QString& officialBasetype() const { return officialBasetype_; }
    RVBaseTableView* tableView() const { return officialNoticeTableview_; }
    const std::vector<RVOfficialNotice>& rows() const { return loader_.items; }

protected:
    void layoutChildren() override { place(officialNoticeTableview_).fill(); }

private:
    void setSections();

    QString contrTitle_;
    QString officialBasetype_;
    RVBaseTableView* officialNoticeTableview_ = add<RVBaseTableView>();
    PagedLoader<RVOfficialNotice> loader_;
};

/// "官方公告": the platform's announcements in five tabs, each opening an announcement's page.
class RVOfficialController : public RVBase2Controller {
public:
    RVOfficialController();

    SegmentBar* segmentView() const { return segmentView_; }
    Pager* contentView() const { return contentView_; }
    /// The tab's list, made when the tab first shows.
    RVOfficialBaseViewController* controllerWithIndex(int index) const;

protected:
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    SegmentBar* segmentView_ = add<SegmentBar>();
    Pager* contentView_ = add<Pager>();
};

}  // namespace rovane
