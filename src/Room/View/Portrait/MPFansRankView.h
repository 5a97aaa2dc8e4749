#pragma once

#include "Common/View/Palette.h"
#include "Room/Model/RVFansInfo.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class ListView;

/// One fan: the place of the first three, the fans badge with the room's fans title, the nickname and
/// the intimacy.
class MPFansRankCell : public View {
public:
    static constexpr int kHeight = 40;

    MPFansRankCell();

    void setBadgeName(const QString& badgeName);
    void setFansInfo(const RVFansInfo& fansInfo);
    void setRank(int rank);
    static QColor getFansTitleColor(int level);

    const Label* rankLabel() const { return rankLabel_; }
    const ImageView* badgeImageView() const { return badgeImageView_; }
    const Label* badgeLabel() const { return badgeLabel_; }

protected:
    void layoutChildren() override;

private:
    Label* rankLabel_ = add<Label>(QString(), 16, Palette::rank);
    ImageView* badgeImageView_ = add<ImageView>();
    Label* badgeLabel_;
    Label* nickName_ = add<Label>(QString(), 14, Qt::white);
    Label* closeLabel_ = add<Label>(QString(), 12, Qt::white, Qt::AlignRight);
    View* line_ = add<View>(Colors::withAlpha(Palette::rankLine, 128));
    int rank_ = 0;
};

/// The broadcaster's overlay of a room's top fans, this week's and all time's, ten of each at most. It
/// loads both lists at once and always ends a load on the week's.
class MPFansRankView : public View {
public:
    enum class Tab { Week, Total };

    MPFansRankView();

    void loadFansDataWithRoomId(const QString& roomId, const QString& badgeName);
    void loadData();
    void cleanData();
    void showView();
    /// Fades out; the lists stay until the next load.
    void hideView();
    void fansRankBtnClick(Tab tab);

    Tab selectedTab() const { return selectedTab_; }
    const std::vector<RVFansInfo>& fansData() const {
        return selectedTab_ == Tab::Week ? fansWeekData_ : fansAllData_;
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
    Tab selectedTab_ = Tab::Week;
    View* backdrop_ = add<View>(Colors::black(0.72));
    Button* closeBtn_ = add<Button>(Icon{"ic_live_close", "关闭"});
    View* fansHeader_ = add<View>();
    Button* fansWeekBtn_;
    Button* fansAllBtn_;
    View* divider_;
    View* rule_;
    View* bottomLine_;
    ListView* tableView_;
    Lifetime load_;
};

}  // namespace rovane
