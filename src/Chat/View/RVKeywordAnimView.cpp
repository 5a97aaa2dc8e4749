#include "Chat/View/RVKeywordAnimView.h"

#include "Chat/View/ChatStyles.h"
#include "Platform/Random.h"
#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ChatStyles::KeywordAnimation;

constexpr Duration kShortestEmission = 300ms;
constexpr Duration kAfterEmission = 6s;
constexpr Duration kBetweenParticles = 40ms;

}  // namespace

RVEmitterView::RVEmitterView() {
    setTouchPolicy(TouchPolicy::Ignores);
}

void RVEmitterView::addAnmWithContentArr(const QStringList& pictures, Action completion) {
    if (ticker_.isRunning())
        return;
    pictures_.clear();
    for (const QString& name : pictures) {
        if (Pictures::contains(name))
            pictures_.push_back(Pictures::named(name, {looks::particleSide, looks::particleSide}));
    }
    particles_.clear();
    completion_ = std::move(completion);
    emitting_ = kShortestEmission + Random::below(3) * 100ms;
    lastEmitted_ = -kBetweenParticles;
    ticker_.start([this](Duration elapsed) { frame(elapsed); });
}

void RVEmitterView::frame(Duration elapsed) {
    elapsed_ = elapsed;
    for (; !pictures_.empty() && lastEmitted_ + kBetweenParticles <= std::min(elapsed, emitting_);
         lastEmitted_ += kBetweenParticles) {
        particles_.push_back({
            .picture = pictures_[size_t(Random::below(countOf(pictures_)))],
            .start = {Random::real(0, width() - looks::particleSide), -looks::particleSide},
            .velocity = {Random::real(-20, 20), Random::real(90, 220)},
            .spin = Random::real(-90, 90),
            .born = lastEmitted_ + kBetweenParticles,
        });
    }
    update();
    if (elapsed < emitting_ + kAfterEmission)
        return;
    ticker_.stop();
    particles_.clear();
    update();
    if (Action completion = std::exchange(completion_, {}))
        completion();
}

void RVEmitterView::paint(QPainter& painter) {
    for (const Particle& particle : particles_) {
        const double age = toSeconds(elapsed_ - particle.born);
        const QPointF at = particle.start + particle.velocity * age;
        if (at.y() > height())
            continue;
        painter.save();
        painter.translate(at + QPointF(looks::particleSide, looks::particleSide) / 2);
        painter.rotate(particle.spin * age);
        painter.drawPixmap(QPointF(-looks::particleSide, -looks::particleSide) / 2, particle.picture);
        painter.restore();
    }
}

RVKeywordAnimView::RVKeywordAnimView() {
    hide();
}

bool RVKeywordAnimView::showAnm(bool force, const QString& keyword) {
    if (isShowing_ || (!force && !isShouldShow_) || !model_)
        return false;
    const QStringList pictures = model_->searchKeyword(keyword);
    if (pictures.isEmpty())
        return false;
    if (!force && ++shownTimes_ == kShowsBeforePause) {
        isShouldShow_ = false;
        shownTimes_ = 0;
        pause_.startOnce(kPause, [this] { isShouldShow_ = true; });
    }
    show();
    raise();
    isShowing_ = true;
    addAnmWithContentArr(pictures, [this] {
        isShowing_ = false;
        hide();
    });
    return true;
}

}  // namespace rovane
