#pragma once

#include "Common/Model/Router.h"
#include "Platform/Basics.h"

namespace rovane {

/// Hears the new nickname once it is saved.
using Renamed = std::function<void(const QString&)>;

namespace pages {
inline constexpr Route<> signIn{"signIn"};
/// The card that asks a guest to sign in; it takes what it says why.
inline constexpr Route<QString> loginGate{"loginGate"};
/// Asks a guest to sign in first.
inline constexpr Route<> bindPhone{"bindPhone"};
/// Binds a phone before an anchor application; what it is given opens the application form over it.
inline constexpr Route<Action> anchorBindPhone{"anchorBindPhone"};
/// Proves that the phone bound to the signed-in account is the user's, which makes the account trusted.
inline constexpr Route<> verifyPhone{"verifyPhone"};
inline constexpr Route<> agreement{"agreement"};
inline constexpr Route<Renamed> nickname{"nickname"};
}  // namespace pages

}  // namespace rovane
