#pragma once

#include "Platform/Owner.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace rovane {

/// Who hears which of the chat's commands. A feature subscribes to the commands that it handles, each
/// handler in the name of an owner, and decodes its own record from the command. A handler goes with its
/// owner; the handlers of a command are called in the order in which they subscribed.
class ChatCommands {
public:
    using Handler = std::function<void(const QJsonObject& command)>;

    /// The commands whose "cmdid" is `cmdid`.
    void on(const QString& cmdid, Owner owner, Handler handler);
    /// A family of commands whose names begin alike, such as the activities' "JS_".
    void onFamily(const QString& prefix, Owner owner, Handler handler);
    /// Every command, before the handlers of its name.
    void onEvery(Owner owner, Handler handler);

    /// Calls the handlers of the command whose owners are alive. A handler may subscribe others or end
    /// owners as it runs: those that subscribe hear the next command, those whose owner ends hear no more.
    void dispatch(const QString& cmdid, const QJsonObject& command);

private:
    enum class Match { Every, Name, Family };

    struct Subscription {
        Match match;
        QString name;
        Owner owner;
        /// Shared, so that a dispatch copies no handler.
        std::shared_ptr<const Handler> handler;

        bool matches(const QString& cmdid) const;
    };

    void add(Match match, const QString& name, Owner owner, Handler handler);

    std::vector<Subscription> subscriptions_;
};

}  // namespace rovane
