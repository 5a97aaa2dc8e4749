#include "Account/Model/UserTool.h"
#include "App/State/StoredRecords.h"

namespace rovane::UserTool {
namespace {

constexpr auto kWatchListPath = "user/record.watch_list";
constexpr int kWatchListLength = 20;

}  // namespace

void followUser(const QString& anchorUid, const Callbacks& callbacks) {
    ApiRequest::post("user/follow").withSidInPath().with("uid", anchorUid).send(callbacks);
}

void unfollowUser(const QString& anchorUid, const Callbacks& callbacks) {
    ApiRequest::post("user/follow.unfollow").withSidInPath().with("uid", anchorUid).send(callbacks);
}

void focusAnchor(const QString& anchorUid, bool isfocus, const Callbacks& callbacks) {
    ApiRequest::post(isfocus ? "user/follow" : "user/follow.unfollow")
        .with("uid", anchorUid)
        .withSidOrEmpty()
        .send(callbacks);
}

void getUserFollow(const Callbacks& callbacks) {
    ApiRequest::get("user/follow.listall").withSid().send(callbacks);
}

void getUserFollowWithPage(int page, int nums, const Callbacks& callbacks) {
    ApiRequest::get("user/follow.listsbypage")
        .withSid()
        .with("page", page)
        .with("nums", nums)
        .send(callbacks);
}

void recordWatch(const QString& roomId, const Callbacks& callbacks) {
    ApiRequest::get("user/record.watch")
        .withSid()
        .with("type", 1)
        .with("id", roomId)
        .with("_rand", ApiRequest::cacheBuster())
        .send(callbacks);
}

void getUserRecord(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get(kWatchListPath).withSid().with("nums", kWatchListLength).cached(useCache).send(callbacks);
}

void forgetUserRecord() {
    CachedReply{kWatchListPath}.forget();
}

void delUserRecordByArray(const QStringList& recordIds, const Callbacks& callbacks) {
    ApiRequest::get("user/record.watch_clean").withSid().with("id", recordIds.join(',')).send(callbacks);
}

void delAllUserRecord(const Callbacks& callbacks) {
    ApiRequest::get("user/record.watch_clean").withSid().send(callbacks);
}

void recieveLetterBoxWithPageNum(int page, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.inbox").with("page", page).withSid().send(callbacks);
}

void sendLetterBoxWithPageNum(int page, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.outbox").with("page", page).withSid().send(callbacks);
}

void getPrivateLetterDetailWithID(qint64 id, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.detail").with("id", id).send(callbacks);
}

void setPrivateLetterReadTypeWithletterBoxType(int boxType, qint64 id, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.mark").with("id", id).with("rf", boxType).send(callbacks);
}

void deletePrivateLetter(int boxType, qint64 id, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.delete").with("id", id).with("rf", boxType).send(callbacks);
}

void setPrivateLetterRefuseType(int type, qint64 uid, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.set").with("uid", uid).with("type", type).send(callbacks);
}

void checkUserExistWithNickname(const QString& nickname, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.user_check").with("nickname", nickname).send(callbacks);
}

void writeLetterWithTitle(const QString& title, qint64 touid, const QString& content,
                          const Callbacks& callbacks) {
    ApiRequest::post("user/letter.write")
        .with("title", title)
        .with("touid", touid)
        .with("content", content)
        .send(callbacks);
}

void replyLetterWithTitle(const QString& title, qint64 touid, const QString& content, qint64 pid,
                          const Callbacks& callbacks) {
    ApiRequest::post("user/letter.reply")
        .with("title", title)
        .with("content", content)
        .with("touid", touid)
        .with("pid", pid)
        .send(callbacks);
}

void recieveOfficalAttactmentWithIds(const QString& ids, const Callbacks& callbacks) {
    ApiRequest::post("user/letter.get_attachment").withSid().with("ids", ids).send(callbacks);
}

void officialNoticeInfo(const QString& kind, int num, int page, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/news/list/{}/{}/{}.json", {kind, num, page}).send(callbacks);
}

void officialDetailInfo(qint64 noticeId, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/news/detail/{}.json", {noticeId}).send(callbacks);
}

}  // namespace rovane::UserTool
