#pragma once

#include "Records/RVRoomConfig.h"
#include "Ui/ListView.h"

namespace rovane {

/// What the subscription tab shows a guest: an invitation to sign in, phone rooms and entertainment rooms.
class SubscribeRecController : public View {
public:
    SubscribeRecController();

    /// Loads once, unless both lists are still to come.
    void willAppear();

protected:
    void layoutChildren() override;

private:
    void loadData();
    void display(std::vector<RVRoomItem> phoneRooms, std::vector<RVRoomItem> entertainment);
    void setSections();

    ListView* collection_ = add<ListView>();
    std::vector<RVRoomItem> phoneRooms_;
    std::vector<RVRoomItem> entertainment_;
    bool loaded_ = false;
    Lifetime load_{this};
};

}  // namespace rovane
