#include "Partner/Model/RVPresentWebTool.h"

#include "Network/ApiRequest.h"
#include "Network/Barrage/BarrageTool.h"

#include <algorithm>

namespace rovane {
namespace {

constexpr auto kMobileGameId = "105";

/// The keys of an object, ascending by the integers that they spell.
QStringList keysByNumber(const QJsonObject& object) {
    QStringList keys = object.keys();
    std::ranges::stable_sort(keys, {}, [](const QString& key) { return key.toLongLong(); });
    return keys;
}

template <class Registered, class... Arguments>
void callRegistered(const std::optional<Registered>& registered, const Arguments&... arguments) {
    if (!registered || !registered->handler || !registered->owner.isAlive())
        return;
    // The handler may register another in its place.
    const auto handler = registered->handler;
    handler(arguments...);
}

}  // namespace

RVPresentInfo RVPresentInfo::fromJson(const Json& json) {
    return {.name = json["name"].safeString(),
            .status = json["status"].safeString(),
            .needTime = json["needTime"].safeString()};
}

RVSgsUserInfo RVSgsUserInfo::fromJson(const Json& json) {
    return {.account = json["account"].safeString(),
            .server_id = json["server_id"].safeString(),
            .server_name = json["server_name"].safeString(),
            .watchTime = json["watchTime"].safeInteger()};
}

RVSgsLocalTimeInfo::RVSgsLocalTimeInfo(RVPresentList giftList, qint64 watchedTime)
    : giftList_(std::move(giftList)) {
    for (qint64 index = 0; index < qint64(giftList_.size()); ++index) {
        const RVPresentInfo& pack = giftList_[size_t(index)];
        if (pack.status == RVPresentInfo::kDue)
            ++beganChance_;
        if (pack.status == RVPresentInfo::kNotYet) {
            beganTime_ = pack.needTime.toLongLong() - watchedTime;
            beganIndex_ = index;
            break;
        }
    }
    setCurrentIndex(beganIndex_);
    leftChance = beganChance_;
}

void RVSgsLocalTimeInfo::setCurrentIndex(qint64 index) {
    currentIndex_ = index;
    if (index == beganIndex_) {
        leftTime = beganTime_;
        return;
    }
    if (index < 0 || index >= qint64(giftList_.size()))
        return;
    const qint64 needed = giftList_[size_t(index)].needTime.toLongLong();
    leftTime = index == 0 ? needed : needed - giftList_[size_t(index - 1)].needTime.toLongLong();
}

RVSgsLocalTimeInfo::Tick RVSgsLocalTimeInfo::tick() {
    if (leftTime > 0) {
        --leftTime;
        return Tick::Counting;
    }
    ++leftChance;
    if (currentIndex_ >= qint64(giftList_.size()) - 1)
        return Tick::Ended;
    setCurrentIndex(currentIndex_ + 1);
    return Tick::Earned;
}

void RVPresentWebTool::getSanguoshaAccountInfo(Owner owner, ServersLoaded loaded) {
    ApiRequest request = ApiRequest::get("actives/sgsonlinetm/sgs.serverlist");
    if (gameType_ != PcGame)
        request.with("gameId", kMobileGameId);
    const auto answer = [owner, loaded](const std::optional<QStringList>& names,
                                        const std::optional<QStringList>& marks, const QString& message) {
        if (loaded && owner.isAlive())
            loaded(names, marks, message);
    };
    request.send({
        .owner = &requests_,
        .success =
            [this, answer](const Json& reply) {
                storeServers(reply);
                answer(serverArr_, serverMarkArr_, {});
            },
        .error = [answer](const Json& reply) { answer({}, {}, reply["message"].safeString()); },
        .failure = [answer] { answer({}, {}, "请检查网络"); },
    });
}

void RVPresentWebTool::storeServers(const Json& reply) {
    const QJsonObject servers = reply["data"]["servers"].safeDict();
    const QStringList marks = keysByNumber(servers);
    QStringList names;
    for (const QString& mark : marks)
        names += Json(servers[mark]).safeString();
    serverArr_ = names;
    serverMarkArr_ = marks;
    if (reply.safeDict().contains("account"))
        sgsAccount_ = RVSgsUserInfo::fromJson(reply["account"]);
}

void RVPresentWebTool::storeAccount(const QString& account, const QString& serverName,
                                    const QString& serverId) {
    if (!sgsAccount_)
        return;
    sgsAccount_->account = account;
    sgsAccount_->server_name = serverName;
    sgsAccount_->server_id = serverId;
}

void RVPresentWebTool::takePartnerSlot() {
    if (partnerSlot_)
        return;
    partnerSlot_ = std::make_unique<Lifetime>(this);
    BarrageTool& chat = BarrageTool::shared();
    chat.on("sgsonlinetm", partnerSlot_.get(),
            [this](const QJsonObject& reply) { didRecievedSanguoshaGiftState(reply); });
    chat.on("sgsontime", partnerSlot_.get(),
            [this](const QJsonObject& reply) { didRecievedSanguoshaGiftInfo(reply); });
    chat.on("sgsget", partnerSlot_.get(),
            [this](const QJsonObject& reply) { didRecievedSgsGetPresentResult(reply); });
}

void RVPresentWebTool::send(const QJsonObject& command) {
    BarrageTool::shared().sendJson(command);
}

void RVPresentWebTool::requestUserPresentInfo(Owner owner, PacksHeard heard) {
    getListBlk_ = {owner, std::move(heard)};
    takePartnerSlot();
    send({{"cmdid", "sgsonlinetm"}});
}

void RVPresentWebTool::checkWatchTime(const QString& level, Owner owner, TimeChecked checked) {
    checkTimeBlk_ = {owner, std::move(checked)};
    takePartnerSlot();
    // Without a level the command carries one empty member, as the server has always been sent.
    QJsonObject command{{"cmdid", "sgsontime"}};
    if (level.isEmpty())
        command.insert("", "");
    else
        command.insert("level", level);
    send(command);
}

void RVPresentWebTool::recievePresent(const QString& level, const QString& account, const QString& serverId,
                                      const QString& serverName, Owner owner, Claimed claimed) {
    recieveBlk_ = {owner, std::move(claimed)};
    takePartnerSlot();
    if (!sgsAccount_)
        return;
    send({{"cmdid", "sgsget"},
          {"level", level.isEmpty() ? kDefaultLevel : level},
          {"sgsinfo", QJsonObject{{"account", account},
                                  {"server_id", serverId.isEmpty() ? "1" : serverId},
                                  {"server_name", serverName}}}});
}

void RVPresentWebTool::recievePresent(const QString& level, Owner owner, Claimed claimed) {
    const RVSgsUserInfo stored = sgsAccount_.value_or(RVSgsUserInfo{});
    recievePresent(level, stored.account, stored.server_id, stored.server_name, std::move(owner),
                   std::move(claimed));
}

void RVPresentWebTool::clearData() {
    serverArr_.reset();
    serverMarkArr_.reset();
    sgsAccount_.reset();
    getListBlk_.reset();
    checkTimeBlk_.reset();
    recieveBlk_.reset();
    partnerSlot_.reset();
    requests_.reset();
}

void RVPresentWebTool::didRecievedSanguoshaGiftState(const Json& reply) {
    sgsAccount_ = RVSgsUserInfo::fromJson(reply["sgsinfo"]);
    sgsAccount_->watchTime = reply["onlinetm"].safeInteger();
    const QJsonObject own = reply["own"].safeDict();
    RVPresentList packs;
    for (const QString& needTime : keysByNumber(own)) {
        RVPresentInfo pack = RVPresentInfo::fromJson(own[needTime]);
        pack.needTime = needTime;
        packs.push_back(std::move(pack));
    }
    callRegistered(getListBlk_, packs, sgsAccount_->watchTime);
}

void RVPresentWebTool::didRecievedSanguoshaGiftInfo(const Json& reply) {
    const qint64 level = reply["level"].safeInteger();
    callRegistered(checkTimeBlk_, level != 0 && reply["onlinetm"].safeInteger() >= level);
}

void RVPresentWebTool::didRecievedSgsGetPresentResult(const Json& reply) {
    callRegistered(recieveBlk_, reply["code"].safeInteger() == 0, reply["message"].safeString());
}

}  // namespace rovane
