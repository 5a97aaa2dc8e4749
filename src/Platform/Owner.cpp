#include "Platform/Owner.h"

#include <QVariant>

namespace rovane {
namespace {

constexpr auto kRetired = "rovane.retired";

}  // namespace

void Lifetime::reset() {
    if (token_)
        delete std::exchange(token_, new QObject(token_->parent()));
}

bool Owner::isAlive() const {
    for (const QObject* object = object_; object; object = object->parent()) {
        if (object->property(kRetired).isValid())
            return false;
    }
    return !object_.isNull();
}

void Owner::retire(QObject* object) {
    object->setProperty(kRetired, true);
}

}  // namespace rovane
