#pragma once

#include "Anchor/Model/MPRegisterModel.h"
#include "Anchor/Model/RVGameItem.h"
#include "Anchor/View/LivenessDetectionViewController.h"
#include "Common/View/RVBaseViewController.h"

namespace rovane {

class Button;
class MPCategoryCell;
class MPRegistTextCell;
class RegisterForm;

/// The first page of the anchor application: name, sex, abroad or not, game, QQ and ID number. It checks
/// them, runs the liveness check and hands a copy of the record to the ID-card page.
class MPRegisterController : public RVBaseViewController, public LivenessResultDelegate {
public:
    MPRegisterController();

    const MPRegisterModel& registerModel() const { return registerModel_; }
    const std::vector<RVGameItem>& gameList() const { return gameList_; }

    void onLivenessSuccess(const LivenessFrame& frame) override;
    void onLivenessFail(int failureType, const LivenessFrame& frame) override;
    void onLivenessCancel() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    MPRegistTextCell* addTextRow(const QString& title, const QString& placeholder,
                                 QString MPRegisterModel::*field);
    void loadGameList();
    void openGamePicker();
    void nextClick();
    void startLiveness();
    void openIDCardPage();
    void endEditing();

    MPRegisterModel registerModel_;
    std::vector<RVGameItem> gameList_;
    RegisterForm* form_;
    std::vector<MPRegistTextCell*> textRows_;
    MPCategoryCell* categoryCell_ = nullptr;
    Button* nextBtn_ = nullptr;
    QPointer<LivenessDetectionViewController> liveness_;
    Lifetime gameLoad_{this};
};

}  // namespace rovane
