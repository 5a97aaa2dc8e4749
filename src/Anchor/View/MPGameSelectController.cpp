#include "Anchor/View/MPGameSelectController.h"

#include "Anchor/View/AnchorStyles.h"
#include "Common/View/Styles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "Ui/Placement.h"
#include "Ui/TextField.h"

namespace rovane {

namespace looks = AnchorStyles::GameSelect;

namespace {

/// One game.
class GameRow : public View {
public:
    GameRow() : View(Colors::surface) { setPressedBackground(Colors::pressedRow); }

    void setName(const QString& name) {
        name_->setText(name);
        setAccessibleName(name);
    }

protected:
    void layoutChildren() override {
        place(name_).left(15).right(looks::indexWidth).fillHeight();
        place(line_).left(15).right().height(1).bottom();
    }

private:
    Label* name_ = add<Label>(QString(), AnchorStyles::next);
    Hairline* line_ = add<Hairline>();
};

/// A section's letter, after four spaces.
class SectionHeader : public View {
public:
    SectionHeader() : View(AnchorStyles::sectionGround) {}
    void setTitle(const QString& title) { title_->setText("    " + title); }

protected:
    void layoutChildren() override { place(title_).fill(); }

private:
    Label* title_ = add<Label>(QString(), AnchorStyles::sectionTitle);
};

/// The letters at the side; a tap on one goes to its section.
class SectionIndex : public View {
    Q_OBJECT

public:
    void setTitles(const std::vector<GameSection>& sections) {
        for (Button* letter : letters_)
            letter->dispose();
        letters_.clear();
        for (int index = 0; const GameSection& section : sections) {
            Button* letter = add<Button>(section.title, AnchorStyles::sectionLetter);
            letter->setAccessibleName("索引 " + section.title);
            letter->onClick([this, index] { emit chosen(index); });
            letters_.push_back(letter);
            ++index;
        }
        setNeedsLayout();
    }

signals:
    void chosen(int section);

protected:
    void layoutChildren() override {
        const int top = (height() - looks::indexRow * countOf(letters_)) / 2;
        for (int index = 0; Button * letter : letters_)
            place(letter).fillWidth().top(top + looks::indexRow * index++).height(looks::indexRow);
    }

private:
    std::vector<Button*> letters_;
};

/// What a search that found nothing shows.
class EmptyResults : public View {
public:
    EmptyResults() : View(Colors::surface) { text_->setBold(); }

protected:
    void layoutChildren() override {
        place(picture_).size(90, 90).centerX().centerY(-looks::emptyLift - 20);
        place(text_).fillWidth().height(20).below(picture_, 8);
    }

private:
    ImageView* picture_ = add<ImageView>("ic_empty_searchresult");
    Label* text_ = add<Label>("啊哦~无搜索结果哦~", AnchorStyles::emptyResult, Qt::AlignCenter);
};

}  // namespace

MPGameSelectController::MPGameSelectController(std::vector<RVGameItem> gameList, Completion completion)
    : RVBase2Controller(Colors::surface),
      gameList_(std::move(gameList)),
      sections_(gameSectionsOf(gameList_)),
      completion_(std::move(completion)),
      searchBar_(add<TextField>("搜索", Styles::searchField)),
      tableView_(add<ListView>()),
      sectionIndex_(add<SectionIndex>()),
      resultsView_(add<ListView>()),
      emptyView_(add<EmptyResults>()) {
    addBackTypeNavBar("游戏分类");
    searchBar_->setBackground(Colors::pageBackground);
    searchBar_->setCornerRadius(6);
    searchBar_->setPadding(12);
    searchBar_->setClearable();
    searchBar_->setAccessibleName("搜索");
    connect(searchBar_, &TextField::textChanged, this, &MPGameSelectController::search);
    auto* index = static_cast<SectionIndex*>(sectionIndex_);
    index->setTitles(sections_);
    connect(index, &SectionIndex::chosen, this, [this](int section) {
        tableView_->scrollToRow({section, 0});
    });
    // As in any plain list, a section's letter stays at the top while its games scroll under it.
    tableView_->setPinsHeaders(true);
    resultsView_->hide();
    emptyView_->hide();
    showSections();
}

void MPGameSelectController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void MPGameSelectController::showSections() {
    std::vector<ListSection> shown;
    for (const GameSection& section : sections_) {
        shown.push_back({
            .count = countOf(section.entries),
            .rowLength = looks::rowHeight,
            .header = {.length = looks::sectionHeight,
                       .view = cellsOf<SectionHeader>(
                           [title = section.title](SectionHeader& header, int) { header.setTitle(title); })},
            .cells = cellsOf<GameRow>(
                [&section](GameRow& row, int index) { row.setName(section.entries[size_t(index)].name); }),
            .selected =
                [this, &section](int index) {
                    const MPPhoneAreaCode& entry = section.entries[size_t(index)];
                    choose(entry.name, entry.code);
                },
        });
    }
    tableView_->setSections(std::move(shown));
}

void MPGameSelectController::search(const QString& text) {
    const bool searching = !text.isEmpty();
    results_ = searchGames(gameList_, text);
    resultsView_->setVisible(searching && !results_.empty());
    emptyView_->setVisible(searching && results_.empty());
    tableView_->setVisible(!searching);
    sectionIndex_->setVisible(!searching);
    resultsView_->setSections({{
        .count = countOf(results_),
        .rowLength = looks::rowHeight,
        .cells =
            cellsOf<GameRow>([this](GameRow& row, int index) { row.setName(results_[size_t(index)].name); }),
        .selected =
            [this](int index) {
                const RVGameItem& game = results_[size_t(index)];
                choose(game.name, game.ID);
            },
    }});
}

void MPGameSelectController::choose(const QString& name, const QString& id) {
    searchBar_->endEditing();
    // The picker goes first: the completion may change what the form shows beneath.
    const Completion completion = completion_;
    leave();
    callIfSet(completion, name, id);
}

void MPGameSelectController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(searchBar_).fillWidth(8).below(navBarView(), 6).height(Metrics::barHeight - 12);
    place(tableView_).fillWidth().below(navBarView(), Metrics::barHeight).bottom();
    place(sectionIndex_).width(looks::indexWidth).right().alignTop(tableView_).bottom();
    place(resultsView_).fillWidth().alignTop(tableView_).bottom();
    place(emptyView_).fillWidth().alignTop(tableView_).bottom();
}

}  // namespace rovane

#include "MPGameSelectController.moc"
