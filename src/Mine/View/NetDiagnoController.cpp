#include "Mine/View/NetDiagnoController.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rovane {
namespace {

constexpr Duration kButtonLock = 3s;

}  // namespace

NetDiagnoController::NetDiagnoController() {
    addBackTypeNavBar("网络诊断");
    logText_->setMaxLines(0);
    logText_->setLineSpacing(4);
    for (Button* button : {startBtn_, copyBtn_})
        button->setStyle(Styles::primaryButton);
    startBtn_->onClick([this] { startNetDiagnosis(); });
    copyBtn_->onClick([this] { copyToPasteBoard(); });
    connect(&diagnosisService_, &NetDiagnosisService::stepped, this, [this](const QString& text) {
        logInfo_ = logInfo_.value_or(QString()) + text;
        showLog();
    });
    connect(&diagnosisService_, &NetDiagnosisService::finished, this, &NetDiagnoController::runEnded);
    // Right after the page has been made, as if the button had been tapped.
    Clock::after(0ms, this, [this] { startNetDiagnosis(); });
}

NetDiagnosisService::Setup NetDiagnoController::setup() {
    const QString nickname = RVSession::shared().user().nickname;
    return {
        .appCode = "rovane",
        .appName = "洛凡直播",
        .userId = CommonFunc::isEmptyString(nickname) ? QString("匿名") : nickname,
        .domain = RVAPIConfig::shared().productionApiUrl(),
    };
}

void NetDiagnoController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(logView_).fillWidth().below(navBarView()).bottom(70);
    const int textWidth = logView_->width() - 24;
    place(logText_).left(12).top(10).width(textWidth).height(logText_->heightForWidth(textWidth));
    logView_->setContentLength(logText_->height() + 20);
    place(startBtn_).left(20).right(width() / 2.0 + 10).height(40).bottom(20);
    place(copyBtn_).left(width() / 2.0 + 10).right(20).height(40).bottom(20);
}

void NetDiagnoController::startNetDiagnosis() {
    if (isRunning_) {
        CommonFunc::clearAllMessages(this);
        isRunning_ = false;
        startBtn_->setTitle("开始诊断");
        diagnosisService_.stopNetDiagnosis();
    } else {
        startBtn_->setTitle("停止诊断");
        logInfo_ = QString();
        showLog();
        isRunning_ = true;
        diagnosisService_.startNetDiagnosis();
    }
    startBtn_->setEnabled(false);
    lock_.startOnce(kButtonLock, [this] { startBtn_->setEnabled(true); });
}

void NetDiagnoController::copyToPasteBoard() {
    if (!logInfo_)
        return CommonFunc::showTip("请先点击开始诊断", this);
    QGuiApplication::clipboard()->setText(*logInfo_);
    CommonFunc::showTip("结果已复制", this);
}

void NetDiagnoController::showLog() {
    logText_->setText(logInfo_.value_or(QString()));
    setNeedsLayout();
}

void NetDiagnoController::runEnded() {
    CommonFunc::clearAllMessages(this);
    startBtn_->setTitle("开始诊断");
    isRunning_ = false;
}

}  // namespace rovane
