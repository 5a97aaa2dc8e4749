#include "Search/View/SearchHistoryController.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/Palette.h"
#include "Home/Model/HomeTool.h"
#include "Search/Model/SearchRoomEntry.h"
#include "Search/Model/SearchTool.h"
#include "Search/View/SearchCells.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchStyles.h"
#include "Ui/Button.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

namespace looks = SearchStyles::History;

constexpr auto kPageName = "搜索历史";
constexpr int kTopThree = 3;

int shortSide() {
    const QSize screen = Screen::current().size();
    return std::min(screen.width(), screen.height());
}

class SearchHistoryHeadView : public View {
public:
    SearchHistoryHeadView() : View(Colors::surface) { cleanBtn_->setAccessibleName("清空搜索历史"); }

    void setTitle(const QString& title, Action clean) {
        nameLabel_->setText(title);
        cleanBtn_->setVisible(bool(clean));
        clean_ = std::move(clean);
        cleanBtn_->onClick([this] { callIfSet(clean_); });
    }

protected:
    void layoutChildren() override {
        place(cleanBtn_).width(40).fillHeight().right(2);
        place(nameLabel_).left(12).leftOf(cleanBtn_).fillHeight();
    }

private:
    Label* nameLabel_ = add<Label>("", SearchStyles::title);
    Button* cleanBtn_ = add<Button>(Icon{"search_clean", "清空"});
    Action clean_;
};

/// The band between two sections.
class SectionGap : public View {
public:
    SectionGap() : View(Colors::pageBackground) {}
};

class SearchHotCell : public View {
public:
    SearchHotCell() : View(Colors::surface) {
        rankLabel_->setCornerRadius(8);
        setPressedBackground(Colors::pressedRow);
    }

    void setHotString(const QString& word, int rank) {
        rankLabel_->setText(QString::number(rank));
        rankLabel_->setBackground(rank <= kTopThree ? SearchStyles::hotRank : Colors::accent);
        hotLabel_->setText(word);
        rankLabel_->setVisible(!word.isEmpty());
        hotLabel_->setVisible(!word.isEmpty());
        setAccessibleName(word);
    }

protected:
    void layoutChildren() override {
        place(rankLabel_).size(22, 16).left(20).centerY();
        place(hotLabel_).rightOf(rankLabel_, 10).right().fillHeight();
        place(line_).fillWidth().bottom();
    }

private:
    Label* rankLabel_ = add<Label>("", SearchStyles::onDark, Qt::AlignCenter);
    Label* hotLabel_ = add<Label>("", SearchStyles::hotWord);
    Hairline* line_ = add<Hairline>();
};

template <class Row>
class RowCell : public View {
public:
    Row* room() const { return room_; }

protected:
    void layoutChildren() override { place(room_).fill(); }

private:
    Row* room_ = add<Row>();
};

using SearchHistoryRoomCell = RowCell<SearchHistoryRoomView>;
using SearchHistoryVideoCell = RowCell<SearchHistoryVideoView>;

/// A keyword of the history, as a chip.
class SearchHistoryCell : public Button {
public:
    explicit SearchHistoryCell(const QString& keyword)
        : Button(KeywordFlow::shownText(keyword), SearchStyles::keyword) {
        setFill(Colors::pageBackground);
        setFill(SearchStyles::pressedChip, Button::Pressed);
        setTitleColor(Colors::textOnDark, Button::Pressed);
        setPadding(8);
    }
};

}  // namespace

int HistorySection::count() const {
    switch (type) {
    case Type::History:
        return words.isEmpty() ? 0 : 1;
    case Type::Hot:
        return std::min(int(words.size()), SearchHistoryController::kHotShown);
    case Type::Rooms:
        return countOf(rooms);
    case Type::Videos:
        return countOf(videos);
    }
    return 0;
}

QString KeywordFlow::shownText(const QString& keyword) {
    return keyword.size() > kLongestShown ? keyword.left(kLongestShown - 1) + "..." : keyword;
}

QSize KeywordFlow::chipSize(const QString& keyword) {
    const int textWidth =
        QFontMetrics(Fonts::of(SearchStyles::keyword)).horizontalAdvance(shownText(keyword));
    return {std::max(textWidth + looks::chipPadding, looks::chipMinWidth), looks::chipHeight};
}

int KeywordFlow::heightFor(const QStringList& keywords, int width) {
    const int usable = width - 2 * looks::flowInset;
    int rows = keywords.isEmpty() ? 0 : 1;
    int x = 0;
    for (const QString& keyword : keywords) {
        const int chip = std::min(chipSize(keyword).width(), usable);
        if (x > 0 && x + chip > usable) {
            ++rows;
            x = 0;
        }
        x += chip + looks::chipSpacing;
    }
    return rows * looks::chipHeight + std::max(rows - 1, 0) * looks::chipSpacing + looks::flowInset;
}

void KeywordFlow::setKeywords(const QStringList& keywords, std::function<void(const QString&)> tapped) {
    for (View* chip : std::exchange(chips_, {}))
        chip->dispose();
    keywords_ = keywords;
    for (const QString& keyword : keywords) {
        auto* chip = add<SearchHistoryCell>(keyword);
        chip->onClick([tapped, keyword] { tapped(keyword); });
        chips_.push_back(chip);
    }
    setNeedsLayout();
}

void KeywordFlow::layoutChildren() {
    const int usable = width() - 2 * looks::flowInset;
    int x = 0;
    int y = 0;
    for (int index = 0; index < countOf(chips_); ++index) {
        const int chip = std::min(chipSize(keywords_[index]).width(), usable);
        if (x > 0 && x + chip > usable) {
            x = 0;
            y += looks::chipHeight + looks::chipSpacing;
        }
        place(chips_[index]).left(looks::flowInset + x).top(y).size(chip, looks::chipHeight);
        x += chip + looks::chipSpacing;
    }
}

SearchHistoryController::SearchHistoryController(SearchController* parentVc) : parentVc_(parentVc) {
    collection_->setBackground(Colors::surface);
    collection_->setInsets(SearchStyles::headerHeight, 0);
    connect(collection_, &ScrollView::dragBegan, this, [this] { parentVc_->searchBar()->endEditing(); });
    setSections();
}

void SearchHistoryController::viewWillAppear() {
    RVStatTool::trackPageBegin(kPageName);
    reloadHistory();
}

void SearchHistoryController::viewWillDisappear() {
    RVStatTool::trackPageEnd(kPageName);
}

void SearchHistoryController::reloadHistory() {
    if (std::optional<QStringList> history = SearchTool::getHistory())
        data_[int(HistorySection::Type::History)].words = *history;
    setSections();
}

void SearchHistoryController::reloadHot() {
    if (const Json today = SearchTool::hotWordsOfToday(); !today.isNull())
        return reloadResponse(today, false);
    HomeTool::hotSearch(
        false, {.owner = &load_, .success = [this](const Json& reply) { reloadResponse(reply, true); }});
}

void SearchHistoryController::reloadResponse(const Json& reply, bool cache) {
    const std::vector<Json> hot = reply["data"].safeArray();
    if (cache)
        SearchTool::keepHotWords(reply);
    QStringList words;
    for (const Json& entry : hot)
        words << entry["hotWord"].safeString();
    // Two to a row: the last row is never half empty.
    if (words.size() % 2 == 1)
        words << QString();
    data_[int(HistorySection::Type::Hot)].words = words;
    if (!words.isEmpty() && !words.front().isEmpty())
        parentVc_->searchBar()->setPlaceholder(words.front());
    setSections();
}

void SearchHistoryController::reloadData() {
    reloadHistory();
    reloadHot();
    HomeTool::recomendSearch(true, {
                                       .owner = &load_,
                                       .success =
                                           [this](const Json& reply) {
                                               data_[int(HistorySection::Type::Rooms)].rooms =
                                                   listOf<SearchLiveModel>(reply["data"]["recomRooms"]);
                                               data_[int(HistorySection::Type::Videos)].videos =
                                                   listOf<SearchVideoModel>(reply["data"]["recomVideos"]);
                                               setSections();
                                           },
                                   });
}

void SearchHistoryController::cleanBtnClick() {
    SearchTool::cleanKeywords();
    reloadHistory();
}

bool SearchHistoryController::endsEditing() {
    if (!parentVc_->searchBar()->isEditing())
        return false;
    parentVc_->searchBar()->endEditing();
    return true;
}

void SearchHistoryController::setSections() {
    std::vector<ListSection> sections{keywordSection(), hotSection(), roomSection(), videoSection()};
    for (int index = 0; index < countOf(sections); ++index) {
        ListSection& section = sections[index];
        if (section.count == 0)
            continue;
        static const QStringList titles{"搜索历史", "热搜榜", "精彩进行时", "精彩回放"};
        const QString title = titles[index];
        const bool clearable = index == int(HistorySection::Type::History);
        section.header = {
            .length = looks::headerHeight,
            .view =
                cellsOf<SearchHistoryHeadView>([this, title, clearable](SearchHistoryHeadView& head, int) {
                    head.setTitle(title, clearable ? Action([this] { cleanBtnClick(); }) : Action());
                })};
        section.footer = {.length = looks::footerHeight, .view = cellsOf<SectionGap>()};
    }
    collection_->setSections(std::move(sections));
}

ListSection SearchHistoryController::keywordSection() {
    const QStringList& words = section(HistorySection::Type::History).words;
    return {
        .count = section(HistorySection::Type::History).count(),
        .rowLength = double(KeywordFlow::heightFor(words, shortSide())),
        .cells = cellsOf<KeywordFlow>([this, words](KeywordFlow& flow, int) {
            flow.setKeywords(words, [this](const QString& keyword) {
                if (!endsEditing())
                    parentVc_->searchKeyword(keyword);
            });
        }),
    };
}

ListSection SearchHistoryController::hotSection() {
    return {
        .count = section(HistorySection::Type::Hot).count(),
        .columns = 2,
        .rowLength = looks::hotRowHeight,
        .cells = cellsOf<SearchHotCell>([this](SearchHotCell& cell, int row) {
            cell.setHotString(section(HistorySection::Type::Hot).words[row], row + 1);
        }),
        .selected =
            [this](int row) {
                if (endsEditing())
                    return;
                RVStatTool::trackEvent("search_hot");
                parentVc_->searchKeyword(section(HistorySection::Type::Hot).words.value(row));
            },
    };
}

ListSection SearchHistoryController::roomSection() {
    return {
        .count = section(HistorySection::Type::Rooms).count(),
        .rowLength = looks::recommendedRowHeight,
        .cells = cellsOf<SearchHistoryRoomCell>([this](SearchHistoryRoomCell& cell, int row) {
            cell.room()->setData(section(HistorySection::Type::Rooms).rooms[row]);
        }),
        .selected =
            [this](int row) {
                if (!endsEditing())
                    enterSearchRoom(section(HistorySection::Type::Rooms).rooms[row]);
            },
    };
}

ListSection SearchHistoryController::videoSection() {
    return {
        .count = section(HistorySection::Type::Videos).count(),
        .rowLength = looks::recommendedRowHeight,
        .cells = cellsOf<SearchHistoryVideoCell>([this](SearchHistoryVideoCell& cell, int row) {
            cell.room()->setData(section(HistorySection::Type::Videos).videos[row]);
        }),
        .selected =
            [this](int row) {
                if (!endsEditing())
                    parentVc_->playVideoModel(section(HistorySection::Type::Videos).videos[row]);
            },
    };
}

}  // namespace rovane
