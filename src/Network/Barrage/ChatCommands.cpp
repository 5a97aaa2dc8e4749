#include "Network/Barrage/ChatCommands.h"

namespace rovane {

void ChatCommands::on(const QString& cmdid, Owner owner, Handler handler) {
    add(Match::Name, cmdid, std::move(owner), std::move(handler));
}

void ChatCommands::onFamily(const QString& prefix, Owner owner, Handler handler) {
    add(Match::Family, prefix, std::move(owner), std::move(handler));
}

void ChatCommands::onEvery(Owner owner, Handler handler) {
    add(Match::Every, {}, std::move(owner), std::move(handler));
}

void ChatCommands::add(Match match, const QString& name, Owner owner, Handler handler) {
    std::erase_if(subscriptions_, [](const Subscription& each) { return !each.owner.isAlive(); });
    subscriptions_.push_back({.match = match,
                              .name = name,
                              .owner = std::move(owner),
                              .handler = std::make_shared<const Handler>(std::move(handler))});
}

bool ChatCommands::Subscription::matches(const QString& cmdid) const {
    switch (match) {
    case Match::Every:
        return true;
    case Match::Name:
        return cmdid == name;
    case Match::Family:
        return cmdid.startsWith(name);
    }
    return false;
}

void ChatCommands::dispatch(const QString& cmdid, const QJsonObject& command) {
    std::vector<Subscription> hearing;
    for (const Subscription& each : subscriptions_) {
        if (each.match == Match::Every)
            hearing.push_back(each);
    }
    for (const Subscription& each : subscriptions_) {
        if (each.match != Match::Every && each.matches(cmdid))
            hearing.push_back(each);
    }
    for (const Subscription& each : hearing) {
        if (each.owner.isAlive())
            (*each.handler)(command);
    }
}

}  // namespace rovane
