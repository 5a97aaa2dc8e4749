#pragma once

#include "Common/View/RVBaseTableView.h"
#include "Search/Model/SearchModels.h"
#include "Ui/Page.h"

namespace rovane {

class RVRereshAutoFooter;
class SearchController;

/// A page of results for one kind. It loads for a new keyword when it is first shown, once a search.
class SearchResultBaseController : public Page {
    Q_OBJECT

public:
    SearchResultBaseController(SearchController* navController, QString pageName);

    const QString& keyword() const { return keyword_; }
    /// A new search: the page loads again when it is next shown, even for the same text.
    void setKeyword(const QString& keyword);
    RVBaseCollectionView* collection() const { return collection_; }

    /// Forgets the results, and what is asked for them: a late reply changes nothing.
    virtual void cancelPreLoad() = 0;
    virtual void reloadData() = 0;

signals:
    /// The combined page asks for the page of one kind: 0 anchors, 1 rooms, 2 videos.
    void searchUnionMoreClick(int section);

protected:
    void layoutChildren() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

    bool isLoaded() const { return currentKeyword_ == keyword_; }
    void markLoaded() { currentKeyword_ = keyword_; }
    /// True when a tap only put the keyboard away.
    bool endsEditing();
    /// Enters the room of a row, unless the tap only put the keyboard away.
    void openRoom(const std::vector<SearchLiveModel>& rooms, int row);
    /// Grows the cover to the band of the player, then plays the video.
    void playFrom(View* cover, const SearchVideoModel& video);

    SearchController* navController_;
    RVBaseCollectionView* collection_ = add<RVBaseCollectionView>();
    Hairline* topLine_ = add<Hairline>();
    Lifetime load_{this};

private:
    QString pageName_;
    QString keyword_;
    std::optional<QString> currentKeyword_;
};

std::unique_ptr<SearchResultBaseController> makeUnionResults(SearchController* navController);
std::unique_ptr<SearchResultBaseController> makeAnchorResults(SearchController* navController);
std::unique_ptr<SearchResultBaseController> makeLiveResults(SearchController* navController);
std::unique_ptr<SearchResultBaseController> makeVideoResults(SearchController* navController);

}  // namespace rovane
