#include "Activity/View/RVGuardView.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/RVUserGuardTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RVGuardChooseView.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/Formats.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/PageOpening.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Room/Model/LiveTool.h"
#include "Ui/Pictures.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::Guards;

/// Every guard of the room, in one page.
constexpr int kGuardCount = 1000;
constexpr int kColumns = 5;

}  // namespace

RVGuardCell::RVGuardCell()
    : avatar_(add<WebImageView>(ContentMode::Fit)),
      badge_(add<ImageView>()),
      name_(add<Label>("", ActivityStyles::guardName, Qt::AlignHCenter | Qt::AlignTop)) {
    name_->setMaxLines(2);
}

void RVGuardCell::setModel(const RVGuardModel& model) {
    avatar_->downloadImage(model.avatar + "-big", "default_avatar");
    avatar_->setBorder(model.bordColor(), 1);
    // Only the guard's levels have a badge; a level that the server made up shows none.
    const QString badge = QString("guard_%1").arg(model.level, 2, 10, QChar('0'));
    badge_->setPicture(Pictures::contains(badge) ? badge : QString());
    name_->setText(model.nickname);
}

void RVGuardCell::layoutChildren() {
    place(avatar_).fillWidth().top().height(width());
    avatar_->setCornerRadius(width() / 2.0);
    place(badge_).cover(avatar_).top(width() - looks::guardBadgeHeight);
    place(name_).fillWidth().below(avatar_, looks::nameGap).height(looks::nameHeight);
}

GuardSectionView::GuardSectionView()
    : status_(add<Label>("已开通XX守护", ActivityStyles::guardStatus)),
      updateBtn_(add<Button>("升级  >", ActivityStyles::guardUpgrade)) {
    updateBtn_->setTitleColor(Colors::accentPressed, Button::Pressed);
    updateBtn_->onClick([this] { callIfSet(updateBtnClick_); });
}

void GuardSectionView::setGuardModel(const std::optional<RVUserGuardModel>& guard) {
    if (!guard)
        return status_->setText("已开通XX守护");
    status_->setText(QString("已开通%1守护，将于%2到期")
                         .arg(RVUserGuardTool::guardName(guard->level),
                              formartDateInput(guard->endtime, dateFormatString)));
}

void GuardSectionView::layoutChildren() {
    place(status_).left(30).centerY().width(status_->sizeHint().width()).height(height());
    place(updateBtn_).right(30).centerY().size(updateBtn_->sizeHint().width(), height());
}

RVGuardView::RVGuardView() : View(Colors::surface), grid_(add<RVBaseCollectionView>()) {
    RVEmptyConfig config;
    config.noneData = {"zanwushouhu", "快来守护我吧"};
    grid_->setConfig(config);
    grid_->setBackground(Colors::surface);
    reloadGrid();
}

double RVGuardView::unit() {
    return Metrics::screenShortSide * 10.0 / 320;
}

void RVGuardView::setRoomId(const QString& roomId) {
    roomId_ = roomId;
    refreshData(roomId);
}

void RVGuardView::refreshData(const QString& roomId) {
    // Replies to an earlier load are for a room, or a viewer, that may no longer be shown.
    load_.reset();
    const RVSession& session = RVSession::shared();
    if (guardModel_ && (!session.isLogin() || guardModel_->roomid != roomId ||
                        (!guardModel_->uid.isEmpty() && guardModel_->uid != session.user().uid)))
        guardModel_.reset();
    showSectionHead_ = false;
    setBecomeGuardShown(false);
    reloadGrid();
    loadGuards(roomId);
    loadStatus(roomId);
}

void RVGuardView::loadGuards(const QString& roomId) {
    LiveTool::loadRoomGuardListWithRoomId(
        roomId, kGuardCount,
        {
            .owner = &load_,
            .success =
                [this](const Json& reply) {
                    dataArr_ = listOf<RVGuardModel>(reply["data"]["guard"]);
                    if (dataArr_.empty())
                        grid_->setEmptyType(EmptyType::NoData);
                    callIfSet(cntBlk_, countOf(dataArr_));
                    reloadGrid();
                },
            .error = [this](const Json&) { grid_->setEmptyType(EmptyType::DataError); },
            .failure = [this] { grid_->setEmptyType(EmptyType::NetError); },
        });
}

void RVGuardView::loadStatus(const QString& roomId) {
    if (roomId.isEmpty())
        return;
    LiveTool::userGuardStatus(roomId,
                              {
                                  .owner = &load_,
                                  .success = [this](const Json& reply) { statusArrived(reply["data"]); },
                                  .error =
                                      [this](const Json&) {
                                          if (!RVSession::shared().isLogin())
                                              setBecomeGuardShown(true);
                                      },
                              });
}

void RVGuardView::statusArrived(const Json& data) {
    guardModel_ = RVUserGuardModel::fromJson(data).withoutExpiredLevel();
    showSectionHead_ = guardModel_->isHeld();
    setBecomeGuardShown(!showSectionHead_);
    reloadGrid();
}

void RVGuardView::setBecomeGuardShown(bool shown) {
    if (!becomeGuardBtn_) {
        if (!shown)
            return;
        becomeGuardBtn_ = add<Button>("成为TA的守护", ActivityStyles::accentTitle);
        becomeGuardBtn_->setFill(Colors::surface);
        becomeGuardBtn_->setFill(Colors::pageBackground, Button::Pressed);
        becomeGuardBtn_->setTitleColor(Colors::accentPressed, Button::Pressed);
        barLine_ = becomeGuardBtn_->add<Hairline>();
        becomeGuardBtn_->onClick([this] { becomeGuardClicked(); });
        barPlaced_ = RVGlobalObject::shared().isReviewed();
        setNeedsLayout();
    }
    becomeGuardBtn_->setVisible(shown && barPlaced_);
}

void RVGuardView::becomeGuardClicked() {
    if (RVSession::shared().isLogin())
        comeToUpdateGuard();
    else
        Router::shared().open(pages::loginGate, "你还没有登录");
}

void RVGuardView::comeToUpdateGuard() {
    RVStatTool::trackEvent("gamelive_guardbtn");
    auto chooser = std::make_unique<RVGuardChooseView>();
    chooser->setGuardModel(guardModel_);
    chooser->setBuySucceed([list = QPointer(this)] {
        if (list)
            list->refreshData(list->roomId_);
    });
    pushPage(std::move(chooser));
}

void RVGuardView::reloadGrid() {
    const double u = unit();
    const double itemWidth = (width() - 7 * u) / kColumns;
    grid_->setSections({{
        .count = countOf(dataArr_),
        .columns = kColumns,
        .rowLength = itemWidth + looks::nameHeight + looks::nameGap,
        .columnSpacing = u,
        .rowSpacing = looks::lineSpacing,
        .insets = QMarginsF(1.5 * u, u, 1.5 * u, looks::bottomInset),
        .header = {.length = showSectionHead_ ? looks::sectionHeaderHeight : 0,
                   .view = cellsOf<GuardSectionView>([this](GuardSectionView& header, int) {
                       header.setGuardModel(guardModel_);
                       header.setUpdateBtnClick([list = QPointer(this)] {
                           if (list)
                               list->comeToUpdateGuard();
                       });
                   })},
        .cells = cellsOf<RVGuardCell>(
            [this](RVGuardCell& cell, int row) { cell.setModel(dataArr_[size_t(row)]); }),
    }});
}

void RVGuardView::layoutChildren() {
    place(grid_).fill();
    reloadGrid();
    if (becomeGuardBtn_) {
        place(becomeGuardBtn_).fillWidth().bottom().height(looks::barHeight);
        place(barLine_).fillWidth().top().height(1);
    }
}

}  // namespace rovane
