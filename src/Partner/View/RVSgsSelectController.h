#pragma once

#include "Ui/Page.h"

namespace rovane {

class Button;
class Label;
class ScrollView;

/// Picks a server of the partner game. Going back tells every form through the tool's `serverSelected`;
/// leaving without a pick tells the placeholder, which is no choice.
class RVSgsSelectController : public Page {
    Q_OBJECT

public:
    RVSgsSelectController();

    const QStringList& dataArr() const { return dataArr_; }
    std::optional<int> chosenRow() const { return chosen_; }
    void didSelectRow(int row);
    void pop();
    void goBack() override { pop(); }

protected:
    void viewDidLoad() override;
    void layoutChildren() override;

private:
    void requestData();
    void reloadData();

    Label* title_;
    Button* back_;
    ScrollView* myTableView_;
    std::vector<Button*> rows_;
    /// Stands at the right end of the chosen row.
    Label* checkMark_;
    QStringList dataArr_;
    QStringList markDataArr_;
    std::optional<int> chosen_;
};

}  // namespace rovane
