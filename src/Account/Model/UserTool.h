#pragma once

#include "Network/ApiRequest.h"
#include "Network/CaptchaResult.h"

namespace rovane {

/// The span and the page, counted from 0, of a list of records.
struct RecordQuery {
    QString stime;
    QString etime;
    int num = 20;
    int page = 0;
};

/// The form of a user who wants to become an anchor. The three pictures have been uploaded.
struct AnchorApplication {
    QString realName;
    int gender = 0;
    QString qq;
    QString gameId;
    QString idCard;
    QString idCardFront;
    QString idCardBack;
    QString idCardHold;
};

/// What the account's forms check before they ask the server.
namespace AccountRules {
/// The digits of a code texted to a phone or sent by mail.
inline constexpr int smsCodeLength = 6;
inline constexpr int shortestPhone = 4;
inline constexpr int shortestPassword = 6;
}  // namespace AccountRules

/// The user's endpoints. Where one takes an optional code, it sends a code without one and checks it with
/// one.
namespace UserTool {
/// How many official notices, and how many records of the account, a page asks for.
inline constexpr int officialNoticePageSize = 20;
inline constexpr int recordsPageSize = 20;
/// The server pages the letter boxes by this many letters.
inline constexpr int letterBoxPageSize = 20;
/// How many followed broadcasters a page of the subscriptions asks for.
inline constexpr int followsPageSize = 10;

// Signing in and out

void loginWithAccount(const QString& account, const QString& password, const Callbacks& callbacks);
void loginWithAccount(const QString& account, const QString& password, const CaptchaResult& captcha,
                      const Callbacks& callbacks);
/// A silent sign-in sends no picture captcha.
void loginWithAccount(const QString& account, const QString& password, const QString& captchaKey,
                      const QString& captcha, bool isSilent, const Callbacks& callbacks);
/// Stores the user of a reply to a sign-in with account and password, then announces them. False when
/// the reply carries no token, and so is no sign-in.
bool signInWithAccountReply(const Json& reply, const QString& password);
void logout(const Callbacks& callbacks);
void qqLoginWithToken(const QString& token, const QString& openId, const Callbacks& callbacks);
void wxLoginWithToken(const QString& token, const QString& openId, const Callbacks& callbacks);
void wbLoginWithToken(const QString& token, const QString& openId, const Callbacks& callbacks);

// Registration

void userRegister(const QString& account, const QString& nickname, const QString& password,
                  const QString& captchaKey, const QString& captcha, const Callbacks& callbacks);
void phoneRegisterWithMobile(const QString& mobile, const QString& countryCode, const QString& nickname,
                             const QString& password, const QString& code, const Callbacks& callbacks);
void addThreePartLoginAccount(const QString& countryCode, const QString& mobile, const QString& password,
                              const QString& code, const Callbacks& callbacks);

// Verification codes

void loadVeriftyCode(const Callbacks& callbacks);
void loadPhoneRegisterSMSCode(const QString& mobile, const QString& countryCode, const Callbacks& callbacks);
void loadPhoneRegisterSMSCode(const QString& mobile, const QString& countryCode, const CaptchaResult& captcha,
                              const Callbacks& callbacks);
void loadBindPhoneSMSCode(const QString& mobile, const QString& countryCode, const Callbacks& callbacks);
void loadBindPhoneVoiceCode(const QString& mobile, const QString& countryCode, const Callbacks& callbacks);
void commitVerifyInfoWith(const QString& mobile, const QString& countryCode, const QString& code,
                          const Callbacks& callbacks);

// Phones and e-mail addresses

void bindPhoneWithMobile(const QString& mobile, const QString& countryCode, const QString& code,
                         const Callbacks& callbacks);
void changeBindPhoneWithMobile(const QString& mobile, const QString& countryCode, const QString& code,
                               const QString& captcha, const QString& captchaKey, const Callbacks& callbacks);
void bbBindingPhoneWithCode(const std::optional<QString>& code, const std::optional<QString>& mobile,
                            const std::optional<QString>& countryCode, const Callbacks& callbacks);
void checkBindMobileWithPhoneNum(const std::optional<QString>& mobile,
                                 const std::optional<QString>& countryCode,
                                 const std::optional<QString>& code, const Callbacks& callbacks);
void checkBindMobile(const Callbacks& callbacks);
void safePayVerfify(const QString& roomId, const std::optional<QString>& code, const Callbacks& callbacks);
void bindEmailWithEmail(const QString& email, const std::optional<QString>& code, const Callbacks& callbacks);
void checkBindEmailWithCode(const std::optional<QString>& code, const Callbacks& callbacks);

// Passwords

void findPasswordWithAccount(const QString& account, const QString& captcha, const QString& captchaKey,
                             const Callbacks& callbacks);
void verifyWithType(const WireValue& type, const QString& findpwdKey, const std::optional<QString>& code,
                    const Callbacks& callbacks);
void resetPasswordWithPassword(const QString& password, const QString& identityKey, const QString& findpwdKey,
                               const QString& confirmation, const Callbacks& callbacks);
void bbSetPswWithCheckKey(const QString& checkKey, const QString& password, const QString& confirmation,
                          const Callbacks& callbacks);

// The profile

/// Also brings the signed-in user's levels and bindings up to date.
void getUserInfo(const Callbacks& callbacks);
void getUserRich(const Callbacks& callbacks);
/// Fetches the signed-in user's wealth again, into the global user. For a guest it does nothing and calls
/// nothing.
void userRichUpdate(const Callbacks& callbacks = {});
void userEdit(const Parameters& fields, const Callbacks& callbacks);
void getChangeNameChance(const Callbacks& callbacks);
void getNameCardNum(const Callbacks& callbacks);
void getSiteLevelList(const Callbacks& callbacks);
void getMedalLevelListWithPage(int page, int pageSize, const Callbacks& callbacks);
/// The leaderboards.
void getSubscAnchorList(const Callbacks& callbacks);
/// For a guest, `error` is called at once.
void uploadAvatar(const QByteArray& jpeg, bool isCover, const Callbacks& callbacks);
/// These two hand over an array of names in place of the usual reply.
void uploadAvatar(const QString& fieldValue, const Callbacks& callbacks);
void uploadCover(const QString& fieldValue, const Callbacks& callbacks);

// Becoming an anchor

void loadSMSCode(const Callbacks& callbacks);
void checkSMSCode(const QString& code, const Callbacks& callbacks);
void updateApplyStatus(const Callbacks& callbacks);
/// For a guest, these five call `error` at once.
void uploadImageData(const QByteArray& jpeg, const Callbacks& callbacks);
void applyfaceCheck(const Callbacks& callbacks);
void applyFaceRealName(const AnchorApplication& form, bool isAbroad, const QString& verifyData,
                       const Callbacks& callbacks);
void applyFaceDeal(const QString& faceId, const Callbacks& callbacks);
void applyUserInfoRealName(const AnchorApplication& form, int broadband, const Callbacks& callbacks);

// Feedback and switches

/// `type` is the index of the kind that was picked, or negative for none.
void commitAdvicesWithContent(const QString& content, const std::optional<QString>& contact, int type,
                              const std::optional<QString>& attachment, const Callbacks& callbacks);
/// The reply carries `tag` back.
void uploadAdviceImage(const QByteArray& jpeg, int tag, const Callbacks& callbacks);
void requestThemeConfig(const Callbacks& callbacks);
void getGameCenterShouldOpenWithVersion(const QString& version, const Callbacks& callbacks);

// Props and records

void getPropConfigs(const Callbacks& callbacks);
void getUserProp(const Callbacks& callbacks);
void sendStorage(qint64 count, const QString& storageId, const QString& roomId, const Callbacks& callbacks);
void propUseCurrencyPid(const QString& pid, qint64 count, const Callbacks& callbacks);
void propUseExpcardPid(const QString& pid, qint64 count, const Callbacks& callbacks);
void propUsePossessPid(const QString& pid, qint64 count, const Callbacks& callbacks);
void propUsePackagePid(const QString& pid, const Callbacks& callbacks);
/// For the room that is open.
void buyKeepCard(const Callbacks& callbacks);
void rechargeList(const RecordQuery& query, const Callbacks& callbacks);
void giftUseList(const RecordQuery& query, const Callbacks& callbacks);
void beanListInfo(const RecordQuery& query, const Callbacks& callbacks);
void giftListInfo(const RecordQuery& query, const Callbacks& callbacks);
void guessListpage(int page, int num, qint64 lastId, const Callbacks& callbacks);

// Tasks and activities

void requestTaskWithType(int type, const Callbacks& callbacks);
void completeWithType(int type, qint64 taskId, const std::optional<QString>& roomId,
                      const Callbacks& callbacks);
void accectDailyTask(const Callbacks& callbacks);
void recieveDailyTaskWithType(const WireValue& type, const Callbacks& callbacks);
void getADInfo(const Callbacks& callbacks);
void userDidShared(const Callbacks& callbacks);
void acceptTaskWithTaskId(qint64 taskId, const QString& deviceId, const std::optional<QString>& ext,
                          const Callbacks& callbacks);
void robEggWithRoomId(const QString& roomId, const CaptchaResult& captcha, const Callbacks& callbacks);
void robBonusWithRoomId(const QString& roomId, const CaptchaResult& captcha, const Callbacks& callbacks);

// Follows and watch records

void followUser(const QString& anchorUid, const Callbacks& callbacks);
void unfollowUser(const QString& anchorUid, const Callbacks& callbacks);
void focusAnchor(const QString& anchorUid, bool isfocus, const Callbacks& callbacks);
void getUserFollow(const Callbacks& callbacks);
void getUserFollowWithPage(int page, int nums, const Callbacks& callbacks);
void recordWatch(const QString& roomId, const Callbacks& callbacks);
void getUserRecord(bool useCache, const Callbacks& callbacks);
/// Drops the cached watch records, which belong to one user.
void forgetUserRecord();
void delUserRecordByArray(const QStringList& recordIds, const Callbacks& callbacks);
void delAllUserRecord(const Callbacks& callbacks);

// Letters, notices and pushes

void recieveLetterBoxWithPageNum(int page, const Callbacks& callbacks);
void sendLetterBoxWithPageNum(int page, const Callbacks& callbacks);
void getPrivateLetterDetailWithID(qint64 id, const Callbacks& callbacks);
void setPrivateLetterReadTypeWithletterBoxType(int boxType, qint64 id, const Callbacks& callbacks);
void deletePrivateLetter(int boxType, qint64 id, const Callbacks& callbacks);
void setPrivateLetterRefuseType(int type, qint64 uid, const Callbacks& callbacks);
void checkUserExistWithNickname(const QString& nickname, const Callbacks& callbacks);
void writeLetterWithTitle(const QString& title, qint64 touid, const QString& content,
                          const Callbacks& callbacks);
void replyLetterWithTitle(const QString& title, qint64 touid, const QString& content, qint64 pid,
                          const Callbacks& callbacks);
void recieveOfficalAttactmentWithIds(const QString& ids, const Callbacks& callbacks);
void officialNoticeInfo(const QString& kind, int num, int page, const Callbacks& callbacks);
void officialDetailInfo(qint64 noticeId, const Callbacks& callbacks);

}  // namespace UserTool
}  // namespace rovane
