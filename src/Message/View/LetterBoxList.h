#pragma once

#include "Common/View/PagedLoader.h"
#include "Message/Model/RVPrivateLetter.h"
#include "Ui/SwipeRow.h"

namespace rovane {

/// What the two letter lists share: twenty letters a page, newest day first, with their rows' swipe
/// actions, refreshed by a pull and opened by a tap.
class LetterBoxList : public View {
public:
    explicit LetterBoxList(LetterBox box);

    const std::vector<RVPrivateLetter>& dataArr() const { return loader_.items; }
    RVBaseTableView* myTableView() const { return myTableView_; }
    void refreshData() { loader_.refresh(); }

protected:
    virtual std::vector<SwipeAction> actionsFor(int row) = 0;
    virtual void opened(int row) = 0;
    virtual void prepare(RVPrivateLetter& letter) { (void)letter; }

    std::vector<RVPrivateLetter>& letters() { return loader_.items; }
    void setSections();
    /// Removes the row at once and asks the platform to delete the letter; a refusal puts the row back
    /// where it was and says why.
    void deleteLetter(qint64 letterId);
    /// The row of a letter that is still listed.
    std::optional<int> rowOf(qint64 letterId) const;
    void reportFailure(const Json& reply);
    /// The footer goes, and comes back with a refresh that brings a full page.
    void endPaging() { loader_.footer()->endRefreshingWithNoMoreData(); }
    /// Marks the letter as opened, on the row and on the platform.
    void markRead(RVPrivateLetter& letter, qint64 readtype);

    const LetterBox box_;

    void layoutChildren() override { place(myTableView_).fill(); }

private:
    /// The rows of a reply's days, or none when the reply says that it brought no letters.
    std::vector<RVPrivateLetter> rowsIf(bool hasLetters, const Json& reply);

    RVBaseTableView* myTableView_ = add<RVBaseTableView>();
    PagedLoader<RVPrivateLetter> loader_;
};

/// The letters that the user received; official ones open their own page.
class RVRecieveBoxController : public LetterBoxList {
public:
    RVRecieveBoxController();

protected:
    std::vector<SwipeAction> actionsFor(int row) override;
    void opened(int row) override;

private:
    bool deleteBlk(int row);
    bool refuseBlk(int row);
    void setRefused(qint64 senderId, bool refused);
};

/// The letters that the user sent. It reloads whenever a letter has been sent.
class RVSendBoxViewController : public LetterBoxList {
public:
    RVSendBoxViewController();

protected:
    std::vector<SwipeAction> actionsFor(int row) override;
    void opened(int row) override;
    void prepare(RVPrivateLetter& letter) override;
};

}  // namespace rovane
