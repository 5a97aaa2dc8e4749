#pragma once

#include "Common/Model/Router.h"
#include "Pay/Model/RVRechargeItem.h"

namespace rovane::pages {

inline constexpr Route<> recharge{"recharge"};
/// The pack that was bought.
inline constexpr Route<RVRechargeItem> rechargeResult{"rechargeResult"};
inline constexpr Route<> accountRecords{"accountRecords"};

}  // namespace rovane::pages
