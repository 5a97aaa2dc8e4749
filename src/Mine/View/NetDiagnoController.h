#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Mine/Model/NetDiagnosisService.h"
#include "Mine/View/MineStyles.h"
#include "Ui/Button.h"
#include "Ui/ScrollView.h"

namespace rovane {

/// "网络诊断": diagnoses the way to the API's host as soon as it opens, and copies the log.
class NetDiagnoController : public RVBase2Controller {
public:
    NetDiagnoController();

    bool isRunning() const { return isRunning_; }

protected:
    void layoutChildren() override;

private:
    static NetDiagnosisService::Setup setup();
    void startNetDiagnosis();
    void copyToPasteBoard();
    void showLog();
    void runEnded();

    ScrollView* logView_ = add<ScrollView>();
    Label* logText_ = logView_->content()->add<Label>("", MineStyles::diagnosisLog);
    Button* startBtn_ = add<Button>("开始诊断", MineStyles::actionButton);
    Button* copyBtn_ = add<Button>("复制结果", MineStyles::actionButton);
    NetDiagnosisService diagnosisService_{setup()};
    std::optional<QString> logInfo_;
    bool isRunning_ = false;
    Timer lock_;
};

}  // namespace rovane
