#include "Activity/View/RVTaskController.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RVTaskAwardController.h"
#include "Activity/View/RVTaskHeaderView.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Palette.h"
#include "Common/View/RVRefreshHeader.h"
#include "Ui/Button.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ActivityStyles::Tasks;

constexpr qint64 kRewardedLevel = 5;

/// The thin bar along a daily task's card.
class TaskProgressBar : public View {
public:
    void setProgress(double progress) {
        progress_ = std::clamp(progress, 0.0, 1.0);
        update();
    }

protected:
    void paint(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const double radius = height() / 2.0;
        painter.setBrush(ActivityStyles::progressTrack);
        painter.drawRoundedRect(rect(), radius, radius);
        painter.setBrush(Colors::accent);
        painter.drawRoundedRect(QRectF(0, 0, width() * progress_, height()), radius, radius);
    }

private:
    double progress_ = 0;
};

class RVTaskCell : public View {
    Q_OBJECT

public:
    RVTaskCell() : View(ActivityStyles::taskRow) {
        operationBtn_->setPicture("btn_jinxingzhong_normal", Button::Disabled);
        operationBtn_->setPicture("btn_lingqujiangli_normal");
        operationBtn_->setPicture("btn_lingqujiangli_pressed", Button::Pressed);
        operationBtn_->setPictureSize(looks::claimSize);
        operationBtn_->setEnabled(false);
        operationBtn_->onClick([this] { emit clickBlk(taskModel_); });
    }

    void setTaskModel(const RVTaskModel& task) {
        taskModel_ = task;
        descLb_->setText(task.desc);
        awardLb_->setText(RVTaskController::createAwardString(task));
        progressView_->setProgress(task.progressPer);
        const bool claimable = task.status == TaskStatus::Claimable;
        operationBtn_->setEnabled(claimable);
        // The button is a picture; its name says what it says.
        operationBtn_->setAccessibleName(claimable ? "领取奖励" : "进行中");
        progressView_->setVisible(task.type != TaskType::Newbie);
        setAccessibleName(task.desc);
    }

signals:
    void clickBlk(const RVTaskModel& task);

protected:
    void layoutChildren() override {
        place(bgView_).left(looks::cardInset).right(looks::cardInset).top(looks::cardInset).bottom();
        const QRect card = bgView_->geometry();
        const double middle = card.center().y();
        place(operationBtn_)
            .size(looks::claimSize.width(), looks::claimSize.height())
            .right(looks::cardInset + 8)
            .centerYOn(bgView_);
        place(descLb_)
            .left(looks::cardInset + 10)
            .leftOf(operationBtn_, 8)
            .height(30)
            .bottom(height() - middle);
        place(awardLb_).left(looks::cardInset + 10).leftOf(operationBtn_, 8).height(30).top(middle);
        place(progressView_).left(looks::cardInset).right(looks::cardInset).height(looks::barHeight).bottom();
    }

private:
    RVTaskModel taskModel_;
    View* bgView_ = add<View>(Colors::surface);
    Button* operationBtn_ = add<Button>();
    Label* descLb_ = add<Label>("", ActivityStyles::body, Qt::AlignLeft | Qt::AlignBottom);
    Label* awardLb_ = add<Label>("", ActivityStyles::detail, Qt::AlignLeft | Qt::AlignTop);
    TaskProgressBar* progressView_ = add<TaskProgressBar>();
};

}  // namespace

RVTaskController::RVTaskController() : RVBase2Controller(Palette::listBackground) {
    addBackTypeNavBar("任务中心");
    crrLevel_ = RVSession::shared().user().role.level.level;
    tbv_ = containerView()->add<RVBaseTableView>();
    tbv_->setBackground(ActivityStyles::taskRow);
    RVEmptyConfig empty;
    empty.noneData.text = "暂无任务";
    tbv_->setConfig(empty);
    auto header = std::make_unique<RVTaskHeaderView>();
    header->setVisible(false);
    tbvHeader_ = tbv_->setHeaderView(std::move(header), 0);
    refresh_ = RVRefreshHeader::addTo(tbv_, [this] { requestData(false); });
    setSections();
    refresh_->beginRefreshing();
}

void RVTaskController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(tbv_).fill();
}

void RVTaskController::requestData(bool afterClaim) {
    UserTool::getUserInfo({
        .owner = &load_,
        .success =
            [this, afterClaim](const Json&) {
                const RVRole& role = RVSession::shared().user().role;
                tbvHeader_->setRole(role);
                if (afterClaim)
                    setCrrLevel(role.level.level);
            },
    });
    // The page keeps every task, whatever its status.
    RVTaskModel::loadBoth(&load_, newerTaskArr_, taskArr_, [this] { showTasks(); });
}

void RVTaskController::showTasks() {
    // The lists have changed under the table: it learns their new lengths before anything lays it out
    // again, or its rows would be filled from tasks that are gone.
    setSections();
    const bool any = !newerTaskArr_.empty() || !taskArr_.empty();
    tbvHeader_->setVisible(any);
    tbv_->setHeaderLength(any ? RVTaskHeaderView::kHeight : 0);
    tbv_->setEmptyType(EmptyType::NoData);
    refresh_->endRefreshing();
}

void RVTaskController::setSections() {
    const auto section = [this](const std::vector<RVTaskModel>* tasks) {
        return ListSection{
            .count = countOf(*tasks),
            .rowLength = looks::rowHeight,
            .cells = cellsOf<RVTaskCell>(
                [this](RVTaskCell& cell) {
                    connect(&cell, &RVTaskCell::clickBlk, this,
                            [this](const RVTaskModel& task) { completeTask(task.type, task.ID); });
                },
                [tasks](RVTaskCell& cell, int row) { cell.setTaskModel((*tasks)[row]); }),
        };
    };
    tbv_->setSections({section(&newerTaskArr_), section(&taskArr_)});
}

void RVTaskController::completeTask(TaskType type, qint64 taskId) {
    CommonFunc::showHudTips("正在操作...", HudType::Busy);
    // The claim is the page's own: no room is named.
    UserTool::completeWithType(static_cast<int>(type), taskId, std::nullopt,
                               {
                                   .owner = &claims_,
                                   .success =
                                       [this](const Json& reply) {
                                           const QString message = reply["message"].safeString();
                                           if (!reply["data"].safeBool())
                                               return CommonFunc::showHudTips(message, HudType::Information);
                                           requestData(true);
                                           // The reward is gold: the me tab shows the new balance.
                                           UserTool::userRichUpdate({.owner = &load_});
                                           CommonFunc::showHudTips(message, HudType::Success);
                                       },
                                   .error =
                                       [](const Json& reply) {
                                           CommonFunc::showHudTips(reply["message"].safeString(),
                                                                   HudType::Information);
                                       },
                                   .failure = [] { CommonFunc::showHudTips({}, HudType::Error); },
                               });
}

void RVTaskController::setCrrLevel(qint64 level) {
    if (showsLevelUp(std::exchange(crrLevel_, level), level))
        RVTaskAwardController::show(level);
}

bool RVTaskController::showsLevelUp(qint64 before, qint64 after) {
    return (after >= kRewardedLevel && before < kRewardedLevel) ||
           (before >= kRewardedLevel && after != before);
}

QString RVTaskController::createAwardString(const RVTaskModel& task) {
    QString text;
    if (task.gold != 0)
        text += QString("%1金币 , ").arg(task.gold);
    if (task.coin != 0)
        text += QString("%1洛凡币 , ").arg(task.coin);
    if (task.experience != 0)
        text += QString("%1经验值").arg(task.experience);
    return text;
}

}  // namespace rovane

#include "RVTaskController.moc"
