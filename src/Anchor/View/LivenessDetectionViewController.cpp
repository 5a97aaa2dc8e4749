#include "Anchor/View/LivenessDetectionViewController.h"

#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/PromptVoice.h"
#include "Platform/Device.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Pictures.h"
#include "Ui/Placement.h"

namespace rovane {

namespace looks = AnchorStyles::Liveness;

namespace {

constexpr int kMode = 2;
constexpr Duration kReportDelay = 1500ms;

QString hintText(int action) {
    static const std::map<int, QString> texts{
        {LivenessKit::kFaceInFrame, "请正对屏幕，把脸放进框里"},
        {LivenessKit::kBlink, "请眨眨眼"},
        {LivenessKit::kOpenMouth, "请张张嘴"},
        {LivenessKit::kShakeHead, "请左右摇头"},
        {LivenessKit::kNod, "请上下点头"},
    };
    const auto text = texts.find(action);
    return text == texts.end() ? QString() : text->second;
}

/// Every frame of an action's animation stays this long, whatever its length.
constexpr Duration kFrameStep = 700ms;

/// One frame of an action's animation: a face, moved as the head should move.
struct ActionFrame {
    const char* face;
    QPoint shift;
};

const std::map<int, std::vector<ActionFrame>>& actionAnimations() {
    static const std::map<int, std::vector<ActionFrame>> animations{
        {LivenessKit::kBlink, {{"liveness_face", {}}, {"liveness_face_blink", {}}}},
        {LivenessKit::kOpenMouth, {{"liveness_face_still", {}}, {"liveness_face_mouth", {}}}},
        {LivenessKit::kShakeHead,
         {{"liveness_face", {}},
          {"liveness_face", {-12, 0}},
          {"liveness_face", {}},
          {"liveness_face", {12, 0}}}},
        {LivenessKit::kNod,
         {{"liveness_face", {}},
          {"liveness_face", {0, -9}},
          {"liveness_face", {}},
          {"liveness_face", {0, 9}}}},
    };
    return animations;
}

SpriteView::Frames framesOf(const std::vector<ActionFrame>& frames, QSize side) {
    return [frames, side](int index) {
        const ActionFrame& frame = frames[size_t(index)];
        const QPixmap face = Pictures::named(frame.face, side);
        QPixmap canvas(face.size());
        canvas.setDevicePixelRatio(face.devicePixelRatio());
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.drawPixmap(frame.shift, face);
        return canvas;
    };
}

QString actionPrompt(int action) {
    return QString("action_%1").arg(action);
}

/// Where the face should be: an oval over a dark ground, as the front camera's picture lies beneath it.
class FaceFrame : public View {
public:
    FaceFrame() : View(AnchorStyles::night) { setAccessibleName("镜头"); }

protected:
    void paint(QPainter& painter) override {
        const QRectF oval(width() * 0.22, height() * 0.19, width() * 0.56, height() * 0.36);
        painter.setPen(QPen(AnchorStyles::faceGuide, 3, Qt::DashLine));
        painter.drawEllipse(oval);
    }
};

}  // namespace

/// The ring that fills over an action's ten seconds, with the seconds inside.
class CountdownRing : public View {
public:
    CountdownRing() = default;

    void setShare(double share) {
        share_ = std::clamp(share, 0.0, 1.0);
        update();
    }

protected:
    void paint(QPainter& painter) override {
        const double radius = std::min(width(), height()) * (0.5 - looks::ringShare / 4);
        const QRectF ring(width() / 2.0 - radius, height() / 2.0 - radius, 2 * radius, 2 * radius);
        painter.setPen(QPen(AnchorStyles::countdownTrack, 4));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Colors::textOnDark, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(ring, 90 * 16, int(-360 * 16 * share_));
    }

private:
    double share_ = 0;
};

LivenessDetectionViewController::LivenessDetectionViewController()
    : Page(AnchorStyles::night),
      mCameraPreview_(add<FaceFrame>()),
      mStepHintTextLabel_(add<Label>(QString(), AnchorStyles::liveHint, Qt::AlignCenter)),
      hintBackground_(add<View>()),
      stepHintAnimation_(hintBackground_->add<ImageView>()),
      countDownTimer_(hintBackground_->add<CountdownRing>()),
      countDownTimerLabel_(countDownTimer_->add<Label>(QString(), AnchorStyles::countdown, Qt::AlignCenter)),
      cancelButton_(add<Button>(Icon{"liveness_cancel", "取消"})),
      voice_(new PromptVoice(this)) {
    setStatusBarStyle(StatusBarStyle::Light);
    mStepHintTextLabel_->setMaxLines(0);
    mStepHintTextLabel_->setCornerRadius(looks::hintHeight / 2.0);
    mStepHintTextLabel_->setClipsToCorners(true);
    mStepHintTextLabel_->setBorder(Colors::textOnDark, 2);
    mStepHintTextLabel_->setPadding(16);
    countDownTimer_->hide();
    cancelButton_->onClick([this] { onCancelClicked(); });
    connect(&Device::shared(), &Device::enteredForeground, this, [this] { applicationDidBecomeActive(); });
}

LivenessDetectionViewController::~LivenessDetectionViewController() = default;

bool LivenessDetectionViewController::setConfigLivenessDetection(LivenessResultDelegate* delegate, int mode) {
    delegate_ = delegate;
    mode_ = mode;
    return mode == kMode && delegate;
}

void LivenessDetectionViewController::viewWillAppear() {
    showAction(LivenessKit::kFaceInFrame);
}

void LivenessDetectionViewController::viewDidAppear() {
    if (!check_)
        startDetection();
}

void LivenessDetectionViewController::viewWillDisappear() {
    voice_->cancelWaiting();
    voice_->stop();
}

void LivenessDetectionViewController::viewDidDisappear() {
    check_.reset();
    if (dataView_)
        std::exchange(dataView_, nullptr)->dispose();
    watchesForeground_ = false;
}

void LivenessDetectionViewController::startDetection() {
    check_ = LivenessKit::shared().makeCheck(LivenessConfiguration::predefined(0), mode_, events());
    voice_->play(actionPrompt(LivenessKit::kFaceInFrame));
    if (check_->currentStep() == 0)
        check_->nextStep();
}

LivenessEvents LivenessDetectionViewController::events() {
    return {
        .faceFound =
            [this](const LivenessFrame&) {
                voice_->whenQuiet([this] {
                    if (check_)
                        check_->enterLivenessDetection();
                });
            },
        .actionChanged = [this](int, int lastResult, int newAction,
                                int) { actionChanged(lastResult, newAction); },
        .frameProcessed =
            [this](int remaining) {
                countDownTimerLabel_->setText(QString::number(shownSeconds(remaining)));
                const auto whole = LivenessConfiguration::predefined(0).timePerAction;
                countDownTimer_->setShare(1.0 - double(remaining) / double(whole.count()));
            },
        .succeeded =
            [this](const LivenessFrame& frame) {
                finish("活体检测成功", "step_hint_verificationpass",
                       [this, frame] { delegate_->onLivenessSuccess(frame); });
            },
        .failed =
            [this](int type, const LivenessFrame& frame) {
                finish("活体检测失败",
                       type == LivenessKit::kTimedOut ? "step_hint_timeout" : "step_hint_verificationfail",
                       [this, type, frame] { delegate_->onLivenessFail(type, frame); });
            },
    };
}

void LivenessDetectionViewController::actionChanged(int lastResult, int newAction) {
    hideCountdown();
    voice_->whenQuiet([this, lastResult, newAction] {
        if (lastResult != LivenessKit::kPassed)
            return changeToNextAction(newAction);
        mStepHintTextLabel_->setText("很好");
        voice_->play("step_hint_nextaction");
        voice_->whenQuiet([this, newAction] { changeToNextAction(newAction); });
    });
}

void LivenessDetectionViewController::changeToNextAction(int action) {
    countDownTimer_->setShare(0);
    countDownTimerLabel_->setText(
        QString::number(shownSeconds(int(LivenessConfiguration::predefined(0).timePerAction.count()))));
    countDownTimer_->show();
    countDownTimer_->raise();
    showAction(action);
    animateAction(action);
    if (check_)
        check_->startNextAction();
}

void LivenessDetectionViewController::finish(const QString& text, const QString& prompt,
                                             std::function<void()> report) {
    watchesForeground_ = false;
    voice_->whenQuiet([this, text, prompt, report] {
        hideCountdown();
        mStepHintTextLabel_->setText(text);
        voice_->play(prompt);
        Clock::after(kReportDelay, this, [this, report] {
            if (delegate_)
                report();
        });
    });
}

void LivenessDetectionViewController::showAction(int action) {
    mStepHintTextLabel_->setText(hintText(action));
    const QString picture = QString("liveness_action_%1").arg(action);
    if (Pictures::contains(picture))
        stepHintAnimation_->setPicture(picture);
}

void LivenessDetectionViewController::animateAction(int action) {
    const auto animation = actionAnimations().find(action);
    // Without an animation the earlier picture stays, and the action goes unspoken.
    if (animation == actionAnimations().end())
        return;
    if (dataView_)
        dataView_->dispose();
    dataView_ = hintBackground_->add<SpriteView>();
    dataView_->setBackground(AnchorStyles::picturePlate);
    dataView_->setCornerRadius(looks::pictureSide / 2.0);
    dataView_->setClipsToCorners(true);
    dataView_->setAccessibleName("动作示意");
    dataView_->setGeometry(stepHintAnimation_->geometry());
    const std::vector<ActionFrame>& frames = animation->second;
    dataView_->playInLoop(framesOf(frames, {looks::pictureSide, looks::pictureSide}), countOf(frames),
                          kFrameStep * countOf(frames));
    dataView_->show();
    countDownTimer_->raise();
    stepHintAnimation_->hide();
    voice_->play(actionPrompt(action));
}

void LivenessDetectionViewController::hideCountdown() {
    countDownTimer_->hide();
}

void LivenessDetectionViewController::onCancelClicked() {
    watchesForeground_ = false;
    if (delegate_)
        delegate_->onLivenessCancel();
}

void LivenessDetectionViewController::applicationDidBecomeActive() {
    if (watchesForeground_ && isOnScreen() && delegate_)
        delegate_->onLivenessCancel();
}

void LivenessDetectionViewController::layoutChildren() {
    place(mCameraPreview_).fill();
    place(cancelButton_).size(36, 36).top(28).right(16);
    // The hint, the face and the action stay clear of the kit's sheet at the bottom.
    place(hintBackground_)
        .size(looks::pictureSide + 2 * looks::ringSide, looks::pictureSide)
        .centerX()
        .top(height() * 0.57);
    place(stepHintAnimation_).size(looks::pictureSide, looks::pictureSide).centerX().top();
    if (dataView_)
        dataView_->setGeometry(stepHintAnimation_->geometry());
    stepHintAnimation_->setCornerRadius(looks::pictureSide / 2.0);
    stepHintAnimation_->setClipsToCorners(true);
    place(countDownTimer_).size(looks::ringSide, looks::ringSide).right().top();
    place(countDownTimerLabel_).fill();
    place(mStepHintTextLabel_).fillWidth(40).height(looks::hintHeight).top(64);
}

}  // namespace rovane
