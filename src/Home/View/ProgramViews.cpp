#include "Home/View/ProgramViews.h"

#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Home/Model/HomeTool.h"
#include "Home/View/HomeStyles.h"
#include "Platform/Clock.h"
#include "Room/Model/RoomRoutes.h"

namespace rovane {
namespace {

namespace looks = HomeStyles::Programs;

constexpr Duration kProgramStep = 4s;

struct StateLook {
    const char* title;
    QColor fill;
};

StateLook lookOf(ProgramState state) {
    switch (state) {
    case ProgramState::Started:
        return {"进入", Palette::brightBlue};
    case ProgramState::Reserved:
        return {"已预订", Colors::secondaryText};
    case ProgramState::Reservable:
        break;
    }
    return {"预订", HomeStyles::reservable};
}

ProgramState currentState(const RVReverseProgramModel& program) {
    return stateOf(program, Clock::now(), RVProgramReverseManager::localReverseArray());
}

/// What a tap on the button does, by its state.
void act(ProgramActions* actions, const RVReverseProgramModel& program) {
    if (!actions)
        return;
    switch (currentState(program)) {
    case ProgramState::Reservable:
        return actions->reserve(program);
    case ProgramState::Reserved:
        return actions->cancel(program);
    case ProgramState::Started:
        return ProgramActions::enter(program);
    }
}

}  // namespace

void ProgramActions::reserve(const RVReverseProgramModel& program) {
    run(program, true);
}

void ProgramActions::cancel(const RVReverseProgramModel& program) {
    run(program, false);
}

void ProgramActions::run(const RVReverseProgramModel& program, bool reserving) {
    bool& busy = reserving ? reserving_ : cancelling_;
    if ((reserving ? options_.reservingWaits : options_.cancellingWaits) && std::exchange(busy, true))
        return;
    const auto done = [this, program, reserving, &busy](bool succeeded) {
        return [this, program, reserving, succeeded, &busy](const QString& message) {
            busy = false;
            answered(program, reserving, succeeded, message);
        };
    };
    const auto operation =
        reserving ? RVProgramReverseManager::writeToCaladar : RVProgramReverseManager::deleteEvent;
    operation(program, &requests_, done(true), done(false));
}

void ProgramActions::enter(const RVReverseProgramModel& program) {
    Router::shared().open(pages::gameRoom, {.ID = program.roomId, .title = program.title});
}

QString ProgramActions::shownCount(const RVReverseProgramModel& program) const {
    const auto changed = counts_.find(program.id);
    return changed == counts_.end() ? program.subscription : QString::number(changed->second);
}

void ProgramActions::answered(const RVReverseProgramModel& program, bool reserved, bool succeeded,
                              const QString& message) {
    CommonFunc::showTip(message, options_.tipsOver);
    if (!succeeded)
        return;
    counts_[program.id] = countAfter(shownCount(program), reserved);
    callIfSet(options_.refill);
}

ProgramStateButton::ProgramStateButton() : Button("预订", HomeStyles::overPicture) {
    setCornerRadius(3);
    setState(ProgramState::Reservable);
}

void ProgramStateButton::setState(ProgramState state) {
    const StateLook look = lookOf(state);
    setTitle(look.title);
    setFill(look.fill);
    setFill(look.fill.darker(110), Pressed);
}

RVVeticalScrollCell::RVVeticalScrollCell() {
    reverseBtn_->onClick([this] { act(actions_, infoData_); });
}

void RVVeticalScrollCell::setInfoData(const RVReverseProgramModel& program, ProgramActions* actions) {
    infoData_ = program;
    actions_ = actions;
    titleLabel_->setText(program.title);
    timeLabel_->setText(program.startText(Clock::now()));
    reverseBtn_->setState(currentState(program));
    setAccessibleName(program.title);
}

void RVVeticalScrollCell::layoutChildren() {
    place(sanjiao_).size(6, 10).right(12).centerY();
    place(reverseBtn_).size(looks::buttonWidth, looks::stateButtonHeight).right(26).centerY();
    place(titleLabel_).left(14).top(9).right(100).height(17);
    place(timeLabel_).left(14).below(titleLabel_, 3).right(100).height(13);
}

HomeProgramReverseCell::HomeProgramReverseCell() : View(Colors::surface) {
    carousel_->setAutoScroll(kProgramStep);
}

void HomeProgramReverseCell::setPrograms(const std::vector<RVReverseProgramModel>* programs,
                                         ProgramActions* actions) {
    carousel_->setItems(countOf(*programs),
                        cellsOf<RVVeticalScrollCell>([programs, actions](RVVeticalScrollCell& cell, int row) {
                            cell.setInfoData((*programs)[row], actions);
                        }));
}

void HomeProgramReverseCell::layoutChildren() {
    place(clockView_).size(15, 15).left(17.5).top(10);
    place(reverseLabel_).width(30).centerXOn(clockView_).below(clockView_, 4).height(12);
    place(lineSep_).size(0.5, 32).left(49).centerY();
    place(carousel_).left(50).top().right().bottom();
}

RVProgramaReverseCell::RVProgramaReverseCell() {
    descLabel_->setMaxLines(2);
    stateBtn_->onClick([this] { act(actions_, infoData_); });
    programImageView_->setClipsToCorners(false);
}

void RVProgramaReverseCell::setInfoData(const RVReverseProgramModel& program, ProgramActions* actions) {
    infoData_ = program;
    actions_ = actions;
    titleNameLabel_->setText(program.title);
    descLabel_->setText(program.desc);
    const QString count = actions->shownCount(program);
    timeLabel_->setText(
        QString("%1    %2人已预订").arg(program.startText(Clock::now()), count.isEmpty() ? "0" : count));
    const ProgramState state = currentState(program);
    liveLabel_->setVisible(state == ProgramState::Started);
    stateBtn_->setState(state);
    programImageView_->downloadImage(program.pic, "default_room");
    setAccessibleName(program.title);
    setNeedsLayout();
}

void RVProgramaReverseCell::layoutChildren() {
    place(bgView_).fillWidth().top(6).height(250);
    place(titleNameLabel_).left(12).top(10).right(75).height(18);
    place(timeLabel_).left(12).below(titleNameLabel_, 4).height(14);
    place(liveLabel_).rightOf(timeLabel_, 24).alignTop(timeLabel_).height(14);
    place(stateBtn_).size(looks::buttonWidth, looks::stateButtonHeight).right(12).top(13.5);
    place(programImageView_).fillWidth().top(51).height(150);
    place(descLabel_).fillWidth(12).below(programImageView_, 8).bottom(4);
}

RVProgamaReverseController::RVProgamaReverseController(std::vector<RVReverseProgramModel> programs)
    : reverseData_(std::move(programs)),
      tbv_(addContent<RVBaseTableView>()),
      header_(RVRefreshHeader::addTo(tbv_, [this] { requestData(); })),
      actions_({.tipsOver = this, .refill = [this] { tbv_->refillCells(); }, .reservingWaits = true}) {
    addBackTypeNavBar("节目预订");
    tbv_->setBackground(Colors::pageBackground);
    showPrograms();
}

void RVProgamaReverseController::viewWillAppear() {
    tbv_->refillCells();
}

void RVProgamaReverseController::viewDidDisappear() {
    emit backFreshBlcok();
}

void RVProgamaReverseController::requestData() {
    HomeTool::programeReverse(true, {
                                        .owner = &request_,
                                        .success =
                                            [this](const Json& reply) {
                                                reverseData_ = listOf<RVReverseProgramModel>(reply["data"]);
                                                showPrograms();
                                                header_->endRefreshing();
                                            },
                                        .error =
                                            [this](const Json& reply) {
                                                CommonFunc::showTip(reply["message"].safeString(), this);
                                                header_->endRefreshing();
                                            },
                                        .failure =
                                            [this] {
                                                header_->endRefreshing();
                                                CommonFunc::showMessage("请检查网络", this);
                                            },
                                    });
}

void RVProgamaReverseController::showPrograms() {
    // A list that came back empty says so, and does not stay loading.
    tbv_->setEmptyType(EmptyType::NoData);
    tbv_->setSections({{
        .count = countOf(reverseData_),
        .rowLength = RVProgramaReverseCell::kHeight,
        .cells = cellsOf<RVProgramaReverseCell>(
            [this](RVProgramaReverseCell& cell, int row) { cell.setInfoData(reverseData_[row], &actions_); }),
    }});
}

}  // namespace rovane
