#include "Search/View/SearchResultPages.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/Palette.h"
#include "Common/View/RVRereshAutoFooter.h"
#include "Home/Model/HomeTool.h"
#include "Network/RVNetWorkManager.h"
#include "Search/Model/SearchRoomEntry.h"
#include "Search/Model/SearchTool.h"
#include "Search/View/SearchCells.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchStyles.h"
#include "Ui/Button.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"
#include "Ui/Trace.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = SearchStyles::ResultPages;

constexpr Duration kCoverGrowth = 200ms;

int shortSide() {
    const QSize screen = Screen::current().size();
    return std::min(screen.width(), screen.height());
}

/// A picture of a cover that grows to the player's band.
class CoverSnapshot : public View {
public:
    explicit CoverSnapshot(QPixmap picture) : picture_(std::move(picture)) {
        setTouchPolicy(TouchPolicy::Swallows);
    }

    /// Goes once it has grown.
    void grow(QRect from, QRect to, Action grown) {
        setFrame(from);
        show();
        growth_.start({
            .duration = kCoverGrowth,
            .step = [this, from, to](double progress) { setFrame(interpolated(from, to, progress)); },
            .finished =
                [this, grown = std::move(grown)] {
                    dispose();
                    grown();
                },
        });
    }

protected:
    void paint(QPainter& painter) override {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    }

private:
    static QRect interpolated(const QRect& from, const QRect& to, double progress) {
        const auto mix = [progress](int a, int b) { return qRound(a + (b - a) * progress); };
        return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
                mix(from.height(), to.height())};
    }

    QPixmap picture_;
    Tween growth_;
};

template <class Cell>
class GridCell : public View {
public:
    Cell* room() const { return room_; }

protected:
    void layoutChildren() override { place(room_).fill(); }

private:
    Cell* room_ = add<Cell>();
};

using SearchLiveCell = GridCell<SearchLiveView>;

// The combined results

class SearchUnionHeadView : public View {
public:
    SearchUnionHeadView() : View(Colors::surface) {
        moreButton_->setPicture("mine_arrow");
        moreButton_->setPicturePosition(Button::PicturePosition::Right, 4);
    }

    void setSection(const QString& title, bool more, Action moreClick) {
        nameLabel_->setText(title);
        moreButton_->setVisible(more);
        moreClick_ = std::move(moreClick);
        moreButton_->onClick([this] { callIfSet(moreClick_); });
    }

protected:
    void layoutChildren() override {
        place(moreButton_).width(48).fillHeight().right(10);
        place(nameLabel_).left(12).leftOf(moreButton_).fillHeight();
    }

private:
    Label* nameLabel_ = add<Label>("", SearchStyles::title);
    Button* moreButton_ = add<Button>("更多", SearchStyles::hotWord);
    Action moreClick_;
};

class SectionGap : public View {
public:
    SectionGap() : View(Colors::pageBackground) {}
};

class SearchUnionController : public SearchResultBaseController {
public:
    /// Anchors shown at most; "更多" leads to the rest.
    static constexpr int kAnchorsShown = 4;

    explicit SearchUnionController(SearchController* navController)
        : SearchResultBaseController(navController, "搜索综合结果") {
        setSections();
    }

    void cancelPreLoad() override {
        load_.reset();
        RVNetWorkManager::shared().cancelRequestWithURL("zsearch/union");
        data_.reset();
        setSections();
        collection_->setEmptyType(EmptyType::Loading);
    }

    void reloadData() override {
        collection_->setEmptyType(EmptyType::Loading);
        markLoaded();
        HomeTool::searchUnionWithKeyword(
            keyword(), {
                           .owner = &load_,
                           .success =
                               [this](const Json& reply) {
                                   data_ = SearchUnionModel::fromJson(reply["data"]);
                                   setSections();
                                   // The benchmarks time a search from its submission to its first rows.
                                   if (!data_->isEmpty())
                                       Trace::markNextPaint(collection_, "search-results");
                                   collection_->setEmptyType(EmptyType::NoData);
                               },
                           .error = [this](const Json&) { collection_->setEmptyType(EmptyType::DataError); },
                           .failure = [this] { collection_->setEmptyType(EmptyType::NetError); },
                       });
    }

private:
    void setSections() {
        if (!data_ || data_->isEmpty())
            return collection_->setSections({});
        const int edge = shortSide() < 375 ? 5 : 20;
        const int anchors = std::min(countOf(data_->anchors), kAnchorsShown);
        ListSection anchorSection{
            .count = anchors,
            .columns = kAnchorsShown,
            .rowLength = 100,
            .columnSpacing = (shortSide() - 75.0 * kAnchorsShown - 2 * edge) / (kAnchorsShown - 1),
            .insets = {double(edge), 0, double(edge), 0},
            .cells = cellsOf<SearchUnionAnchorCell>(
                [this](SearchUnionAnchorCell& cell, int row) { cell.setData(data_->anchors[row]); }),
            .selected = [this](int row) { openRoom(data_->anchors, row); },
        };
        ListSection roomSection{
            .count = countOf(data_->rooms),
            .columns = 2,
            .rowLength = gridTileSize(looks::belowRoomCover).height(),
            .columnSpacing = 3,
            .cells = cellsOf<SearchLiveCell>(
                [this](SearchLiveCell& cell, int row) { cell.room()->setLiveModel(data_->rooms[row]); }),
            .selected = [this](int row) { openRoom(data_->rooms, row); },
        };
        ListSection videoSection{
            .count = countOf(data_->videos),
            .columns = 2,
            .rowLength = gridTileSize(looks::belowVideoCover).height(),
            .columnSpacing = 3,
            .cells = cellsOf<SearchVideoCell>(
                [this](SearchVideoCell& cell, int row) { cell.setVideoModel(data_->videos[row]); }),
            .selected = [this](int row) { playAt(row); },
        };
        std::vector<ListSection> sections{anchorSection, roomSection, videoSection};
        const std::array<int, 3> totals{countOf(data_->anchors), countOf(data_->rooms),
                                        countOf(data_->videos)};
        for (int index = 0; index < 3; ++index) {
            if (sections[index].count == 0)
                continue;
            static const QStringList titles{"相关主播", "相关直播", "相关视频"};
            const bool more = totals[index] >= kAnchorsShown;
            sections[index].header = {
                .length = 37,
                .view = cellsOf<SearchUnionHeadView>([this, index, more](SearchUnionHeadView& head, int) {
                    head.setSection(titles[index], more, [this, index] { emit searchUnionMoreClick(index); });
                })};
            if (index < 2)
                sections[index].footer = {.length = 8, .view = cellsOf<SectionGap>()};
        }
        collection_->setSections(std::move(sections));
    }

    void playAt(int row) {
        if (endsEditing() || row >= countOf(data_->videos))
            return;
        auto* cell = dynamic_cast<SearchVideoCell*>(collection_->cellAt({2, row}));
        playFrom(cell ? cell->imageView() : nullptr, data_->videos[row]);
    }

    std::optional<SearchUnionModel> data_;
};

// The results of one kind, page by page

template <class Model>
class SearchKindController : public SearchResultBaseController {
public:
    SearchKindController(SearchController* navController, QString pageName, SearchKind kind,
                         const char* replyKey, RVRereshAutoFooter::Style footerStyle = {})
        : SearchResultBaseController(navController, std::move(pageName)),
          footer_(RVRereshAutoFooter::addTo(
              collection_, [this] { footerLoad(); }, footerStyle)),
          kind_(kind),
          replyKey_(replyKey) {}

    void cancelPreLoad() override {
        load_.reset();
        laterPages_.reset();
        RVNetWorkManager::shared().cancelRequestWithURL(pathOf(kind_));
        data_.clear();
        footer_->resetNoMoreData();
        setSections();
        collection_->setEmptyType(EmptyType::Loading);
    }

    void reloadData() override {
        markLoaded();
        collection_->setEmptyType(EmptyType::Loading);
        currentPage_ = 1;
        HomeTool::searchType(
            kind_, keyword(), 1,
            {
                .owner = &load_,
                .success =
                    [this](const Json& reply) {
                        data_ = parse(reply);
                        setSections();
                        collection_->setEmptyType(EmptyType::NoData);
                        firstPageArrived(countOf(data_));
                    },
                .error = [this](const Json&) { collection_->setEmptyType(EmptyType::DataError); },
                .failure = [this] { collection_->setEmptyType(EmptyType::NetError); },
            });
    }

    /// The next page; one that brings nothing is asked for again at the next scroll to the end.
    void footerLoad() {
        if (data_.empty())
            return footer_->endRefreshing();
        HomeTool::searchType(kind_, keyword(), currentPage_ + 1,
                             {
                                 .owner = &laterPages_,
                                 .success =
                                     [this](const Json& reply) {
                                         std::vector<Model> more = parse(reply);
                                         if (!more.empty())
                                             ++currentPage_;
                                         std::ranges::move(more, std::back_inserter(data_));
                                         setSections();
                                         footer_->endRefreshing();
                                     },
                                 .error = [this](const Json&) { footer_->endRefreshing(); },
                                 .failure = [this] { footer_->endRefreshing(); },
                             });
    }

    int currentPage() const { return currentPage_; }

protected:
    virtual ListSection section() = 0;
    virtual void firstPageArrived(int) {}

    void setSections() { collection_->setSections({section()}); }

    std::vector<Model> data_;
    RVRereshAutoFooter* footer_;

private:
    static QString pathOf(SearchKind kind) {
        if (kind == SearchKind::Video)
            return "zsearch/video";
        return kind == SearchKind::Room ? "zsearch/room" : "zsearch/anchor";
    }

    std::vector<Model> parse(const Json& reply) const { return listOf<Model>(reply["data"][replyKey_]); }

    SearchKind kind_;
    const char* replyKey_;
    int currentPage_ = 1;
    Lifetime laterPages_{this};
};

class SearchAnchorController : public SearchKindController<SearchLiveModel> {
public:
    explicit SearchAnchorController(SearchController* navController)
        : SearchKindController(navController, "搜索主播结果", SearchKind::Anchor, "anchors") {
        collection_->setBackground(Colors::surface);
        setSections();
    }

protected:
    ListSection section() override {
        return {
            .count = countOf(data_),
            .rowLength = 45,
            .cells = cellsOf<SearchAnchorCell>(
                [this](SearchAnchorCell& cell, int row) { cell.setLiveModel(data_[row]); }),
            .selected = [this](int row) { openRoom(data_, row); },
        };
    }
};

class SearchLiveController : public SearchKindController<SearchLiveModel> {
public:
    explicit SearchLiveController(SearchController* navController)
        : SearchKindController(navController, "搜索直播结果", SearchKind::Room, "rooms") {
        setSections();
    }

protected:
    ListSection section() override {
        return {
            .count = countOf(data_),
            .columns = 2,
            .rowLength = gridTileSize(looks::belowRoomCover).height(),
            .columnSpacing = 3,
            .cells = cellsOf<SearchLiveCell>(
                [this](SearchLiveCell& cell, int row) { cell.room()->setLiveModel(data_[row]); }),
            .selected = [this](int row) { openRoom(data_, row); },
        };
    }
};

class SearchVideoController : public SearchKindController<SearchVideoModel> {
public:
    explicit SearchVideoController(SearchController* navController)
        : SearchKindController(navController, "搜索视频结果", SearchKind::Video, "videos",
                               {.hidesAtEnd = true}) {
        setSections();
    }

protected:
    ListSection section() override {
        return {
            .count = countOf(data_),
            .columns = 2,
            .rowLength = gridTileSize(looks::belowVideoCover).height(),
            .columnSpacing = 3,
            .cells = cellsOf<SearchVideoCell>(
                [this](SearchVideoCell& cell, int row) { cell.setVideoModel(data_[row]); }),
            .selected =
                [this](int row) {
                    if (endsEditing() || row >= countOf(data_))
                        return;
                    auto* cell = dynamic_cast<SearchVideoCell*>(collection_->cellAt({0, row}));
                    playFrom(cell ? cell->imageView() : nullptr, data_[row]);
                },
        };
    }

    /// A short first page is all there is, and the footer goes.
    void firstPageArrived(int count) override {
        if (count < SearchTool::resultsPageSize)
            footer_->endRefreshingWithNoMoreData();
    }
};

}  // namespace

SearchResultBaseController::SearchResultBaseController(SearchController* navController, QString pageName)
    : Page(Colors::surface), navController_(navController), pageName_(std::move(pageName)) {
    collection_->setBackground(Colors::surface);
    collection_->setInsets(SearchStyles::headerHeight + SearchStyles::resultTabsHeight, 0);
    topLine_->hide();
    connect(collection_, &ScrollView::dragBegan, this, [this] { navController_->searchBar()->endEditing(); });
    connect(collection_, &ScrollView::scrolled, this,
            [this](double offset) { topLine_->setVisible(offset > collection_->minOffset()); });
}

void SearchResultBaseController::setKeyword(const QString& keyword) {
    currentKeyword_.reset();
    keyword_ = keyword;
}

void SearchResultBaseController::layoutChildren() {
    place(collection_).fill();
    place(topLine_).fillWidth().top(SearchStyles::headerHeight + SearchStyles::resultTabsHeight).height(1);
}

void SearchResultBaseController::viewWillAppear() {
    RVStatTool::trackPageBegin(pageName_);
    if (!isLoaded())
        cancelPreLoad();
}

void SearchResultBaseController::viewDidAppear() {
    if (!isLoaded())
        reloadData();
}

void SearchResultBaseController::viewWillDisappear() {
    RVStatTool::trackPageEnd(pageName_);
}

bool SearchResultBaseController::endsEditing() {
    if (!navController_->searchBar()->isEditing())
        return false;
    navController_->searchBar()->endEditing();
    return true;
}

void SearchResultBaseController::openRoom(const std::vector<SearchLiveModel>& rooms, int row) {
    if (!endsEditing() && row < countOf(rooms))
        enterSearchRoom(rooms[row]);
}

void SearchResultBaseController::playFrom(View* cover, const SearchVideoModel& video) {
    navController_->searchBar()->endEditing();
    if (!cover || CommonFunc::isEmptyString(video.videoUrl))
        return navController_->playVideoModel(video);
    auto* snapshot = navController_->add<CoverSnapshot>(cover->grab());
    const QRect from(cover->mapTo(navController_, QPoint()), cover->size());
    const int band = videoBandHeight();
    const QRect to(0, (navController_->height() - band) / 2, navController_->width(), band);
    snapshot->grow(from, to, [video, page = navController_] { page->playVideoModel(video); });
}

std::unique_ptr<SearchResultBaseController> makeUnionResults(SearchController* navController) {
    return std::make_unique<SearchUnionController>(navController);
}

std::unique_ptr<SearchResultBaseController> makeAnchorResults(SearchController* navController) {
    return std::make_unique<SearchAnchorController>(navController);
}

std::unique_ptr<SearchResultBaseController> makeLiveResults(SearchController* navController) {
    return std::make_unique<SearchLiveController>(navController);
}

std::unique_ptr<SearchResultBaseController> makeVideoResults(SearchController* navController) {
    return std::make_unique<SearchVideoController>(navController);
}

}  // namespace rovane
