#pragma once

#include "Room/Model/MPVistorModel.h"
#include "Ui/View.h"

namespace rovane {

class ListView;

/// The row of the room's viewers, round avatars with their guard badges, the highest guards on the left.
/// It only shows: tapping an avatar does nothing.
class MPVistorView : public View {
public:
    static constexpr int kHeight = 36;

    MPVistorView();

    /// Takes the viewers that the chat lists.
    void addVistorList(const std::vector<MPVistorModel>& batch);
    void cleanData();
    const MPVistorList& vistorList() const { return vistorList_; }

protected:
    void layoutChildren() override;

private:
    void reload();

    MPVistorList vistorList_;
    ListView* colletionView_;
};

}  // namespace rovane
