#pragma once

#include "Anchor/Model/RVGameItem.h"
#include "Common/View/RVBase2Controller.h"

namespace rovane {

class ListView;
class TextField;

/// The game picker of the application form: the games by the first letter of their pinyin, with an
/// index at the side and a search over the names and their pinyin.
class MPGameSelectController : public RVBase2Controller {
public:
    /// `completion` gets the chosen game's name and id; leaving by the back button calls nothing.
    using Completion = std::function<void(const QString& name, const QString& id)>;

    MPGameSelectController(std::vector<RVGameItem> gameList, Completion completion);

    const std::vector<GameSection>& sections() const { return sections_; }

protected:
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void showSections();
    void search(const QString& text);
    void choose(const QString& name, const QString& id);

    std::vector<RVGameItem> gameList_;
    std::vector<GameSection> sections_;
    std::vector<RVGameItem> results_;
    Completion completion_;
    TextField* searchBar_;
    ListView* tableView_;
    View* sectionIndex_;
    ListView* resultsView_;
    View* emptyView_;
};

}  // namespace rovane
