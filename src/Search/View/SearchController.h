#pragma once

#include "Search/Model/SearchModels.h"
#include "Ui/Page.h"

namespace rovane {

class Button;
class ImageView;
class SearchHistoryController;
class SearchNearwordController;
class SearchResultController;
class SearchVideoContent;
class TextField;

/// The search page: a field over the history and hot words while it is empty, the suggestions while
/// the viewer types, and the results once a keyword is searched. Videos play in place, over it all.
class SearchController : public Page {
    Q_OBJECT

public:
    /// Longer keywords are not looked up as they are typed.
    static constexpr int kLongestSuggested = 15;
    /// What the field takes; no name or title that the service matches comes near it.
    static constexpr int kLongestKeyword = 50;

    SearchController();
    ~SearchController() override;

    TextField* searchBar() const { return searchBar_; }
    Page* activeChild() const override { return currentController_; }
    SearchNearwordController* nearwordController() const { return nearwrodController_; }
    SearchResultController* resultController() const { return resultController_; }
    SearchVideoContent* player() const { return player_; }

    void showHistory();
    void showNearword();
    void showResult();

    /// A keyword, hot word or suggestion was picked: it is searched.
    void searchKeyword(const QString& keyword);
    /// Plays the video over the page; a video without an address opens nothing.
    void playVideoModel(const SearchVideoModel& video);
    void cancelBtnClick() { leave(); }

protected:
    void layoutChildren() override;
    void viewWillAppear() override;

private:
    void show(Page* child);
    void textChanged(const QString& text);
    void submitted();
    void videoContentHideFinished();
    void setStatusBar(StatusBarStyle style);

    View* searchBarView_;
    Hairline* separator_;
    ImageView* glass_;
    TextField* searchBar_;
    Button* cancelBtn_;
    View* contianer_;
    SearchHistoryController* historyController_;
    SearchNearwordController* nearwrodController_;
    SearchResultController* resultController_;
    Page* currentController_ = nullptr;
    SearchVideoContent* player_;
};

}  // namespace rovane
