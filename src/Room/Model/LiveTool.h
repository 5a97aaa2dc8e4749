#pragma once

#include "Network/Callbacks.h"
#include "Network/CaptchaResult.h"

namespace rovane {

/// The endpoints of a room, for its viewers and for its anchor.
namespace LiveTool {
/// How many fans a room's ranking asks for, and how many of them stand on its podium.
inline constexpr int fansRankCount = 10;
inline constexpr int fansPodiumPlaces = 3;
/// How many blocked viewers a page of a room's list of them asks for.
inline constexpr int blockedUsersPageSize = 10;

// The room

void loadRoomInfoWithRoomId(const QString& roomId, const Callbacks& callbacks);
void loadLiveGift(const QString& roomId, const Callbacks& callbacks);
void loadRoomFansRankWithRoomId(const QString& roomId, int num, const Callbacks& callbacks);
void loadActivityInfoWithRoomID(const QString& roomId, const QString& gameId, const Callbacks& callbacks);
void loadVideoInfoByHot(bool hot, const QString& anchorUid, int page, const Callbacks& callbacks);
void loadFanSignStatus(const QString& roomId, const Callbacks& callbacks);
void fanSign(const QString& roomId, const Callbacks& callbacks);

// The chat

/// What the viewer signs in to the anchor's chat with, for a room and for a broadcast on trial.
void loadChatMsgWithAnchorId(const QString& anchorUid, const Callbacks& callbacks);
void loadTryLiveChatMsg(const QString& anchorUid, const Callbacks& callbacks);
void loadBlockUsers(const QString& roomId, int pageSize, int page, const Callbacks& callbacks);

// Guards, the slot machine and quizzes

void loadRoomGuardListWithRoomId(const QString& roomId, int num, const Callbacks& callbacks);
/// Without a room id it sends nothing and calls nothing.
void userGuardStatus(const QString& roomId, const Callbacks& callbacks);
void payGuard(const QString& roomId, int type, int level, int time, qint64 cost, const Callbacks& callbacks);
void getLotteryInfo(const QString& roomId, const Callbacks& callbacks);
void getLotteryTriger(const QString& roomId, const Callbacks& callbacks);
void getLotteryTriger(const QString& roomId, const CaptchaResult& captcha, const Callbacks& callbacks);
void getGuessList(const QString& roomId, const Callbacks& callbacks);
void userGuessBetGuessId(const QString& guessId, int answer, qint64 number, const Callbacks& callbacks);

// Broadcasting

void uploadLocation(const QString& province, const QString& city, double latitude, double longitude,
                    const Callbacks& callbacks);
void editRoomTitle(const QString& title, int gameId, const Callbacks& callbacks);
void startLive(const Callbacks& callbacks);
void pauseLive(const Callbacks& callbacks);
void stopLive(const Callbacks& callbacks);
void stopTryLive(const Callbacks& callbacks);

}  // namespace LiveTool
}  // namespace rovane
