#pragma once

#include "Chat/View/RVMoreView.h"
#include "Gift/Model/GiftCommands.h"
#include "Partner/Model/RVPresentWebTool.h"
#include "Platform/Clock.h"

#include <QObject>

namespace rovane {

class Page;
class RoomChat;
class RVPresentView;
class RVSgsView;
struct RVRoomInfo;

/// The partner game in its rooms: in game "13" the treasure hunt for a signed-in viewer, in "13" and
/// "105" the watch-time gift packs, each with its panel and its entry on the more panel. It counts the
/// viewer's own lines and gifts into the hunt, counts down to the next pack, and claims the packs.
class RoomPartnerGame : public QObject {
    Q_OBJECT

public:
    static constexpr auto kPcGame = "13";
    static constexpr auto kMobileGame = "105";

    /// `bottomTop` tells where the room's area under the player begins; the room's own lines and gifts
    /// are counted from `chat`.
    RoomPartnerGame(Page& room, RVMoreView& entries, const RoomChat& chat, std::function<int()> bottomTop);
    ~RoomPartnerGame() override;

    void infoArrived(const RVRoomInfo& info);
    /// The page changes to another room in place.
    void roomChanging();
    /// The entries follow the room's game and the viewer from here on.
    void chatSignedIn();
    void ownLineCounted();
    void giftGiven(const GiftGiven& gift);
    /// The more panel opens.
    void moreOpening();
    void entryChosen(RVMoreView::Item entry);
    /// The room does not turn while a panel is up.
    bool holdsRotation() const;
    /// Forgets the chat's replies, the tool's data and the hunt's pending step.
    void roomClosed();

    /// Null until first opened.
    RVSgsView* sgsView() const { return sgsView_; }
    RVPresentView* presentView() const { return presentView_; }
    const std::optional<RVSgsLocalTimeInfo>& sgsLocalInfo() const { return sgsLocalInfo_; }
    bool countsDown() const { return sgsTimer_.isActive(); }

private:
    bool isPartnerRoom() const { return gameId_ == kPcGame || gameId_ == kMobileGame; }
    bool isSgsRoom() const { return gameId_ == kPcGame; }
    RVMoreView::Item entry() const { return isSgsRoom() ? RVMoreView::PartnerGift : RVMoreView::PartnerGame; }
    QString gameName() const;
    void loadTreasureHunt();
    void packsHeard(const RVPresentList& packs, qint64 watchedSeconds);
    void stopCountDown();
    void sgsTimerUpdate();
    void presentView(const QString& level);
    void claimDirectly(const QString& level);
    void showSgsRecieveFailedMsg();
    void recieveSgsPresent();
    RVSgsView& makeSgsView();
    RVPresentView& makePresentView();
    QRect panelFrame(int below) const;

    Page& room_;
    RVMoreView& entries_;
    std::function<int()> bottomTop_;
    QString gameId_;
    std::optional<RVSgsLocalTimeInfo> sgsLocalInfo_;
    Timer sgsTimer_;
    std::optional<RVPresentList> packs_;
    /// The level of the claim under way, whose pack a grant marks.
    QString claimingLevel_;
    /// The room's children, made on first use.
    RVSgsView* sgsView_ = nullptr;
    RVPresentView* presentView_ = nullptr;
};

}  // namespace rovane
