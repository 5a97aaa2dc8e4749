#pragma once

#include "Ui/Page.h"

namespace rovane {

class Pager;
class SearchController;
class SearchResultBaseController;
class SegmentBar;

/// The results of a keyword under four tabs: all, anchors, live rooms and videos.
class SearchResultController : public Page {
public:
    static const QStringList kTitles;

    explicit SearchResultController(SearchController* parentVc);
    ~SearchResultController() override;

    void searchKeyword(const QString& keyword);
    void searchUnionMoreClick(int section);

    Pager* contentView() const { return contentView_; }
    SearchResultBaseController* page(int index) const { return pages_[index]; }
    Page* activeChild() const override;

protected:
    void layoutChildren() override;

private:
    void reloadPages();

    SearchController* parentVc_;
    SegmentBar* segmentView_;
    Pager* contentView_;
    std::array<SearchResultBaseController*, 4> pages_{};
    /// The pages while the pager does not hold them.
    std::vector<std::unique_ptr<View>> detached_;
    QString keyword_;
};

}  // namespace rovane
