#include "Activity/Model/RVUserGuardTool.h"

#include <array>
#include <cmath>

namespace rovane::RVUserGuardTool {
namespace {

struct Level {
    const char* name;
    const char* picture;
    qint64 monthGoldPay;
    qint64 spendRMB;
    qint64 experience;
    /// Golden beans that the anchor gets when such a fan signs in.
    const char* signInBonus;
};

constexpr std::array<Level, kHighestLevel> kLevels{{
    {"平民", "ic_pingmingshouhu", 6000, 60, 600, "0"},
    {"剑士", "ic_jianshishouhu", 69000, 690, 6900, "0"},
    {"骑士", "ic_qishishouhu", 150000, 1500, 15000, "80"},
    {"伯爵", "ic_bojueshouhu", 330000, 3300, 33000, "300"},
    {"侯爵", "ic_houjueshouhu", 660000, 6600, 66000, "600"},
    {"公爵", "ic_gongjueshouhu", 990000, 9900, 99000, "1800"},
    {"国王", "ic_guowangshouhu", 6660000, 66600, 666000, "16000"},
}};

constexpr qint64 kSmallestCharge = 10;
constexpr qint64 kSecondsInDay = 86400;
/// From this level on, a guard brings the mascot emoticons, the entrance and the VIP rights.
constexpr int kFirstRichLevel = 2;
/// From this level on, a guard also brings the anchor a sign-in bonus.
constexpr int kFirstSignInLevel = 3;

const Level* levelOf(int level) {
    return level >= kLowestLevel && level <= kHighestLevel ? &kLevels[size_t(level - 1)] : nullptr;
}

/// The row that prices a level: the lowest level's for anything outside the table.
const Level& priceRowOf(int level) {
    const Level* row = levelOf(level);
    return row ? *row : kLevels.front();
}

}  // namespace

QString guardName(int level) {
    const Level* row = levelOf(level);
    return row ? row->name : "未知";
}

QString guardPicName(int level) {
    return priceRowOf(level).picture;
}

int guardTypeWithTitle(const QString& title) {
    for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
        if (title == kLevels[size_t(level - 1)].name)
            return level;
    }
    return kLowestLevel;
}

GuardPrerogativeModel getMedal(int level) {
    return {"ic_xunzhangtequan", "独特勋章", QString("开通立刻获得[%1]专属勋章").arg(guardName(level))};
}

GuardPrerogativeModel getSignin(int level) {
    const Level* row = levelOf(level);
    const QString bonus = row && level >= kFirstSignInLevel ? row->signInBonus : "0";
    return {"ic_qiandaotequan", "签到特权", QString("粉丝签到后在线主播额外获得[%1]金豆奖励").arg(bonus)};
}

GuardPrerogativeModel getIntoModel() {
    return {"ic_jinchangtequan", "进场特权", "醒目的进场提示"};
}

GuardPrerogativeModel getGuestModel() {
    return {"ic_guibingtequan", "贵宾特权", "防禁言，管理功能共享"};
}

GuardPrerogativeModel getGuestDeskModel() {
    return {"ic_guibingzuoxi", "贵宾坐席", "尊列贵宾坐席，档次越高越靠前"};
}

GuardPrerogativeModel getMascotIconModel() {
    return {"ic_fanniangbiaoqing", "凡娘表情", "萌萌哒凡娘表情放肆用"};
}

std::vector<GuardPrerogativeModel> getShowItemList(int level) {
    std::vector<GuardPrerogativeModel> rows{getMedal(level), getGuestDeskModel()};
    if (level < kFirstRichLevel)
        return rows;
    rows.insert(rows.end(), {getMascotIconModel(), getIntoModel(), getGuestModel()});
    if (level >= kFirstSignInLevel)
        rows.push_back(getSignin(level));
    return rows;
}

GuardPayInfoModel guardPayInfo(int level) {
    const Level& row = priceRowOf(level);
    return {.monthGoldPay = row.monthGoldPay, .spendRMB = row.spendRMB, .experience = row.experience};
}

GuardPayInfoModel getCanPayGold(const RVUserGuardModel& guard, int currentLevel) {
    const qint64 oldMonth = priceRowOf(guard.level).monthGoldPay;
    const qint64 newMonth = priceRowOf(currentLevel).monthGoldPay;
    const auto days = qint64(std::ceil(double(std::max<qint64>(guard.remaintime, 0)) / kSecondsInDay));
    const qint64 credit = oldMonth * days / kDaysInMonth;
    const auto months = qint64(std::ceil(double(credit) / double(newMonth)));
    return {
        .sholdPay = months * newMonth,
        .lastPay = std::max(months * newMonth - oldMonth / kDaysInMonth * days, kSmallestCharge),
        .payDay = QString("%1天").arg(months * kDaysInMonth),
        .payDesName = QString("%1守护").arg(guardName(currentLevel)),
        .level = currentLevel,
        .buyMonth = int(months),
    };
}

}  // namespace rovane::RVUserGuardTool
