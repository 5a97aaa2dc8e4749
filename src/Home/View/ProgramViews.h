#pragma once

#include "Common/View/Palette.h"
#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVRefreshHeader.h"
#include "Common/View/WebImageView.h"
#include "Home/Model/RVReverseProgramModel.h"
#include "Home/View/HomeStyles.h"
#include "Ui/Button.h"
#include "Ui/Carousel.h"

#include <map>

namespace rovane {

/// Reserving, cancelling and entering, for the views that offer programmes. After a reservation or a
/// cancellation every row that shows the programme is filled again, wherever the list has moved.
class ProgramActions {
public:
    struct Options {
        View* tipsOver;
        /// Fills the rows in sight again.
        Action refill;
        /// Whether a second tap waits for the first one's answer.
        bool reservingWaits = false;
        bool cancellingWaits = false;
    };

    explicit ProgramActions(Options options) : options_(std::move(options)) {}

    void reserve(const RVReverseProgramModel& program);
    void cancel(const RVReverseProgramModel& program);
    static void enter(const RVReverseProgramModel& program);
    /// The count that a row shows: the server's, or what this page's taps have made of it.
    QString shownCount(const RVReverseProgramModel& program) const;

private:
    void run(const RVReverseProgramModel& program, bool reserving);
    void answered(const RVReverseProgramModel& program, bool reserved, bool succeeded,
                  const QString& message);

    Options options_;
    bool reserving_ = false;
    bool cancelling_ = false;
    std::map<QString, int> counts_;
    Lifetime requests_{options_.tipsOver};
};

/// The button of a programme, whose title says what a tap does.
class ProgramStateButton : public Button {
public:
    ProgramStateButton();

    void setState(ProgramState state);
};

/// A page of the home tab's programme strip: the title, the start and the button.
class RVVeticalScrollCell : public View {
public:
    RVVeticalScrollCell();

    void setInfoData(const RVReverseProgramModel& program, ProgramActions* actions);

protected:
    void layoutChildren() override;

private:
    RVReverseProgramModel infoData_;
    ProgramActions* actions_ = nullptr;
    Label* titleLabel_ = add<Label>("", HomeStyles::title);
    Label* timeLabel_ = add<Label>("", HomeStyles::programTime);
    ProgramStateButton* reverseBtn_ = add<ProgramStateButton>();
    ImageView* sanjiao_ = add<ImageView>("ic_arrow");
};

/// The 50-point band of the recommendation page: "预告" and the programmes, one after another.
class HomeProgramReverseCell : public View {
public:
    HomeProgramReverseCell();

    void setPrograms(const std::vector<RVReverseProgramModel>* programs, ProgramActions* actions);
    Carousel* cycleScrollview() const { return carousel_; }

protected:
    void layoutChildren() override;

private:
    ImageView* clockView_ = add<ImageView>("ic_clock");
    Label* reverseLabel_ = add<Label>("预告", HomeStyles::preview, Qt::AlignHCenter);
    View* lineSep_ = add<View>(Colors::separator);
    Carousel* carousel_ = add<Carousel>(Qt::Vertical);
};

/// A row of the programme page: title, start and count, picture and description.
class RVProgramaReverseCell : public View {
public:
    static constexpr int kHeight = 256;

    RVProgramaReverseCell();

    void setInfoData(const RVReverseProgramModel& program, ProgramActions* actions);

protected:
    void layoutChildren() override;

private:
    RVReverseProgramModel infoData_;
    ProgramActions* actions_ = nullptr;
    View* bgView_ = add<View>(Colors::surface);
    Label* titleNameLabel_ = bgView_->add<Label>("", HomeStyles::title);
    Label* timeLabel_ = bgView_->add<Label>("", HomeStyles::programTime);
    Label* liveLabel_ = bgView_->add<Label>("正在直播", HomeStyles::liveNow);
    ProgramStateButton* stateBtn_ = bgView_->add<ProgramStateButton>();
    WebImageView* programImageView_ = bgView_->add<WebImageView>();
    Label* descLabel_ = bgView_->add<Label>("", HomeStyles::detail);
};

/// "节目预订": every programme, with its picture and how many have reserved it.
class RVProgamaReverseController : public RVBase2Controller {
    Q_OBJECT

public:
    explicit RVProgamaReverseController(std::vector<RVReverseProgramModel> programs);

signals:
    /// Whenever the page goes out of sight, also when a room covers it.
    void backFreshBlcok();

protected:
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void requestData();
    void showPrograms();

    std::vector<RVReverseProgramModel> reverseData_;
    RVBaseTableView* tbv_;
    RVRefreshHeader* header_;
    ProgramActions actions_;
    Lifetime request_{this};
};

}  // namespace rovane
