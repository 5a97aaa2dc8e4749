#pragma once

#include "Activity/Model/RVUserGuardTool.h"
#include "Ui/Page.h"

namespace rovane {

class Button;
class ImageView;
class Label;
class ListView;
class RVPayGuardMonthView;
class RVPayGuardUpdateView;
class ScrollView;

/// One privilege of the level.
class RVGuardInfoCell : public View {
public:
    RVGuardInfoCell();
    void configCell(const GuardPrerogativeModel& model);

protected:
    void layoutChildren() override;

private:
    ImageView* iconImageView_;
    Label* titleLabel_;
    Label* desLabel_;
};

/// The purchase page of one guard level: what it brings, and opening, renewing or raising a guard to it,
/// as fits the viewer's own.
class RVGuardPayView : public Page {
public:
    RVGuardPayView(const QString& title, const std::optional<RVUserGuardModel>& guard);

    void setBuySucceed(Action block) { buySucceed_ = std::move(block); }
    int type() const { return type_; }
    int payType() const { return payType_; }
    const QString& title() const { return title_; }
    RVPayGuardMonthView* monthView() const { return monthView_; }
    RVPayGuardUpdateView* updateView() const { return updateView_; }
    Button* bottomBtn() const { return bottomBtn_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void buildScreen();
    void selectMode();
    void bottomBtnDown();
    void purchase();
    /// The purchase was carried out: said and shown even when the page has closed meanwhile, for the
    /// viewer has paid. `page` is null then.
    static void purchased(const QPointer<RVGuardPayView>& page, const GuardPayInfoModel& option,
                          RVUserGuardModel bought);
    void refused(const Json& reply);
    /// Not closed, nor closing.
    static bool isShown(const QPointer<RVGuardPayView>& page);

    QString title_;
    int type_;
    std::optional<RVUserGuardModel> guardModel_;
    Action buySucceed_;
    int payType_ = GuardPayInfoModel::None;
    std::vector<GuardPrerogativeModel> dataArr_;
    std::optional<GuardPayInfoModel> payInfoModel_;
    ScrollView* contentView_ = nullptr;
    ImageView* guardPicView_ = nullptr;
    Label* guardNameLabel_ = nullptr;
    ListView* collectionView_ = nullptr;
    Label* guardToNameLabel_ = nullptr;
    RVPayGuardMonthView* monthView_ = nullptr;
    RVPayGuardUpdateView* updateView_ = nullptr;
    Button* bottomBtn_ = nullptr;
};

}  // namespace rovane
