#pragma once

#include "Chat/Model/ViewerStanding.h"
#include "Platform/Owner.h"
#include "Records/Json.h"
#include "Room/Model/MiniPlayer.h"

#include <QObject>

namespace rovane {

class RoomChatListener;
struct ChatViewer;

/// The life of the room on a room page, from entering it to leaving it: which room it is and what is known
/// of it, the replies asked for it, the viewer's place in its chat, the fan's daily sign-in, the lag
/// reporter's connection, the current room that the application reads, and, on leaving, the stream's
/// hand-over to the mini player. A page holds one for all the rooms it shows in turn, and hands it to its
/// collaborators.
class RoomSession : public QObject {
    Q_OBJECT

public:
    /// Where the rooms' lives differ.
    struct Rules {
        /// The chat connection stays open from room to room, and each room moves it there.
        bool keepsChatOpen = false;
        /// The lag reporter is connected while the room is open.
        bool reportsLag = false;
        /// The anchor's own room, on air: its information comes with the broadcast, it is not the room that
        /// the application watches, and a viewer's rules of the room do not apply.
        bool broadcasts = false;
        /// The broadcast is on trial: the chat is signed in to as such.
        bool onTrial = false;
        /// A signed-in viewer's own record is asked for again with each room.
        bool refreshesViewer = false;
    };

    RoomSession(RoomPlayer& player, MiniPlayer& miniPlayer, Rules rules);
    /// A page that goes without leaving, as at the end of the application, still leaves the chat.
    ~RoomSession() override;

    /// The chat's receiver while the room is open.
    void listenWith(RoomChatListener& chat) { chat_ = &chat; }
    const Rules& rules() const { return rules_; }

    const RVRoomConfig& config() const { return config_; }
    /// Null until the room's information has come, or came with the stream from the mini player.
    const RVRoomInfo* info() const { return info_ ? &*info_ : nullptr; }
    /// The room's information, or what its configuration tells until that has come.
    RVRoomInfo knownInfo() const;
    /// The owner of every request asked for this room: a change of room ends it.
    Owner load() const { return &load_; }
    bool hasLeft() const { return left_; }

    /// Makes `config` the room on the page: replies asked for the earlier room go nowhere and its chat
    /// begins anew. `carried` is what the mini player knew of the room, with the stream it gave back.
    void enter(const RVRoomConfig& config, std::optional<RVRoomInfo> carried = {});
    /// Asks for the room's information, and joins the room's chat when it comes: on a new connection, or
    /// on the open one moved from the room `chatMovesFrom`.
    void loadInfo(const QString& chatMovesFrom = {});
    /// When the room's configuration tells all that the stream needs, the stream need not wait for the
    /// information: what it tells, which the application reads as the current room's until then.
    std::optional<RVRoomInfo> preloadInfo();
    /// Joins the chat of a room whose information came with it, as the broadcaster's does.
    void joinKnownRoom();
    /// The chat server takes the viewer's name at sign-in only: the room's chat again, on a new connection.
    void rejoinChat();
    /// The next join opens a new connection.
    void closeChatConnection();

    /// The viewer's standing in the room, as the API and the chat tell it.
    const ViewerStanding& standing() const { return standing_; }
    /// The viewer now follows the anchor, or no longer does.
    void setFollowed(bool followed);
    /// A follow button's tap: asks the platform for the change, unless the standing has it already or the
    /// anchor is not known yet. `followStateKnown` then tells the state that holds: the asked one, or,
    /// when the platform refuses (its reason is shown) or cannot be reached, the one before.
    void askToFollow(bool follow);

    bool fanSigned() const { return fanSigned_; }
    /// Signs the viewer in as the anchor's fan for today: `signedNow` hears the coins that it earned, and
    /// `signedEarlier` that the viewer had signed in today already. A second try is refused at once.
    void signAsFan(std::function<void(qint64 coins)> signedNow, Action signedEarlier);
    /// Only a fan of the anchor can have signed in as one.
    void forgetFanSign();

    /// Whether the stream goes on while the app is in the background, as the viewer may choose; the lock
    /// screen then tells what plays.
    bool playsInBackground() const;

    /// Leaves the room. With `toMiniPlayer`, a stream that plays goes on in the mini player, unless the
    /// viewer switched that off; otherwise the stream ends.
    void leave(std::optional<RoomHandOver> toMiniPlayer);

signals:
    /// The room's information has come and is `info()`; the room's chat is joined next.
    void infoArrived(const rovane::Json& data);
    /// No information came: `refused` when the server answered with an error, not when it could not be
    /// reached.
    void infoFailed(bool refused);
    /// There is no such room: the viewer is told, and the page is to close.
    void leaveWanted();
    /// The chat of the next room begins: what the earlier room's chat left goes.
    void chatReset();
    /// The chat connection closed, for whatever reason: what only the chat keeps up goes.
    void chatClosed();
    /// Whether the viewer follows the anchor, once the chat knows it, and after a follow button asked.
    void followStateKnown(bool followed);
    /// The chat told more of the viewer's standing: its answer to the sign-in, or the fans level.
    void standingChanged(const rovane::ViewerStanding& standing);
    void fanSignedChanged(bool signedToday);
    /// The stream ends with the room, rather than going on in the mini player: what the room remembers of
    /// it is to be kept now.
    void streamEnding();

private:
    void infoCame(const Json& data);
    void failedToEnter();
    void setInfo(const RVRoomInfo& info);
    void loadSignedInState();
    void setFanSigned(bool signedToday);
    /// Keeps the standing up to date from the chat while the page's chat listens.
    void followStanding();
    bool hearsChat() const;
    void viewerLoaded(const std::optional<ChatViewer>& viewer);
    void resetChat();
    void joinChat(const QString& movesFrom);
    /// The page's chat hears the chat connection.
    void listen();
    void moveRefused();
    void leaveChat();
    /// Ends what the room holds: its replies, its chat, the lag reporter and the current room.
    void close();

    RoomPlayer& player_;
    MiniPlayer& miniPlayer_;
    const Rules rules_;
    RoomChatListener* chat_ = nullptr;
    RVRoomConfig config_;
    std::optional<RVRoomInfo> info_;
    ViewerStanding standing_;
    /// Reset with every room: late replies of the earlier room go nowhere.
    Lifetime load_;
    bool fanSigned_ = false;
    bool reportsLag_ = false;
    bool left_ = false;
};

}  // namespace rovane
