#include "User/Model/RVUserLevelTool.h"

#include "App/State/RVAPIConfig.h"
#include "Common/Model/CommonFunc.h"

#include <QUrl>

namespace rovane {
namespace {

struct Tier {
    const char* name;
    QRgb color;
};

constexpr std::array<Tier, RVUserLevelTool::kHighestTier> kTiers{{
    {"青铜", 0xB9835A},
    {"白银", 0x93A3B8},
    {"黄金", 0xF2B01E},
    {"白金", 0x27BFB3},
    {"钻石", 0x3D8BFD},
    {"大师", 0x9254DE},
    {"王者", 0xFF7A30},
    {"神", 0xF5455C},
    {"创世神", 0xD42A9C},
}};

constexpr std::array<const char*, RVUserLevelTool::kHighestGuard> kGuardIcons{
    "ic_pingming", "ic_jianshi", "ic_qishi", "ic_bojue", "ic_houjue", "ic_gongjue", "ic_guowang"};

constexpr int kHighestDrawnLevel = 999;

bool isTier(int pos) {
    return pos >= 1 && pos <= RVUserLevelTool::kHighestTier;
}

QString drawnLevel(qint64 level) {
    return QString::number(std::clamp<qint64>(level, 0, kHighestDrawnLevel));
}

}  // namespace

QString RVUserLevelTool::tierName(int pos) {
    return isTier(pos) ? kTiers[pos - 1].name : "";
}

QColor RVUserLevelTool::tierColor(int pos) {
    return kTiers[std::clamp(pos, 1, kHighestTier) - 1].color;
}

QString RVUserLevelTool::getSLevelImgWithPos(int pos, int level, bool isChat) {
    return isTier(pos)
               ? QString("ic_level_%1_%2_%3").arg(isChat ? "chat" : "me").arg(pos).arg(drawnLevel(level))
               : QString();
}

QString RVUserLevelTool::getLittelGuardIcon(int guardLevel) {
    return guardLevel >= 1 && guardLevel <= kHighestGuard ? kGuardIcons[guardLevel - 1] : "";
}

QString RVUserLevelTool::anchorLevelIcon(int level) {
    return "ic_anchor_level_" + drawnLevel(level);
}

QString RVUserLevelTool::userLevelIcon(qint64 level) {
    return "ic_user_level_" + drawnLevel(level);
}

const std::vector<FireworkOffer>& RVUserLevelTool::getFireworkArray() {
    static const std::vector<FireworkOffer> offers{
        {2, "白银烟花", 2000, "2000金币", "firework_2"},
        {3, "黄金烟花", 5000, "5000金币", "firework_3"},
        {4, "白金烟花", 10000, "10000金币", "firework_4"},
        {5, "钻石烟花", 20000, "20000金币", "firework_5"},
        {6, "大师烟花", 30000, "30000金币", "firework_6"},
        {7, "王者烟花", 40000, "40000金币", "firework_7"},
        {8, "神/创世神烟花", 0, "7日等级特权(免费)", "firework_9"},
    };
    return offers;
}

QString MPUserTool::getUserAvatar(const QString& uid, const QString& imageName) {
    return getUserAvatar(RVAPIConfig::shared().setting("avatarBaseUrl").safeString(), uid, imageName);
}

QString MPUserTool::getUserAvatar(const QString& folder, const QString& uid, const QString& imageName) {
    const QString digest = CommonFunc::MD5Hash(uid);
    return QString("%1/%2/%3/%4_%5.jpg-medium")
        .arg(folder, digest.first(2), digest.sliced(2, 3), QUrl::toPercentEncoding(uid),
             QUrl::toPercentEncoding(imageName));
}

}  // namespace rovane
