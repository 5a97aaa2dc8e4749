#include "Pay/View/PayPages.h"

#include "Common/View/PageOpening.h"
#include "Pay/Model/PayRoutes.h"
#include "Pay/View/RVRechargeController.h"
#include "Pay/View/RVRechargeOKController.h"
#include "Pay/View/RVRechargeRecordController.h"

namespace rovane {

void addPayPages(Router& router) {
    router.add(pages::recharge, pushing<RVRechargeController>());
    router.add(pages::accountRecords, pushing<RVRechargeRecordController>());
    router.add(pages::rechargeResult,
               [](const RVRechargeItem& item) { pushPage(std::make_unique<RVRechargeOKController>(item)); });
}

}  // namespace rovane
