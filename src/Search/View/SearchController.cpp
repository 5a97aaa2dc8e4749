#include "Search/View/SearchController.h"

#include "Common/Model/CommonFunc.h"
#include "Common/View/Styles.h"
#include "Room/View/RVSuspendWindow.h"
#include "Search/Model/SearchTool.h"
#include "Search/View/SearchHistoryController.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchNearwordController.h"
#include "Search/View/SearchResultController.h"
#include "Search/View/SearchStyles.h"
#include "Search/View/SearchVideoContent.h"
#include "Ui/Button.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"
#include "Ui/Trace.h"

#include <QLineEdit>

namespace rovane {
namespace looks = SearchStyles::SearchBar;

SearchController::SearchController() : Page(Colors::surface) {
    contianer_ = add<View>();
    // The lists run on under the header, which lets them show through.
    searchBarView_ = add<View>(Colors::white(SearchStyles::barOpacity));
    separator_ = searchBarView_->add<Hairline>(Colors::pageBackground);
    searchBar_ = searchBarView_->add<TextField>("搜索主播、直播、视频", Styles::searchField);
    searchBar_->setBackground(Colors::pageBackground);
    searchBar_->setCornerRadius(looks::fieldHeight / 2.0);
    searchBar_->setPadding(30);
    searchBar_->setClearable();
    searchBar_->setMaxLength(kLongestKeyword);
    glass_ = searchBarView_->add<ImageView>("search_glass");
    glass_->setTouchPolicy(TouchPolicy::Ignores);
    cancelBtn_ = searchBarView_->add<Button>("取消", SearchStyles::cancel);
    cancelBtn_->setTitleColor(Colors::accentPressed, Button::Pressed);
    cancelBtn_->onClick([this] { cancelBtnClick(); });

    historyController_ = contianer_->add<SearchHistoryController>(this);
    nearwrodController_ = contianer_->add<SearchNearwordController>(this);
    resultController_ = contianer_->add<SearchResultController>(this);
    for (Page* child :
         std::initializer_list<Page*>{historyController_, nearwrodController_, resultController_})
        child->hide();
    player_ = add<SearchVideoContent>();
    player_->hide();
    connect(player_, &SearchVideoContent::videoContentHideFinished, this,
            &SearchController::videoContentHideFinished);
    connect(player_, &SearchVideoContent::statusBarChanged, this,
            [this] { setStatusBar(player_->statusBarStyle()); });

    connect(searchBar_, &TextField::textChanged, this, &SearchController::textChanged);
    connect(searchBar_, &TextField::submitted, this, &SearchController::submitted);
    showHistory();
}

SearchController::~SearchController() = default;

void SearchController::layoutChildren() {
    place(searchBarView_).fillWidth().top().height(SearchStyles::headerHeight);
    place(separator_).fillWidth().bottom().height(1);
    place(cancelBtn_).size(40, 30).right(10).bottom(7);
    place(searchBar_).left(10).leftOf(cancelBtn_, 6).height(looks::fieldHeight).centerYOn(cancelBtn_);
    place(glass_).size(16, 16).alignLeft(searchBar_, 10).centerYOn(searchBar_);
    place(contianer_).fill();
    for (QWidget* child : contianer_->findChildren<Page*>(Qt::FindDirectChildrenOnly))
        place(child).fill();
    place(player_).fill();
}

void SearchController::viewWillAppear() {
    setStatusBar(player_->isHidden() ? StatusBarStyle::Dark : player_->statusBarStyle());
}

void SearchController::showHistory() {
    show(historyController_);
}

void SearchController::showNearword() {
    show(nearwrodController_);
    nearwrodController_->reloadDataWithKeyword(searchBar_->text());
}

void SearchController::showResult() {
    SearchTool::saveKeyword(searchBar_->text());
    show(resultController_);
    resultController_->searchKeyword(searchBar_->text());
}

void SearchController::show(Page* child) {
    if (currentController_ == child)
        return;
    if (currentController_) {
        currentController_->setOnScreen(false);
        currentController_->hide();
    }
    currentController_ = child;
    child->show();
    child->raise();
    setNeedsLayout();
    if (isOnScreen())
        child->setOnScreen(true);
}

void SearchController::searchKeyword(const QString& keyword) {
    if (CommonFunc::isEmptyString(keyword))
        return;
    {
        // A keyword put into the field is searched, not looked up as if typed.
        const QSignalBlocker quiet(searchBar_);
        searchBar_->setText(keyword);
    }
    showResult();
}

void SearchController::textChanged(const QString& text) {
    // The benchmarks time a key from its press to the field showing it.
    Trace::markNextPaint(searchBar_->editor(), "search-typed");
    if (text.isEmpty())
        showHistory();
    else if (text.size() <= kLongestSuggested)
        showNearword();
}

void SearchController::submitted() {
    if (CommonFunc::isEmptyString(searchBar_->text()))
        return;
    showResult();
    searchBar_->endEditing();
}

void SearchController::playVideoModel(const SearchVideoModel& video) {
    if (CommonFunc::isEmptyString(video.videoUrl))
        return;
    if (RVSuspendWindow::shared().data())
        RVSuspendWindow::shared().destroyPlayerAndWindow();
    searchBar_->endEditing();
    // The viewer cannot leave by a swipe while the video covers the page; closing it gives the swipe back.
    setSwipeBackWidth(0);
    player_->show();
    player_->raise();
    player_->play(video.videoUrl, video.title);
    setStatusBar(player_->statusBarStyle());
}

void SearchController::videoContentHideFinished() {
    setSwipeBackWidth(Metrics::screenLongSide);
    setStatusBar(StatusBarStyle::Dark);
}

void SearchController::setStatusBar(StatusBarStyle style) {
    // The screen asks the innermost page on screen, which lies under the video while it plays.
    innermostPage()->setStatusBarStyle(style);
    setStatusBarStyle(style);
}

}  // namespace rovane
