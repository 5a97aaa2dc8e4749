#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

#include <functional>

namespace rovane {

class BarrageTool;

/// The platform's answer to a check of the viewer's spending.
struct SpendingCheckResult {
    /// Spending that the check let through goes on.
    static constexpr int kPassed = 2;

    int status = 0;
    /// Whose spending, in which room.
    QString uid;
    QString roomId;

    bool passed() const { return status == kPassed; }
    static SpendingCheckResult fromJson(const Json& json);
};

/// The chat's commands that hold the viewer's spending back until a check, typed. A room sets the handlers
/// it has and subscribes them in the name of its listening; a handler left unset is not subscribed.
struct SpendingChecks {
    /// "checkipsafe": the viewer is to give a code that the platform texts.
    std::function<void()> smsCodeAsked;
    /// "Gold.UpCheck": the viewer is to text a code to the platform; the command as it came, which the
    /// check's card reads.
    std::function<void(const Json& notice)> sentCodeAsked;
    /// "notebcheck": the check's result.
    std::function<void(const SpendingCheckResult& result)> checked;

    void subscribe(BarrageTool& chat, const Owner& listening) const;
};

}  // namespace rovane
