#pragma once

#include "Platform/Owner.h"
#include "Ui/View.h"
#include "User/Model/RVDyListModel.h"

namespace rovane {

class Backdrop;
class Button;
class ImageView;
class Label;
class ListView;

/// One fan of a room's rank: the same entry of the same reply as the room's rank lists.
using RVFansInfo = RVDyListModel;

/// One fan of the panel: the place for the first three, the fans badge with the room's fans title, the
/// nickname and the intimacy.
class MPFansRankCell : public View {
public:
    MPFansRankCell();

    /// White on the deep badges from the seventh level on, grey on the pale ones below.
    static QColor getFansTitleColor(int level);

    void setBadgeName(const QString& badgeName);
    void setFansInfo(const RVFansInfo& fansInfo);
    /// The row's index, 0 for the best fan.
    void setRank(int rank);

protected:
    void layoutChildren() override;

private:
    int rank_ = 0;
    int level_ = 0;
    Label* rankLabel_;
    ImageView* badgeImageView_;
    Label* badgeLabel_;
    Label* nickName_;
    Label* closeLabel_;
    Hairline* line_;
};

/// The panel of a room's best fans, this week's and of all time, over the anchor's picture. It starts
/// hidden; a tap beside its lists or on its close button hides it again.
class MPFansRankView : public View {
public:
    enum Tab { Week, Total };

    MPFansRankView();

    void loadFansDataWithRoomId(const QString& roomId, const QString& badgeName);
    void loadData();
    void cleanData();
    void showView();
    void hideView();
    void fansRankBtnClick(Tab tab);

    Tab selectedTab() const { return selected_; }
    const std::vector<RVFansInfo>& fansData() const {
        return selected_ == Week ? fansWeekData_ : fansAllData_;
    }
    ListView* tableView() const { return tableView_; }

protected:
    void layoutChildren() override;

private:
    void reload();

    QString roomId_;
    QString badgeName_;
    std::vector<RVFansInfo> fansWeekData_;
    std::vector<RVFansInfo> fansAllData_;
    Tab selected_ = Week;
    Backdrop* backdrop_;
    Button* closeBtn_;
    View* fansHeader_;
    Button* fansWeekBtn_;
    Button* fansAllBtn_;
    Hairline* divider_;
    Hairline* rule_;
    Hairline* bottomLine_;
    ListView* tableView_;
    Lifetime load_;
};

}  // namespace rovane
