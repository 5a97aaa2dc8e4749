#include "Mine/View/SettingController.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSettings.h"
#include "Chat/Model/ChatRoutes.h"
#include "Common/Model/Formats.h"
#include "Common/Model/ImageLoader.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/SettingRow.h"
#include "Mine/Model/MineTableViewModel.h"
#include "Mine/View/MineStyles.h"
#include "Mine/View/NetDiagnoController.h"
#include "Mine/View/RVAboutUSController.h"
#include "Platform/Device.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Subscribe/Model/SubscribeRoutes.h"
#include "Ui/ActionSheet.h"
#include "Ui/Alert.h"

#include <QCoreApplication>

namespace rovane {
namespace {

namespace looks = MineStyles::Settings;

}  // namespace

SettingController::SettingController() {
    addBackTypeNavBar("设置");
    setSections();
    updateCacheSize();
}

void SettingController::chooseDecoding() {
    const auto choose = [this](bool hard) {
        PlayerSettings::setHardDecode(hard);
        setSections();
    };
    ActionSheet::show(
        {}, {{"软解(推荐设置)", [choose] { choose(false); }}, {"硬解", [choose] { choose(true); }}});
}

void SettingController::updateCacheSize() {
    cacheSize_ = ImageLoader::shared().diskSize();
    setSections();
}

void SettingController::clearCache() {
    CommonFunc::showLoadingMessage("正在清理缓存..", this);
    clearCaches();
    updateCacheSize();
    CommonFunc::clearAllMessages(this);
}

void SettingController::switchEnvironment(bool beta) {
    RVAPIConfig::toProduction(!beta);
    Alert::show("提示", QString("切换到%1环境(需重启应用才能生效)").arg(beta ? "beta" : "线上"),
                {{"确定", [] { QCoreApplication::exit(0); }, Colors::text}});
}

void SettingController::setSections() {
    RVSettings& settings = RVSettings::shared();
    const auto push = [this](auto makePage) { return [this, makePage] { this->push(makePage()); }; };
    const auto open = [](Route<> destination) {
        return [destination] { Router::shared().open(destination); };
    };
    std::vector<ListSection> sections{
        SettingRow::section(
            {
                {.title = "弹幕设置", .tapped = open(pages::barrageSettings)},
                {.title = "解码方式",
                 .detail = PlayerSettings::current().hardDecode ? "硬解" : "软解",
                 .tapped = [this] { chooseDecoding(); },
                 .leadsOn = false},
                {.title = "清除系统缓存",
                 .detail = cacheSize_ ? getByteSizeFormat(*cacheSize_) : "0 kb",
                 .tapped = [this] { clearCache(); },
                 .leadsOn = false},
                {.title = "小窗播放",
                 .toggled = [&settings](bool on) { settings.setSuspendClosed(!on); },
                 .isOn = !settings.suspendClosed()},
                {.title = "后台播放",
                 .toggled =
                     [&settings](bool on) {
                         // Nothing plays on in the background, so the lock screen should not say it does.
                         if (!on)
                             Device::shared().setNowPlaying(std::nullopt);
                         settings.setAppBackPlay(on);
                     },
                 .isOn = settings.isAppBackPlay()},
                {.title = "非WIFI环境下播放提醒",
                 .toggled = [](bool on) { PlayerSettings::setWarnNoWifi(on); },
                 .isOn = PlayerSettings::current().warnNoWifi},
                {.title = "美拍全屏模式",
                 .toggled = [&settings](bool on) { settings.setIsDrmpDefault(on); },
                 .isOn = settings.isDrmpDefault()},
            },
            looks::rowHeight),
    };
    std::vector<Setting> more{
        {.title = "网络诊断", .tapped = push([] { return std::make_unique<NetDiagnoController>(); })},
        {.title = "关于我们", .tapped = push([] { return std::make_unique<RVAboutUSController>(); })},
    };
    if (!RVGlobalObject::shared().isReviewed())
        more.push_back({.title = "黑名单", .tapped = open(pages::roomBlacklist)});
    sections.push_back(SettingRow::section(std::move(more), looks::rowHeight));
    if (RVAPIConfig::shared().isAdhoc()) {
        sections.push_back(SettingRow::section({{.title = "Beta开关(需内网环境)",
                                                 .toggled = [this](bool on) { switchEnvironment(on); },
                                                 .isOn = RVAPIConfig::shared().isBeta()}},
                                               looks::rowHeight));
    }
    settingTableView_->setSections(std::move(sections));
}

}  // namespace rovane
