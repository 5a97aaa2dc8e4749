#pragma once

#include "Activity/Model/RVActivityGuessManger.h"
#include "Activity/Model/RVGuessItemModel.h"
#include "Activity/View/RVActivityGuessView.h"
#include "Platform/Owner.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace rovane {

class Page;
class RVGuessView;
class RoomChatReceiver;
class RoomSession;
class VideoPlayer;

/// The quizzes of a game room: the anchor's quizzes in the player's drawer, which it loads and keeps up to
/// date from the chat, and the activity quiz that the chat pushes, whose card it shows over the room.
class RoomQuizzes : public QObject {
    Q_OBJECT

public:
    /// The quizzes come over `chat`.
    RoomQuizzes(Page& page, VideoPlayer& player, RoomSession& session, const RoomChatReceiver& chat);
    ~RoomQuizzes() override;

    /// Asks for the room's quizzes, for a signed-in viewer; the earlier room's are gone.
    void updateGuessStatus();
    /// The room hears its chat: the quiz commands are subscribed in the name of `listening`.
    void listen(QObject* listening);
    /// The activity quiz's card shows in landscape only.
    void turned(bool landscape);
    /// A viewer signed in within the room: has the viewer taken part in the activity quiz already?
    void signedIn();

    RVGuessView* guessView() const;
    /// Null while no activity quiz is in the room.
    RVActivityGuessView* actGuessView() const { return actGuessView_; }

private:
    void didReciveGuessList(const GuessList& list);
    void didRecivGuessModify(const RVGuessItemModel& change);
    void didReciveGuessStop(const RVGuessItemModel& change);
    void didReciveGuessEnd(const RVGuessItemModel& change);
    void didReciveGuessNotify(const QString& text);
    /// Tells the viewer how a quiz that they staked on ended.
    void showResult(const RVGuessItemModel& held, const RVGuessItemModel& change) const;

    void managerResult(RVActivityGuessManger::Kind kind, const RVActivityGuessManger::Payload& payload);
    void createGuessView();
    void removeGuessView();
    void checkUserBetting();
    /// Asks a guest to sign in and a viewer without a bound phone to bind one.
    static bool isUserAbleToGuess();
    void bet(bool isLeft);
    void actGuessJumpToWeb() const;
    /// After a start and a sign-in, a moment later, so that the viewers of a room do not ask at once.
    void checkUserBettingLater();

    Page& page_;
    VideoPlayer& player_;
    RoomSession& session_;
    RVActivityGuessManger actGuessManager_;
    QPointer<RVActivityGuessView> actGuessView_;
    /// The room whose quizzes are held; the delayed calls of its activity quiz end with it.
    QString roomId_;
    Lifetime visit_;
};

}  // namespace rovane
