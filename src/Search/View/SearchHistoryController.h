#pragma once

#include "Search/Model/SearchModels.h"
#include "Ui/ListView.h"
#include "Ui/Page.h"

namespace rovane {

class SearchController;

/// One section of the history page, by its kind.
struct HistorySection {
    enum class Type { History = 0, Hot = 1, Rooms = 2, Videos = 3 };

    Type type;
    QStringList words;
    std::vector<SearchLiveModel> rooms;
    std::vector<SearchVideoModel> videos;

    int count() const;
};

/// What the empty field shows: the keywords searched lately, the hot words, and recommended rooms and
/// videos.
class SearchHistoryController : public Page {
public:
    /// Hot words shown at most.
    static constexpr int kHotShown = 10;

    explicit SearchHistoryController(SearchController* parentVc);

    void reloadHistory();
    void reloadHot();
    void reloadResponse(const Json& reply, bool cache);
    void reloadData();
    void cleanBtnClick();

    const HistorySection& section(HistorySection::Type type) const { return data_[int(type)]; }
    ListView* collection() const { return collection_; }

protected:
    void layoutChildren() override { place(collection_).fill(); }
    void viewDidLoad() override { reloadData(); }
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void setSections();
    ListSection keywordSection();
    ListSection hotSection();
    ListSection roomSection();
    ListSection videoSection();
    /// True when the tap only put the keyboard away.
    bool endsEditing();

    SearchController* parentVc_;
    std::array<HistorySection, 4> data_{{{HistorySection::Type::History},
                                         {HistorySection::Type::Hot},
                                         {HistorySection::Type::Rooms},
                                         {HistorySection::Type::Videos}}};
    ListView* collection_ = add<ListView>();
    Lifetime load_{this};
};

/// The keywords of the history, shortened where long, as chips that wrap.
class KeywordFlow : public View {
public:
    /// Longer keywords are shown as their start and "...".
    static constexpr int kLongestShown = 16;

    static QString shownText(const QString& keyword);
    static QSize chipSize(const QString& keyword);
    /// The height that the chips take in that width.
    static int heightFor(const QStringList& keywords, int width);

    void setKeywords(const QStringList& keywords, std::function<void(const QString&)> tapped);

protected:
    void layoutChildren() override;

private:
    QStringList keywords_;
    std::vector<View*> chips_;
};

}  // namespace rovane
