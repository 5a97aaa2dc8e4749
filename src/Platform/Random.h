#pragma once

#include "Platform/Scope.h"

#include <QRandomGenerator>

#include <algorithm>

namespace rovane {

/// The source of all chance on the main thread. Tests seed it.
class Random : public Service<Random> {
public:
    Random() : generator_(QRandomGenerator::securelySeeded()) {}
    explicit Random(quint32 seed) : generator_(seed) {}

    /// From 0 up to, but without, `limit`.
    static int below(int limit) { return limit > 0 ? shared().generator_.bounded(limit) : 0; }
    /// From `lowest` to `highest`, both included.
    static int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    static double real(double from = 0, double to = 1) {
        return from + (to - from) * shared().generator_.generateDouble();
    }

    template <class Range>
    static void shuffle(Range& range) {
        std::shuffle(std::begin(range), std::end(range), shared().generator_);
    }

private:
    QRandomGenerator generator_;
};

}  // namespace rovane
