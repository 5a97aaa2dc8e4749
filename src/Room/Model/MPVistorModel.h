#pragma once

#include "Platform/Basics.h"
#include "Records/Json.h"

namespace rovane {

/// One viewer of a room, as the chat server lists them for the visitors strip.
struct MPVistorModel {
    QString uid;
    /// What follows the user id in the avatar's file name.
    QString ava;
    /// From 1 to 7; anything else is no guard.
    int gu = 0;

    /// `gu`, or 0 when that is no guard level.
    int guardLevel() const;
    bool isAvailable() const { return !uid.isEmpty() && !ava.isEmpty(); }
    QString avastorURL() const;
    /// Viewers are the same person when their ids are.
    bool operator==(const MPVistorModel& other) const { return uid == other.uid; }

    static MPVistorModel fromJson(const Json& json);
};

/// The viewers that the strip shows: each once, the highest guards last, and never more than a hundred.
class MPVistorList {
public:
    static constexpr int kMostKept = 100;
    static constexpr int kKeptAfterOverflow = 50;

    /// Viewers already listed keep what they had; incomplete entries are skipped.
    void addVistorList(const std::vector<MPVistorModel>& batch);
    void cleanData() { vistors_.clear(); }

    /// In ascending guard order.
    const std::vector<MPVistorModel>& vistors() const { return vistors_; }
    /// The strip shows the list from its end, so that the highest guard is on the left.
    const MPVistorModel& shownAt(int row) const { return vistors_[vistors_.size() - 1 - row]; }

private:
    std::vector<MPVistorModel> vistors_;
};

}  // namespace rovane
