#include "Platform/Clock.h"
#include "sandbox/routes/Routes.h"

#include <QDateTime>

namespace sandbox {
namespace {

constexpr int kPageSize = 20;
constexpr qint64 kDay = 24 * 3600;
/// The platform's own account, which sends the official letters.
constexpr int kOfficialUid = 1;
constexpr auto kOfficialName = "洛凡官方";

struct AttachmentItem {
    QString name;
    QString emoji;
    int count;
};

struct Letter {
    int id = 0;
    int fromUid = 0;
    int toUid = 0;
    /// The letter that this one answers.
    int pid = 0;
    QString title;
    QString content;
    qint64 time = 0;
    bool read = false;
    bool deletedByReceiver = false;
    bool deletedBySender = false;
    /// Set for an official letter with an attachment.
    int bundleId = 0;
    std::vector<AttachmentItem> items;
    bool claimed = false;

    bool official() const { return fromUid == kOfficialUid; }
    bool hasAttachment() const { return bundleId != 0; }
};

/// Everyone's letters, and who refuses whom.
class Letters {
public:
    explicit Letters(Sandbox& sandbox) : world_(sandbox.world) { addDemoLetters(); }

    std::deque<Letter> letters;
    /// Pairs of the refusing user and the sender refused.
    QSet<std::pair<int, int>> refusals;

    Letter& add(Letter letter) {
        letter.id = nextId_++;
        if (letter.time == 0)
            letter.time = rovane::Clock::now().toSecsSinceEpoch();
        return letters.emplace_back(std::move(letter));
    }

    /// A letter that the user can see, in the inbox or the send box; others are refused.
    Letter& letterOf(const Account& user, int id) {
        for (Letter& letter : letters) {
            const bool inInbox = letter.toUid == user.uid && !letter.deletedByReceiver;
            const bool inSendBox = letter.fromUid == user.uid && !letter.deletedBySender;
            if (letter.id == id && (inInbox || inSendBox))
                return letter;
        }
        throw Refusal{"私信不存在"};
    }

    QJsonObject boxJson(const Account& user, bool inbox, int page) const {
        std::vector<const Letter*> box;
        for (const Letter& letter : letters) {
            if (inbox ? letter.toUid == user.uid && !letter.deletedByReceiver
                      : letter.fromUid == user.uid && !letter.deletedBySender)
                box.push_back(&letter);
        }
        std::ranges::stable_sort(box, std::greater{}, &Letter::time);
        const QJsonArray logs =
            pageOf(box, kPageSize, page, [&](const Letter* letter) { return rowJson(*letter, user, inbox); });
        QJsonObject days;
        for (const QJsonValue& row : logs) {
            const QString day = dayText(row["timestamp"].toInteger());
            QJsonArray list = days[day].toArray();
            list.append(row);
            days[day] = list;
        }
        return {{"total", int(box.size())}, {"logs", logs}, {"list", days}};
    }

    QJsonObject detailJson(const Letter& letter, const Account& user) const {
        const bool received = letter.toUid == user.uid;
        const int other = received ? letter.fromUid : letter.toUid;
        QJsonObject detail{
            {"id", letter.id},
            {"uid", letter.fromUid},
            {"touid", other},
            {"pid", letter.pid},
            {"type", letter.official() ? 2 : 1},
            {"title", letter.title},
            {"content", letter.content},
            {"dateline", QDateTime::fromSecsSinceEpoch(letter.time).toString("yyyy-MM-dd HH:mm")},
            {"nickname", nicknameOf(other)},
            {"avatar", avatarOf(other)},
        };
        if (letter.hasAttachment()) {
            QJsonArray items;
            for (const AttachmentItem& item : letter.items)
                items.append(QJsonObject{
                    {"name", item.name}, {"img", world_.iconUrl(item.emoji)}, {"cnt", item.count}});
            detail["attachment"] = QJsonObject{{"id", letter.bundleId}, {"list", items}};
        }
        return detail;
    }

private:
    QString nicknameOf(int uid) const {
        if (uid == kOfficialUid)
            return kOfficialName;
        const Account* account = world_.findAccount(uid);
        return account ? account->nickname : QString();
    }

    /// Without a size: the client adds the one it shows.
    QString avatarOf(int uid) const { return world_.avatarUrl(uid); }

    QJsonObject rowJson(const Letter& letter, const Account& user, bool inbox) const {
        const int other = inbox ? letter.fromUid : letter.toUid;
        return {
            {"id", letter.id},
            {"uid", other},
            {"pid", letter.pid},
            {"type", letter.official() ? 2 : 1},
            {"title", letter.title},
            {"nickname", nicknameOf(other)},
            {"avatar", avatarOf(other)},
            {"dateline", QDateTime::fromSecsSinceEpoch(letter.time).toString("yyyy-MM-dd HH:mm")},
            {"timestamp", letter.time},
            {"readtype", letter.read ? 1 : 0},
            {"refuse", inbox && refusals.contains({user.uid, letter.fromUid})},
            {"official", letter.official()},
            {"hasAttachment", letter.hasAttachment()},
            {"getAttachment", letter.claimed},
        };
    }

    static QString dayText(qint64 time) {
        const QDate today = rovane::Clock::now().date();
        const QDate day = QDateTime::fromSecsSinceEpoch(time).date();
        if (day == today)
            return "今天";
        if (day == today.addDays(-1))
            return "昨天";
        return day.toString("yyyy/MM/dd");
    }

    void addDemoLetters() {
        const qint64 now = rovane::Clock::now().toSecsSinceEpoch();
        const Account* demo = world_.findAccount("demo");
        const Account* admin = world_.findAccount("admin");
        const Account* newbie = world_.findAccount("newbie");
        add({.fromUid = kOfficialUid,
             .toUid = demo->uid,
             .title = "回馈礼包已到账",
             .content = "感谢您一直以来对洛凡的支持！专属回馈礼包已随本信送达，请点击下方“一键领取”，"
                        "礼物将放入您的背包。",
             .time = now - 600,
             .bundleId = 501,
             .items = {{"荧光棒", "🪄", 10}, {"小星星", "⭐", 3}, {"经验卡", "🎫", 1}}});
        add({.fromUid = admin->uid,
             .toUid = demo->uid,
             .title = "周末一起看比赛？",
             .content = "周六晚上八点 108 房间有总决赛直播，一起来刷弹幕吧！",
             .time = now - 3600});
        add({.fromUid = kOfficialUid,
             .toUid = demo->uid,
             .title = "实名认证通过通知",
             .content = "您的实名认证已审核通过，现在可以申请成为主播了。",
             .time = now - kDay - 1800,
             .read = true});
        add({.fromUid = newbie->uid,
             .toUid = demo->uid,
             .title = "请教一下",
             .content = "大佬，请问等级怎么升得这么快？",
             .time = now - 5 * kDay,
             .read = true});
        add({.fromUid = demo->uid,
             .toUid = admin->uid,
             .title = "房管申请",
             .content = "你好，我想申请成为 120 房间的房管。",
             .time = now - kDay - 7200,
             .read = true});
        add({.fromUid = kOfficialUid,
             .toUid = newbie->uid,
             .title = "欢迎来到洛凡",
             .content = "新人七日礼已开启，每天登录都能领金币哦。",
             .time = now - 300});
    }

    World& world_;
    int nextId_ = 1001;
};

/// The letter's sender may be written to; an unknown or refusing recipient is refused.
Account& recipient(World& world, Letters& letters, const Account& sender, const Request& request) {
    Account* account = world.findAccount(request.required("touid").toInt());
    if (!account)
        throw Refusal{"收件人不存在"};
    if (account->uid == sender.uid)
        throw Refusal{"不能给自己发私信"};
    if (letters.refusals.contains({account->uid, sender.uid}))
        throw Refusal{"对方已拒收您的私信"};
    return *account;
}

int boxOf(const Request& request) {
    const int box = request.required("rf").toInt();
    if (box != 1 && box != 2)
        throw Refusal{"参数错误"};
    return box;
}

}  // namespace

void addLetterRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    Letters& letters = sandbox.part<Letters>();
    server.post("user/letter.inbox", [&](const Request& request) {
        return ok(letters.boxJson(world.user(request), true, std::max(1, request.value("page").toInt())));
    });
    server.post("user/letter.outbox", [&](const Request& request) {
        return ok(letters.boxJson(world.user(request), false, std::max(1, request.value("page").toInt())));
    });
    server.post("user/letter.detail", [&](const Request& request) {
        const Account& user = world.user(request);
        return ok(letters.detailJson(letters.letterOf(user, request.required("id").toInt()), user));
    });
    server.post("user/letter.mark", [&](const Request& request) {
        const Account& user = world.user(request);
        const int box = boxOf(request);
        Letter& letter = letters.letterOf(user, request.required("id").toInt());
        // The sender's opening in the send box leaves the letter unread for its receiver.
        if (box == 1 && letter.toUid == user.uid)
            letter.read = true;
        return ok();
    });
    server.post("user/letter.delete", [&](const Request& request) {
        const Account& user = world.user(request);
        const int box = boxOf(request);
        Letter& letter = letters.letterOf(user, request.required("id").toInt());
        if (box == 1 && letter.toUid == user.uid) {
            if (letter.hasAttachment() && !letter.claimed)
                throw Refusal{"您有附件没领取"};
            letter.deletedByReceiver = true;
        } else if (box == 2 && letter.fromUid == user.uid) {
            letter.deletedBySender = true;
        } else {
            throw Refusal{"私信不存在"};
        }
        return ok();
    });
    server.post("user/letter.set", [&](const Request& request) {
        const Account& user = world.user(request);
        const int sender = request.required("uid").toInt();
        const int type = request.required("type").toInt();
        if (type == 1)
            letters.refusals.insert({user.uid, sender});
        else if (type == 2)
            letters.refusals.remove({user.uid, sender});
        else
            throw Refusal{"参数错误"};
        return ok();
    });
    server.post("user/letter.user_check", [&](const Request& request) {
        world.user(request);
        const QString nickname = request.required("nickname");
        for (const Account& account : world.accounts) {
            if (account.nickname == nickname)
                return ok(QJsonObject{{"uid", account.uid}});
        }
        return refused("该用户不存在");
    });
    server.post("user/letter.write", [&](const Request& request) {
        const Account& user = world.user(request);
        const Account& to = recipient(world, letters, user, request);
        letters.add({.fromUid = user.uid,
                     .toUid = to.uid,
                     .title = request.required("title"),
                     .content = request.required("content")});
        return ok();
    });
    server.post("user/letter.reply", [&](const Request& request) {
        const Account& user = world.user(request);
        const Letter& answered = letters.letterOf(user, request.required("pid").toInt());
        const Account& to = recipient(world, letters, user, request);
        if (answered.fromUid != to.uid)
            throw Refusal{"收件人不符"};
        letters.add({.fromUid = user.uid,
                     .toUid = to.uid,
                     .pid = answered.id,
                     .title = request.value("title"),
                     .content = request.required("content")});
        return ok();
    });
    server.post("user/letter.get_attachment", [&](const Request& request) {
        const Account& user = world.user(request);
        const int bundle = request.required("ids").toInt();
        for (Letter& letter : letters.letters) {
            if (letter.toUid != user.uid || letter.bundleId != bundle || letter.deletedByReceiver)
                continue;
            if (letter.claimed)
                throw Refusal{"附件已领取"};
            letter.claimed = true;
            return ok();
        }
        throw Refusal{"附件不存在"};
    });
}

}  // namespace sandbox
