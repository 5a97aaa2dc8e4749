#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/VideoInputView.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Room/Model/RoomActivity.h"
#include "Room/View/RoomChatReceiver.h"

namespace rovane {

class MPBarrageRender;
class RVBarrageFireworks;
class RVBarrageView;
class RoomPlayback;
class VideoPlayer;
struct RVChatMessage;

/// The chat of a game room, which the room session joins and leaves: it lists what is said, flies it over
/// the video in landscape, and passes on what concerns the play and the gifts. The room's chat inputs ask it
/// before they act.
class RoomChat : public RoomChatReceiver, public LineGate, public LandscapeChatRules {
    Q_OBJECT

public:
    RoomChat(RVBarrageView& list, RVBarrageFireworks& fireworks, VideoPlayer& player, RoomPlayback& playback,
             const RoomSession& session);
    ~RoomChat() override;

    /// A line of the viewer's, in a colour of the colour barrage; guests and viewers without a bound
    /// phone are asked to change that first.
    void sendBarrageMessage(const QString& text, int colourIndex = 0);
    /// The lines that fly over the landscape video.
    MPBarrageRender* flying() const;
    /// Lines fly in landscape only, over a live stream, unless the viewer switched them off.
    void turned(bool landscape);

    /// A guest's line waits in the field for the sign-in.
    bool mayTakeLine() const override;
    /// Whether the viewer has earned the colour of the colour barrage; the room is told why not.
    bool videoInputShouldSelected(int colourIndex) const override;
    bool videoPlayerUserLogined() const override;

signals:
    /// For the strip over the landscape video.
    void noticeArrived(const RVNotiModel& notice);
    /// A super gift, for the gift strip over the landscape video.
    void giftNoticeArrived(const RVNotiModel& notice);
    /// The viewer typed the code that opens the play's diagnostics.
    void liveInfoWanted();
    /// The chat took the viewer in: the mascot emoticons of this code are the viewer's here.
    void mascotsUnlocked(qint64 code);
    /// For the room's activity pages: the chat's answer to the viewer's sign-in, and each activity command.
    void signedIn(const rovane::ActivityMessage& answer);
    void activityArrived(const rovane::ActivityMessage& command);
    /// A line of the viewer's own that counts as said: for the colour barrage and the partner game's task.
    void ownLineCounted();

private:
    void subscribeRoom(QObject* listening) override;
    void subscribeFireworks(QObject* listening);
    void didLoginBarrageServer(const Json& answer);
    /// A note from the platform: one that asks for a bound phone offers the binding.
    static void tellNote(const QString& text, bool asksBinding);
    void didRecivedBarrage(const RVChatMessage& line);
    void didRecivedGift(const GiftGiven& gift);
    void fly(const RVChatMessage& line);
    /// Notices and flying lines show in landscape over a live stream only.
    bool showsOverLandscapeLive() const;

    RVBarrageFireworks& fireworks_;
    VideoPlayer& player_;
    RoomPlayback& playback_;
    /// The flying lines' look, read again when it changes rather than from the store at every line.
    RVBarrageConfig flyingLook_;
    /// Chat lines since the room opened, for the benchmarks.
    qint64 linesHeard_ = 0;
};

}  // namespace rovane
