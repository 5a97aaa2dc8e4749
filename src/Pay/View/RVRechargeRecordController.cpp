#include "Pay/View/RVRechargeRecordController.h"

#include "Account/Model/UserTool.h"
#include "Common/View/Palette.h"
#include "Common/View/RVBaseCell.h"
#include "Pay/View/PayStyles.h"
#include "Platform/Clock.h"
#include "Ui/SegmentedControl.h"

namespace rovane {
namespace {

namespace looks = PayStyles::Records;

constexpr auto kDayFormat = "yyyy-MM-dd";

QString clockTimeOf(const QDateTime& time) {
    return time.isValid() ? time.toString("HH:mm") : QString();
}

/// The day above its records.
class RVGiftHeaderView : public View {
public:
    RVGiftHeaderView() : View(Colors::pageBackground) {}

    void setDay(const QString& day) { titleLabel_->setText(day); }

protected:
    void layoutChildren() override { place(titleLabel_).left(12).right().fillHeight(); }

private:
    Label* titleLabel_ = add<Label>("", PayStyles::recordTitle);
};

class RVRechargeLogCell : public RVBaseCell {
public:
    RVRechargeLogCell() {
        setSeparatorInset(0);
        goldLabel_->setStyledText({{"金币", Colors::black(0.5)}});
    }

    void setRecharge(const RVRechargeLogModel& recharge) {
        const auto [status, color] = statusOf(recharge.status);
        statusLabel_->setText(status);
        statusLabel_->setTextColor(color);
        goldLabel_->setStyledText({
            {"支付", Palette::strongText},
            {QString(" ￥%1 ").arg(recharge.totalFee), Colors::accent},
            {QString("购买%1金币").arg(recharge.amount), Palette::strongText},
        });
        timeLabel_->setText(clockTimeOf(recharge.time()));
        orderIdLabel_->setText(recharge.orderId);
        setAccessibleName(recharge.orderId);
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(goldLabel_).left(15).top(10).size(200, 28);
        place(orderIdLabel_).left(15).below(goldLabel_, 8).maxWidth(width() - 100);
        place(statusLabel_).top(15).right(20);
        place(timeLabel_).centerYOn(orderIdLabel_).alignRight(statusLabel_);
    }

private:
    /// A status the client does not know leaves the label empty rather than showing another record's.
    static std::pair<QString, QColor> statusOf(qint64 status) {
        switch (status) {
        case RVRechargeLogModel::QueryFailed:
            return {"查询失败", PayStyles::failedStatus};
        case RVRechargeLogModel::Failed:
            return {"充值失败", PayStyles::failedStatus};
        case RVRechargeLogModel::NotDelivered:
            return {"发货失败", PayStyles::failedStatus};
        case RVRechargeLogModel::Succeeded:
            return {"充值成功", PayStyles::succeededStatus};
        default:
            return {"", Colors::text};
        }
    }

    Label* goldLabel_ = add<Label>("", PayStyles::recordText);
    Label* orderIdLabel_ = add<Label>("", PayStyles::detail);
    Label* statusLabel_ = add<Label>("", PayStyles::recordText);
    Label* timeLabel_ = add<Label>("", PayStyles::detail);
};

class RVGiftUseLogCell : public RVBaseCell {
public:
    RVGiftUseLogCell() {
        setPressedBackground({});
        setSeparatorInset(0);
    }

    /// A sending without a gift name shows nothing, rather than another record's texts.
    void setGiftUseModel(const RVGiftUseLogModel& giftUse) {
        if (!giftUse.name) {
            giftName_->setText("");
            nickName_->setText("");
            timeLabel_->setText("");
            return;
        }
        giftName_->setStyledText(
            {{*giftUse.name, Palette::strongText}, {QString(" x %1").arg(giftUse.count), Colors::accent}});
        nickName_->setStyledText({{"送给主播  ", Palette::bodyText}, {giftUse.nickname, Colors::accent}});
        timeLabel_->setText(clockTimeOf(giftUse.time()));
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(giftName_).left(12).centerY();
        place(timeLabel_).right(12).centerY();
        // The anchor sits in the middle unless the gift's name pushes it right; it never runs past the cap.
        const double cap = width() * (width() <= Metrics::screenShortSide - 55 ? 0.5 : 0.65);
        const double textWidth = std::min<double>(nickName_->sizeHint().width(), cap);
        const double left = std::max((width() - textWidth) / 2, giftName_->geometry().right() + 10.0);
        place(nickName_).left(left).width(textWidth).centerY();
    }

private:
    Label* giftName_ = add<Label>("", PayStyles::recordText);
    Label* nickName_ = add<Label>("", PayStyles::recordName, Qt::AlignCenter);
    Label* timeLabel_ = add<Label>("", PayStyles::recordTime);
};

class RVGuessListCell : public RVBaseCell {
public:
    RVGuessListCell() {
        setPressedBackground({});
        setSeparatorInset(0);
        desLabel_->setTextFont(Fonts::of(PayStyles::guessTitle));
    }

    void setGuessListmodel(const RVGuessListModel& bet) {
        listTitelLabel_->setText(QString("直播间 - %1 - %2").arg(bet.nickname, bet.statusStr));
        desLabel_->setText(bet.question);
        inputLabel_->setText(QString("投注 %1").arg(bet.amount));
        const auto [result, color] = resultOf(bet);
        reslutLabel_->setText(result);
        reslutLabel_->setTextColor(color);
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(reslutLabel_).right(12).centerY();
        place(listTitelLabel_).left(12).top(6).height(15).leftOf(reslutLabel_, 10);
        place(desLabel_).left(12).below(listTitelLabel_, 3).height(17).leftOf(reslutLabel_, 10);
        place(inputLabel_).left(12).below(desLabel_, 3).height(14).leftOf(reslutLabel_, 10);
    }

private:
    static std::pair<QString, QColor> resultOf(const RVGuessListModel& bet) {
        switch (bet.status) {
        case RVGuessListModel::Waiting:
            return {"等待结果", Palette::quietText};
        case RVGuessListModel::Settled:
            return bet.income >= 0 ? std::pair{QString("赢 %1").arg(bet.income), Palette::coral}
                                   : std::pair{QString("输 %1").arg(-bet.income), Colors::accent};
        case RVGuessListModel::Void:
            return {"流局", Palette::quietText};
        default:
            return {"", Colors::text};
        }
    }

    Label* listTitelLabel_ = add<Label>("", PayStyles::detail);
    Label* desLabel_ = add<Label>("", PayStyles::recordText);
    Label* inputLabel_ = add<Label>("", PayStyles::detail);
    Label* reslutLabel_ = add<Label>("", PayStyles::recordText);
};

/// The white strip that holds the segments, over the tops of the lists.
class SegmentStrip : public View {
public:
    explicit SegmentStrip(const QStringList& titles)
        : View(Colors::surface), segments(add<SegmentedControl>(titles)) {}

    SegmentedControl* const segments;

protected:
    void layoutChildren() override {
        place(segments).width(Metrics::screenShortSide * 260 / 320).height(looks::segmentHeight).center();
    }
};

RVBaseTableView* createTableView(View* parent) {
    auto* list = parent->add<RVBaseTableView>();
    list->setBackground(Qt::transparent);
    return list;
}

/// Twenty records or more mean there may be another page.
bool isLastPage(const Json&, int recordsInReply) {
    return recordsInReply < UserTool::recordsPageSize;
}

const RVRereshAutoFooter::Style kFooter{.shareInSight = 0.1, .hidesAtEnd = true};

template <class Record, class Cell>
void showDays(RVBaseTableView* list, const std::vector<Record>& records, const std::vector<RecordDay>& days,
              double rowHeight, void (Cell::*fill)(const Record&)) {
    std::vector<ListSection> sections;
    for (const RecordDay& day : days) {
        sections.push_back({
            .count = countOf(day.rows),
            .rowLength = rowHeight,
            .header = {.length = looks::dayHeaderHeight,
                       .view = cellsOf<RVGiftHeaderView>(
                           [title = day.day](RVGiftHeaderView& header, int) { header.setDay(title); })},
            .cells = cellsOf<Cell>(
                [&records, rows = day.rows, fill](Cell& cell, int row) { (cell.*fill)(records[rows[row]]); }),
        });
    }
    list->setSections(std::move(sections));
}

}  // namespace

RVRechargeRecordController::RVRechargeRecordController()
    : RVBase2Controller(Colors::surface),
      curMonthStartStr_(
          QDate(Clock::now().date().year(), Clock::now().date().month(), 1).toString(kDayFormat)),
      curMonthEndStr_(Clock::now().date().toString(kDayFormat)),
      rechargeTableView_(createTableView(containerView())),
      giftUseTableView_(createTableView(containerView())),
      guessListTableView_(createTableView(containerView())),
      recharges_(
          rechargeTableView_,
          {
              .request =
                  [this](int page, bool, const Callbacks& callbacks) {
                      UserTool::rechargeList(
                          {curMonthStartStr_, curMonthEndStr_, UserTool::recordsPageSize, page}, callbacks);
                  },
              .parse = [](const Json& reply) { return listOf<RVRechargeLogModel>(reply["data"]["logs"]); },
              .changed = [this] { showRecharges(); },
              .isLastPage = isLastPage,
              .firstPage = 0,
              .emptiesOnRefresh = true,
              .footer = kFooter,
          }),
      giftUses_(
          giftUseTableView_,
          {
              .request =
                  [this](int page, bool, const Callbacks& callbacks) {
                      UserTool::giftUseList(
                          {curMonthStartStr_, curMonthEndStr_, UserTool::recordsPageSize, page}, callbacks);
                  },
              .parse = [](const Json& reply) { return listOf<RVGiftUseLogModel>(reply["data"]["logs"]); },
              .parseFirstPage =
                  [](const Json& reply) {
                      // A total of none outweighs whatever the list holds; only a refresh reads the total.
                      if (reply["data"]["cnt"].safeInteger() <= 0)
                          return std::vector<RVGiftUseLogModel>();
                      return listOf<RVGiftUseLogModel>(reply["data"]["logs"]);
                  },
              .changed = [this] { showGiftUses(); },
              .isLastPage = isLastPage,
              .firstPage = 0,
              .emptiesOnRefresh = true,
              .footer = kFooter,
          }),
      bets_(guessListTableView_,
            {
                .request =
                    [](int page, bool, const Callbacks& callbacks) {
                        UserTool::guessListpage(page, UserTool::recordsPageSize, 0, callbacks);
                    },
                .parse = [](const Json& reply) { return listOf<RVGuessListModel>(reply["data"]["list"]); },
                .changed = [this] { showBets(); },
                .isLastPage = isLastPage,
                .firstPage = 1,
                .emptiesOnRefresh = true,
                .footer = kFooter,
            }) {
    addBackTypeNavBar("账户明细");
    auto* strip = containerView()->add<SegmentStrip>(QStringList{"充值记录", "消费记录", "竞猜记录"});
    segmentBar_ = strip;
    segemented_ = strip->segments;
    connect(segemented_, &SegmentedControl::selected, this, &RVRechargeRecordController::segmentedClick);
    giftUseTableView_->hide();
    guessListTableView_->hide();
    showRecharges();
    showGiftUses();
    showBets();
    recharges_.header()->beginRefreshing();
}

void RVRechargeRecordController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    View* area = containerView();
    const QRect below(0, looks::segmentBarHeight, area->width(), area->height() - looks::segmentBarHeight);
    for (RVBaseTableView* list : {rechargeTableView_, giftUseTableView_, guessListTableView_})
        list->setGeometry(below);
    segmentBar_->setGeometry(0, 0, area->width(), looks::segmentBarHeight);
}

void RVRechargeRecordController::segmentedClick(int index) {
    const std::array lists{rechargeTableView_, giftUseTableView_, guessListTableView_};
    for (int segment = 0; segment < int(lists.size()); ++segment)
        lists[segment]->setVisible(segment == index);
    // Each visit starts from the first page, unless the segment's refresh has not answered yet.
    const auto restart = [](auto& loader) {
        if (loader.header()->isRefreshing())
            return;
        loader.clear();
        loader.header()->beginRefreshing();
    };
    switch (index) {
    case Recharges:
        return restart(recharges_);
    case GiftUses:
        return restart(giftUses_);
    default:
        return restart(bets_);
    }
}

void RVRechargeRecordController::showRecharges() {
    showDays(rechargeTableView_, recharges_.items,
             recordDays<RVRechargeLogModel>(recharges_.items, &RVRechargeLogModel::time),
             looks::rechargeRowHeight, &RVRechargeLogCell::setRecharge);
}

void RVRechargeRecordController::showGiftUses() {
    showDays(giftUseTableView_, giftUses_.items,
             recordDays<RVGiftUseLogModel>(giftUses_.items, &RVGiftUseLogModel::time), looks::recordRowHeight,
             &RVGiftUseLogCell::setGiftUseModel);
}

void RVRechargeRecordController::showBets() {
    showDays(guessListTableView_, bets_.items, recordDays(bets_.items), looks::recordRowHeight,
             &RVGuessListCell::setGuessListmodel);
}

}  // namespace rovane
