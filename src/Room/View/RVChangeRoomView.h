#pragma once

#include "Common/View/MaskPopup.h"
#include "Common/View/PagedLoader.h"
#include "Records/RVRoomConfig.h"
#include "Subscribe/Model/WatchHistory.h"

namespace rovane {

class Button;
class SegmentedControl;

/// What covers the history while nobody is signed in: a picture, a line and the way to sign in.
class RVRoomLoginView : public View {
public:
    RVRoomLoginView();

    Button* loginBtn() const { return loginBtn_; }

protected:
    void layoutChildren() override;

private:
    View* picture_;
    View* line_;
    Button* loginBtn_;
};

/// The room switcher: a dark panel that slides in from the right over the room, with the live rooms of
/// the open room's game and the viewer's watch history. A chosen room opens in place.
class RVChangeRoomView : public MaskPopup {
    Q_OBJECT

public:
    static constexpr int kWidth = 270;

    RVChangeRoomView();

    /// Lists the rooms of the game from the first page, and marks the open room in both lists.
    void show(const QString& gameId, const QString& roomId);
    SegmentedControl* segment() const { return segment_; }
    const std::vector<RVRoomItem>& recommended() const { return recommended_.items; }

signals:
    void changeRoom(const rovane::RVRoomConfig& room);
    void needLogin();

protected:
    void layoutChildren() override;

private:
    void showHistoryTab(bool shown);
    void showRecommended();
    void loadHistory();
    void historyFailed(EmptyType reason);
    void showHistory(std::vector<WatchHistorySection> sections);
    void choose(const RVRoomItem& room);
    void choose(const WatchHistory& record);

    QString gameId_;
    /// The room marked in each list: the room on screen at an opening, then the row chosen last.
    QString recommendedMark_;
    QString historyMark_;
    SegmentedControl* segment_;
    RVBaseTableView* recmdView_;
    RVBaseTableView* historyView_;
    RVRoomLoginView* roomLoginView_;
    RVRefreshHeader* historyHeader_;
    /// The game's live rooms, as the first page counted them, and the page asked for last.
    qint64 totalCount_ = 0;
    int pageAsked_ = 0;
    PagedLoader<RVRoomItem> recommended_;
    std::vector<WatchHistorySection> history_;
    Lifetime historyLoad_;
};

}  // namespace rovane
