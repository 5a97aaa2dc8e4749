#include "Platform/Clock.h"
#include "sandbox/routes/Routes.h"

#include <QImage>

namespace sandbox {
namespace {

constexpr int kTaskGold = 100;
/// The daily task that a share completes.
constexpr int kSharingTask = 13;
constexpr int kHotActivity = 37;

struct DemoTask {
    int id;
    int type;
    QString name;
    QString description;
    int current;
    int total;
    int experience;
};

const std::vector<DemoTask>& demoTasks() {
    static const std::vector<DemoTask> tasks{
        {1, 1, "绑定手机", "绑定手机号，账号更安全", 1, 1, 50},
        {2, 1, "首次关注", "关注一位喜欢的主播", 1, 1, 30},
        {3, 1, "完善资料", "上传头像并修改昵称", 0, 2, 30},
        {11, 2, "观看直播", "累计观看直播 30 分钟", 12, 30, 20},
        {12, 2, "发言互动", "在直播间发送 5 条弹幕", 5, 5, 10},
        {13, 2, "分享直播间", "把喜欢的直播间分享给朋友", 0, 1, 15},
    };
    return tasks;
}

/// Claimed rewards are gone.
constexpr int kClaimed = 3;

/// How far the account is with the task. A new account has done nothing yet; shares are counted.
int progressOf(const Account& account, const DemoTask& task) {
    if (task.id == kSharingTask)
        return std::min(account.shares, task.total);
    return account.follows.isEmpty() ? 0 : task.current;
}

QJsonArray tasksOf(const Account& account, int type) {
    QJsonArray tasks;
    for (const DemoTask& task : demoTasks()) {
        if (task.type != type)
            continue;
        const int current = progressOf(account, task);
        tasks.append(QJsonObject{
            {"id", task.id},
            {"type", task.type},
            {"name", task.name},
            {"description", task.description},
            {"progress", QJsonObject{{"current", current}, {"total", task.total}}},
            {"status", account.claimedTasks.contains(task.id) ? kClaimed
                       : current >= task.total                ? 2
                                                              : 1},
            {"experience", task.experience},
            {"gold", kTaskGold},
        });
    }
    return tasks;
}

/// The task's experience and gold; enough experience passes a level.
Response claim(World& world, const Request& request) {
    Account& account = world.user(request);
    const int id = request.required("taskId").toInt();
    const auto& tasks = demoTasks();
    const auto task = std::ranges::find(tasks, id, &DemoTask::id);
    if (task == tasks.end() || QString::number(task->type) != request.required("type"))
        throw Refusal{"任务不存在"};
    const bool done = progressOf(account, *task) >= task->total;
    if (!done || account.claimedTasks.contains(id))
        return ok(false, "任务还未完成");
    account.claimedTasks.insert(id);
    account.gold += kTaskGold;
    const int total = World::experienceOfLevel(account.level);
    // Claimed on top of what the account was shown to have.
    account.experience = World::experienceOf(account) + task->experience;
    if (account.experience >= total) {
        account.experience -= total;
        ++account.level;
    }
    return ok(true, "领取成功");
}

/// The newest first. One of them is for another client.
QJsonArray activities(const World& world) {
    QJsonArray array;
    for (const DemoActivity& activity : demoActivities()) {
        array.append(QJsonObject{
            {"id", QString::number(activity.id)},
            {"title", activity.title},
            {"url", QString("%1/act/activity.html?id=%2").arg(world.baseUrl).arg(activity.id)},
            {"icon", world.coverUrl(activity.id)},
            {"client", activity.client},
            {"hot", activity.id == kHotActivity},
            {"status", 1},
            {"endTime", activity.lastDay(world).toString("yyyy-MM-dd") + " 23:59:59"},
        });
    }
    return array;
}

/// Each tier has three levels; a level takes twice the experience of the one before.
QJsonArray siteLevels() {
    const QStringList tiers{"青铜", "白银", "黄金", "白金", "钻石", "大师", "王者", "神", "创世神"};
    constexpr int levelsInATier = 3;
    QJsonArray levels;
    qint64 experience = 0;
    for (int pos = 1; pos <= tiers.size(); ++pos) {
        for (int level = 1; level <= levelsInATier; ++level) {
            levels.append(QJsonObject{{"pos", pos},
                                      {"level", (pos - 1) * levelsInATier + level},
                                      {"name", tiers[pos - 1]},
                                      {"exp", experience}});
            experience = experience == 0 ? 1000 : experience * 2;
        }
    }
    return levels;
}

/// The feedback received, the newest last.
struct Feedback {
    std::vector<Fields> received;
};

constexpr qsizetype kLargestScreenshot = 5 * 1024 * 1024;
/// The kinds of feedback that the form offers.
constexpr int kFirstFeedbackType = 7;
constexpr int kLastFeedbackType = 11;

Response saveFeedback(Feedback& feedback, const Request& request) {
    request.required("content");
    if (request.has("type")) {
        const int type = request.value("type").toInt();
        if (type < kFirstFeedbackType || type > kLastFeedbackType)
            throw Refusal{"反馈类型不存在"};
    }
    feedback.received.push_back(request.form);
    return ok();
}

/// A screenshot of feedback is a JPEG of reasonable size, kept among the uploads.
Response uploadScreenshot(World& world, const Request& request) {
    if (request.value("identity") != "suggest")
        throw Refusal{"参数错误"};
    const Upload upload = request.files.value("file");
    if (upload.bytes.size() > kLargestScreenshot)
        throw Refusal{"图片不能超过5M"};
    if (upload.contentType != "image/jpeg" || QImage::fromData(upload.bytes, "JPEG").isNull())
        throw Refusal{"图片格式不正确"};
    const QString path = QString("uploads/suggest/%1.jpg").arg(world.uploads.size() + 1);
    world.uploads[path] = upload.bytes;
    return ok(QJsonObject{{"file", world.baseUrl + '/' + path}});
}

}  // namespace

const std::vector<DemoActivity>& demoActivities() {
    static const std::vector<DemoActivity> list{
        {38, "电脑端专享：开黑周末", "2", 20},
        {37, "音乐节 为你的歌手打榜", "1,2", 35},
        {kNewcomersActivity, "新人七日礼 每天登录领金币", "1", 15},
        {kRoomActivity, "主播挑战赛 为主播冲榜", "1,2", 7},
    };
    return list;
}

std::vector<Fields> feedbackReceived(Sandbox& sandbox) {
    return sandbox.part<Feedback>().received;
}

void addMineRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.get("user/task.get", [&world](const Request& request) {
        return ok(tasksOf(world.user(request), request.required("type").toInt()));
    });
    server.post("user/task.complete", std::bind_front(claim, std::ref(world)));
    server.get("actives/task/info.promote", [&world](const Request&) { return ok(activities(world)); });
    server.get("user/site.level", [](const Request&) { return ok(siteLevels()); });
    server.post("public/suggest.save", std::bind_front(saveFeedback, std::ref(sandbox.part<Feedback>())));
    server.post("user/widget.upload", std::bind_front(uploadScreenshot, std::ref(world)));
    server.get("uploads/suggest/{}.jpg", [&world](const Request& request) {
        const auto upload = world.uploads.constFind(request.path);
        if (upload == world.uploads.cend())
            return Response{.status = 404};
        return Response{.body = *upload, .contentType = "image/jpeg"};
    });
    // A share counts towards the sharing task; a guest's is taken and counts for nobody.
    server.post("actives/chance/send.share", [&world](const Request& request) {
        if (Account* account = world.visitor(request))
            ++account->shares;
        return ok();
    });
}

}  // namespace sandbox
