#pragma once

#include "Platform/Scope.h"

#include <QString>

#include <functional>

namespace rovane {

struct PushAccount {
    QString appId;
    QString appKey;
    QString appSecret;
};

/// The client of the push service. The notifications themselves come through `Device::pushDelivered`.
class PushKit : public Service<PushKit> {
public:
    virtual ~PushKit() = default;

    /// `registered` is called whenever the service reports this installation's id.
    virtual void start(const PushAccount& account,
                       std::function<void(const QString& clientId)> registered) = 0;
};

}  // namespace rovane
