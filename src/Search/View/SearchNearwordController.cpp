#include "Search/View/SearchNearwordController.h"

#include "Common/Model/Throttles.h"
#include "Home/Model/HomeTool.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchStyles.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

constexpr auto kThrottle = "search_suggest";

/// A completion, with the part that was typed in grey when it is there in small or in capital letters.
StyledText completionText(const QString& completion, const QString& typed) {
    if (typed.isEmpty())
        return {{.text = completion}};
    qsizetype start = completion.indexOf(typed.toLower());
    if (start < 0)
        start = completion.indexOf(typed.toUpper());
    if (start < 0)
        return {{.text = completion}};
    return {{.text = completion.left(start)},
            {.text = completion.mid(start, typed.size()), .color = SearchStyles::typedPart},
            {.text = completion.mid(start + typed.size())}};
}

class NearwordCell : public View {
public:
    NearwordCell() : View(Colors::surface) { setPressedBackground(Colors::pressedRow); }

    void setCompletion(const QString& completion, const QString& typed) {
        label_->setStyledText(completionText(completion, typed));
        setAccessibleName(completion);
    }

protected:
    void layoutChildren() override {
        place(label_).fillWidth(15).fillHeight();
        place(line_).fillWidth().bottom();
    }

private:
    Label* label_ = add<Label>("", SearchStyles::title);
    Hairline* line_ = add<Hairline>();
};

}  // namespace

SearchNearwordController::SearchNearwordController(SearchController* parentController)
    : Page(Colors::pageBackground), parentController_(parentController) {
    tableView_->setInsets(SearchStyles::headerHeight, 0);
    connect(tableView_, &ScrollView::dragBegan, this,
            [this] { parentController_->searchBar()->endEditing(); });
    setSections();
}

void SearchNearwordController::reloadDataWithKeyword(const QString& keyword) {
    keyword_ = keyword;
    tableView_->refillCells();
    if (Throttles::shared().pass(kThrottle, kLookupInterval))
        loadKeyword();
}

void SearchNearwordController::loadKeyword() {
    // Replies may come in any order: only the latest lookup fills the list, and only while the field still
    // begins with the words that it looked up.
    load_.reset();
    HomeTool::searchSuggest(keyword_,
                            {
                                .owner = &load_,
                                .success =
                                    [this, keyword = keyword_](const Json& reply) {
                                        if (!parentController_->searchBar()->text().startsWith(keyword))
                                            return;
                                        data_.clear();
                                        for (const Json& completion : reply["data"].safeArray())
                                            data_ << completion.safeString();
                                        tableView_->scrollToTop();
                                        setSections();
                                    },
                            });
}

void SearchNearwordController::setSections() {
    tableView_->setSections({{
        .count = int(data_.size()),
        .cells = cellsOf<NearwordCell>([this](NearwordCell& cell, int row) {
            cell.setCompletion(data_[row], parentController_->searchBar()->text());
        }),
        .selected = [this](int row) { parentController_->searchKeyword(data_.value(row)); },
    }});
}

}  // namespace rovane
