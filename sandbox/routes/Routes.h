#pragma once

#include "sandbox/Sandbox.h"

#include <QDate>

namespace sandbox {

void addAccountRoutes(Sandbox& sandbox);
/// The application to become an anchor: the games to pick from, the photos, the automatic check and
/// the manual review, which a test or a person decides.
void addApplicationRoutes(Sandbox& sandbox);
/// The anchor's status, broadcast and room calls, with the ingest that the broadcast goes to.
void addAnchorRoutes(Sandbox& sandbox);
void addFollowRoutes(Sandbox& sandbox);
void addGiftRoutes(Sandbox& sandbox);
void addHomeRoutes(Sandbox& sandbox);
void addLaunchRoutes(Sandbox& sandbox);
/// Private and official letters, per user.
void addLetterRoutes(Sandbox& sandbox);
void addMineRoutes(Sandbox& sandbox);
void addNewsRoutes(Sandbox& sandbox);
/// The partner game's treasure hunt and watch-time gift packs, on the API and on the chat.
void addPartnerRoutes(Sandbox& sandbox);
/// The platform's web pages, each with the page's half of the client's bridge.
void addPageRoutes(Sandbox& sandbox);
void addPayRoutes(Sandbox& sandbox);
void addPictureRoutes(Sandbox& sandbox);
/// The slot machine, and the gold eggs and red envelopes of the rooms.
void addRewardRoutes(Sandbox& sandbox);
void addQuizRoutes(Sandbox& sandbox);
void addRoomRoutes(Sandbox& sandbox);
void addSearchRoutes(Sandbox& sandbox);
void addStreamRoutes(Sandbox& sandbox);

/// An activity of the platform, as the activity centre lists it. It begins on the day that the world
/// starts and runs until the last second of a day a few weeks after it.
struct DemoActivity {
    int id;
    QString title;
    /// The clients that list it: "1" the phone, "2" the computer.
    QString client;
    int daysLeft;

    QDate lastDay(const World& world) const { return world.started.date().addDays(daysLeft); }
};
/// The newest first; the page of each is "act/activity.html?id=" and its id.
const std::vector<DemoActivity>& demoActivities();
/// The one whose banner every room shows, and the one for newcomers on the home page's banner.
inline constexpr int kRoomActivity = 35;
inline constexpr int kNewcomersActivity = 36;

/// The form fields of each feedback that the platform took, the oldest first.
std::vector<Fields> feedbackReceived(Sandbox& sandbox);

/// Refuses a request without the proof of a captcha that this sandbox handed out and saw passed.
void checkCaptchaPassed(Sandbox& sandbox, const Request& request);
/// A gold egg ("sword") or a red envelope ("bonus") in the room: it counts down for that long, can then
/// be smashed or grabbed for a minute, and goes.
void dropReward(Sandbox& sandbox, int roomId, const QString& source, int countdownSeconds);

/// How often the platform has credited that recharge order.
int creditsOfOrder(Sandbox& sandbox, const QString& orderId);
/// Puts a gift that the account gave in the room at the top of its spending record.
void recordGiftUse(Sandbox& sandbox, const Account& sender, const Room& room, const QString& giftName,
                   qint64 count);
/// The names of the gifts that the rooms offer, in the order of their ids.
QStringList giftNames();
/// The account's bets on the anchors' quizzes, as its quiz record lists them, newest first.
QJsonArray betRecordsOf(Sandbox& sandbox, int uid);
/// Gifts a second from the demo accounts to each room that someone watches; 0 stops them.
void setDemoGiftRate(Sandbox& sandbox, int giftsPerSecond);
/// Makes the stream at that path now, as "/live/100_live_high.flv", "/hls/100_live_high/index.m3u8",
/// the video ad's "/ads/clip.mp4" and "/ads/endless.flv" or
/// "/video/100_1.mp4" name it, so that no player waits for it later. False when the path names none or
/// making it failed. The sandbox must have started.
bool makeStream(Sandbox& sandbox, const QString& path);
/// Whether the rooms hold their activity, with its banner's page; they do unless told otherwise.
void showRoomActivities(Sandbox& sandbox, bool shown);
/// Lists the demo launch ad and launch activity, or nothing: both come up over the screen at launch.
void showLaunchAds(Sandbox& sandbox, bool shown);
/// How long the sandbox's video ad runs.
inline constexpr std::chrono::seconds kVideoAdLength{5};
/// The ad tag's template, as the chat server orders an ad with it; `variant` is one of `/ads/tag`'s.
QString videoAdTag(Sandbox& sandbox, const QString& variant = "clip");
/// Pushes "startad" to the room's viewers: an ad of that kind ("A", "B", "C"), with a countdown of
/// `delay` seconds for "B" (0 leaves it to the client).
void orderVideoAd(Sandbox& sandbox, int roomId, const QString& kind, int delay = 0,
                  const QString& variant = "clip");
/// Orders an ad with a countdown in the demo game room every minute and a half.
void runDemoVideoAds(Sandbox& sandbox);
/// In its place, an ad that plays as soon as it has loaded, in every room, that often: the benchmarks
/// time them.
void orderVideoAdsEvery(Sandbox& sandbox, std::chrono::seconds every);
/// The room's live lines play what the ingest gets at that RTMP address, in any quality; an empty address
/// gives them back their own loop.
void relayRoomStream(Sandbox& sandbox, int roomId, const QString& rtmpAddress);
/// The quality slot that live rooms offer first, from 0 (the best) to 3.
void setFirstQuality(Sandbox& sandbox, int slot);

// The quizzes: each pushes its chat command to the room's viewers.

/// The game room's quizzes close and settle by themselves, and an activity quiz comes now and then.
void runDemoQuizzes(Sandbox& sandbox);
/// "Guess.List", each viewer with their own stakes.
void pushQuizList(Sandbox& sandbox, int roomId);
/// An open quiz with the answers "是" and "否".
void addQuiz(Sandbox& sandbox, int roomId, const QString& quizId, const QString& question,
             qint64 secondsOpen);
/// "Guess.Stop": bets close.
void stopQuiz(Sandbox& sandbox, int roomId, const QString& quizId);
/// "Guess.End": the answer 1 or 2 wins, any other leaves the quiz void; winners and refunds are paid.
void settleQuiz(Sandbox& sandbox, int roomId, const QString& quizId, int answer);
/// "Guess.Modify": the winner of a settled quiz is corrected.
void correctQuiz(Sandbox& sandbox, int roomId, const QString& quizId, int answer);
/// "ActGuess.add": the activity quiz of the red and the blue team.
void startActivityQuiz(Sandbox& sandbox, int roomId, qint64 secondsLeft);
/// "ActGuess.stop", then each viewer's "ActGuess.end".
void stopActivityQuiz(Sandbox& sandbox);

// The anchor application.

/// The automatic identity check answers "not decided" to this many polls, then passes or refuses.
struct AutoCheck {
    int undecidedPolls = 1;
    bool passes = false;
};
void setAutoCheck(Sandbox& sandbox, AutoCheck check);
/// The account may apply for manual review only.
void closeAutoCheck(Sandbox& sandbox, int uid);
/// Passes or refuses the application under review; refuses the call when there is none.
void decideReview(Sandbox& sandbox, int uid, bool passed);

}  // namespace sandbox
