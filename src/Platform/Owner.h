#pragma once

#include "Platform/Basics.h"

#include <QObject>
#include <QPointer>

namespace rovane {

/// An owner shorter-lived than the object that holds it, such as one load of a room.
class Lifetime {
public:
    /// With a `holder`, the lifetime also ends when that is retired or destroyed.
    explicit Lifetime(QObject* holder = nullptr) : token_(new QObject(holder)) {}
    ~Lifetime() { delete token_; }
    Q_DISABLE_COPY_MOVE(Lifetime)

    /// Drops everything that was started in the name of this lifetime so far.
    void reset();

    /// The context for connections that end with the lifetime.
    QObject* context() const { return token_; }

private:
    QPointer<QObject> token_;
};

/// Names whom a reply or a delayed call is for. When the owner is gone, the call goes nowhere.
class Owner {
public:
    Owner() = default;
    Owner(const QObject* object) : object_(object), named_(true) {}
    Owner(const Lifetime* lifetime) : Owner(lifetime->context()) {}

    bool isNamed() const { return named_; }
    bool isAlive() const;

    /// Makes an object and its children count as gone: a closed page, while it still slides out.
    static void retire(QObject* object);

private:
    QPointer<const QObject> object_;
    bool named_ = false;
};

}  // namespace rovane
