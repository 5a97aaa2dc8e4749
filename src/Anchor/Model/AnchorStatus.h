#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

#include <QString>

#include <optional>

namespace rovane {

struct RVUser;

/// Where the go-live entry leads for an application status.
enum class GoLiveStep { SetUp, Apply, Nothing };

GoLiveStep goLiveStepOf(int applyStatus);

/// What the application pop-up says for a status that leads to it.
struct ApplyTexts {
    QString title;
    QString button;
};
std::optional<ApplyTexts> applyTextsOf(int applyStatus);

/// The pop-up's button leads to the phone binding, the set-up page or the application form.
enum class ApplyStep { BindPhone, SetUp, ApplicationForm };
ApplyStep applyStepOf(const RVUser& user);

/// The answer of the platform to an account that never applied.
inline constexpr int kNotApplied = -1005;

/// Asks the platform for the application status of an anchor on trial and keeps it in the user: the
/// status a reply gives is stored, "not applied" is kept until the next store. `answered` has the status,
/// and is not called when no status came.
void refreshApplyStatus(Owner owner, std::function<void(int status)> answered);

/// The one writer of the signed-in user's anchor fields: the room, the standing and the application.
class AnchorRecord {
public:
    /// The status that the platform gives, stored.
    static void setApplyStatus(int status);
    /// The platform knows of no application: kept for this run, until the next status is stored.
    static void markNotApplied();
    /// The fields of `copyAnchorFields` that the platform's record of the user holds.
    static void copyFields(const Json& record);
};

/// At start-up, after the stored sign-in was refreshed.
class MeController {
public:
    static void updateAnchorReviewStatus();
};

}  // namespace rovane
