#include "Partner/View/RVSgsSelectController.h"

#include "Partner/Model/RVPresentWebTool.h"
#include "Partner/View/PartnerStyles.h"
#include "Ui/Alert.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"

namespace rovane {
namespace {

namespace looks = PartnerStyles::ServerChoice;

constexpr auto kCheckMark = "✓";

}  // namespace

RVSgsSelectController::RVSgsSelectController() {
    setSwipeBackWidth(0);
    title_ = add<Label>("选择三国杀服务器", PartnerStyles::formTitle);
    title_->setBackground(PartnerStyles::formBar);
    title_->setAlignment(Qt::AlignCenter);
    back_ = add<Button>(Icon{"nav_back", "返回"});
    back_->onClick([this] { pop(); });
    myTableView_ = add<ScrollView>();
    checkMark_ = myTableView_->content()->add<Label>(kCheckMark, PartnerStyles::checkMark);
    checkMark_->setAlignment(Qt::AlignCenter);
    checkMark_->setVisible(false);
}

void RVSgsSelectController::viewDidLoad() {
    requestData();
}

void RVSgsSelectController::requestData() {
    RVPresentWebTool& tool = RVPresentWebTool::shared();
    if (tool.serverArr()) {
        dataArr_ = *tool.serverArr();
        markDataArr_ = tool.serverMarkArr().value_or(QStringList());
        return reloadData();
    }
    tool.getSanguoshaAccountInfo(
        this, [this](const std::optional<QStringList>& names, const std::optional<QStringList>& marks,
                     const QString& message) {
            if (!names) {
                Alert::show("提示", message, {{"确定", [this] { dismiss(); }}});
                return;
            }
            dataArr_ = *names;
            markDataArr_ = marks.value_or(QStringList());
            reloadData();
        });
}

void RVSgsSelectController::reloadData() {
    for (Button* row : rows_)
        row->dispose();
    rows_.clear();
    for (int index = 0; index < dataArr_.size(); ++index) {
        auto* row = myTableView_->content()->add<Button>(dataArr_[index], PartnerStyles::formText);
        row->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setPadding(16);
        row->setFill(Colors::pageBackground, Button::Pressed);
        row->onClick([this, index] { didSelectRow(index); });
        rows_.push_back(row);
    }
    setNeedsLayout();
}

void RVSgsSelectController::didSelectRow(int row) {
    chosen_ = row;
    checkMark_->setVisible(true);
    checkMark_->raise();
    setNeedsLayout();
}

void RVSgsSelectController::pop() {
    if (!dataArr_.isEmpty()) {
        const bool picked = chosen_.has_value();
        const QString name = picked ? dataArr_[*chosen_] : RVPresentWebTool::kPlaceholderServer;
        const int markRow = picked ? *chosen_ : 0;
        emit RVPresentWebTool::shared().serverSelected(name, markDataArr_.value(markRow));
    }
    leave();
}

void RVSgsSelectController::layoutChildren() {
    place(title_).fillWidth().top(0).height(Metrics::barHeight);
    place(back_).size(Metrics::barHeight, Metrics::barHeight).left(5).top(0);
    place(myTableView_).fillWidth().below(title_, 10).bottom(0);
    for (size_t index = 0; index < rows_.size(); ++index)
        rows_[index]->setFrame({0, int(index) * PartnerStyles::rowHeight, width(), PartnerStyles::rowHeight});
    if (chosen_)
        checkMark_->setFrame({width() - looks::checkWidth, *chosen_ * PartnerStyles::rowHeight,
                              looks::checkWidth, PartnerStyles::rowHeight});
    myTableView_->content()->resize(width(), int(rows_.size()) * PartnerStyles::rowHeight);
    myTableView_->setContentLength(myTableView_->content()->height());
}

}  // namespace rovane
