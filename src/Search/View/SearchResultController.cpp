#include "Search/View/SearchResultController.h"

#include "Common/Model/RVStatTool.h"
#include "Common/View/Palette.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchResultPages.h"
#include "Search/View/SearchStyles.h"
#include "Ui/SegmentBar.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {}  // namespace

const QStringList SearchResultController::kTitles{"全部", "主播", "直播", "视频"};

SearchResultController::SearchResultController(SearchController* parentVc)
    : Page(Colors::surface), parentVc_(parentVc) {
    contentView_ = add<Pager>();
    segmentView_ = add<SegmentBar>();
    segmentView_->setBackground(Colors::white(SearchStyles::barOpacity));
    segmentView_->setBarStyle({.selectedColor = Palette::brightBlue});
    segmentView_->setTitles(kTitles);
    segmentView_->attachTo(contentView_);
    connect(contentView_, &Pager::currentChanged, this, [this] { parentVc_->searchBar()->endEditing(); });

    const auto keep = [this](int index, std::unique_ptr<SearchResultBaseController> page) {
        pages_[index] = page.get();
        detached_.push_back(std::move(page));
    };
    keep(0, makeUnionResults(parentVc));
    keep(1, makeAnchorResults(parentVc));
    keep(2, makeLiveResults(parentVc));
    keep(3, makeVideoResults(parentVc));
    connect(pages_[0], &SearchResultBaseController::searchUnionMoreClick, this,
            &SearchResultController::searchUnionMoreClick);
}

SearchResultController::~SearchResultController() = default;

Page* SearchResultController::activeChild() const {
    const int index = contentView_->currentIndex();
    return index < contentView_->pageCount() ? qobject_cast<Page*>(contentView_->pageAt(index)) : nullptr;
}

void SearchResultController::layoutChildren() {
    place(segmentView_).fillWidth().top(SearchStyles::headerHeight).height(SearchStyles::resultTabsHeight);
    place(contentView_).fill();
}

void SearchResultController::searchKeyword(const QString& keyword) {
    keyword_ = keyword;
    RVStatTool::trackEvent("user_search_keywords", keyword);
    for (SearchResultBaseController* page : pages_)
        page->setKeyword(keyword);
    reloadPages();
}

void SearchResultController::reloadPages() {
    // Each page is shown anew, so that it loads for the new keyword.
    for (SearchResultBaseController* page : pages_)
        page->setOnScreen(false);
    for (std::unique_ptr<View>& page : contentView_->releasePages())
        detached_.push_back(std::move(page));
    contentView_->setPages(int(pages_.size()), [this](int index) {
        const auto held = std::ranges::find(detached_, pages_[index], &std::unique_ptr<View>::get);
        std::unique_ptr<View> page = std::move(*held);
        detached_.erase(held);
        return page;
    });
    segmentView_->setPosition(0);
}

void SearchResultController::searchUnionMoreClick(int section) {
    contentView_->setCurrentIndex(section + 1, true);
}

}  // namespace rovane
