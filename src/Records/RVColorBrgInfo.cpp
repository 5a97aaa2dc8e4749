#include "Records/RVColorBrgInfo.h"

namespace rovane {
namespace {

constexpr std::array kLinesForLevel{20, 50, 100};
/// Room managers and those above them.
constexpr int kManagerPermission = 10;
/// Platinum.
constexpr int kPurpleTier = 4;

}  // namespace

void RVColorBrgInfo::checkMsgCnt() {
    brgLevel = static_cast<int>(
        std::ranges::count_if(kLinesForLevel, [this](int lines) { return totalCnt >= lines; }));
}

void RVColorBrgInfo::checkLoginMsgCntLoginInfo(const Json& loginAnswer, int siteTier) {
    checkMsgCnt();
    canRed = loginAnswer["data"].at(0)["permission"].safeInteger() >= kManagerPermission;
    canPurple = siteTier >= kPurpleTier;
}

QString RVColorBrgInfo::checkCanUseBrg(BarrageColor color) const {
    switch (color) {
    case BarrageColor::Blue:
    case BarrageColor::Orange:
    case BarrageColor::Green: {
        const int level = static_cast<int>(color);
        return brgLevel >= level ? QString() : QString("需要发送%1条弹幕").arg(kLinesForLevel[level - 1]);
    }
    case BarrageColor::Pink:
        return canPink ? "" : "进入周榜/总榜才能使用";
    case BarrageColor::Purple:
        return canPurple ? "" : "白金以上才能使用";
    case BarrageColor::Red:
        return canRed ? "" : "只有房管/超管才能使用";
    default:
        return {};
    }
}

}  // namespace rovane
