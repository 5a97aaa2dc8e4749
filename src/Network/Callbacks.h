#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

/// The three ends of an API request. Any may be left out; none is called once the owner is gone.
struct Callbacks {
    Owner owner;
    /// The whole reply, when its "code" is 0.
    std::function<void(const Json& reply)> success;
    /// The whole reply, for any other "code".
    std::function<void(const Json& reply)> error;
    /// No usable reply came.
    Action failure;

    bool isEmpty() const { return !success && !error && !failure; }

    void succeed(const Json& reply) const { call(success, reply); }
    void refuse(const Json& reply) const { call(error, reply); }
    void fail() const { call(failure); }

    /// The same callbacks, after `step` has seen a successful reply. `step` runs even if the owner is gone.
    Callbacks precededBy(const Owner& stepOwner, std::function<void(const Json&)> step) const {
        return {
            .owner = stepOwner,
            .success =
                [self = *this, step = std::move(step)](const Json& reply) {
                    step(reply);
                    self.succeed(reply);
                },
            .error = [self = *this](const Json& reply) { self.refuse(reply); },
            .failure = [self = *this] { self.fail(); },
        };
    }

private:
    template <class Callback, class... Arguments>
    void call(const Callback& callback, const Arguments&... arguments) const {
        if (callback && owner.isAlive())
            callback(arguments...);
    }
};

/// The ends of a request whose reply is not the API's JSON.
struct RawCallbacks {
    Owner owner;
    std::function<void(const QByteArray& body)> success;
    Action failure;
};

}  // namespace rovane
