#pragma once

#include "Anchor/Model/MPRegisterModel.h"
#include "Common/View/RVBaseViewController.h"

namespace rovane {

class Button;
class ScrollView;
class UploadSlot;

/// The photos of the identity card: its front, its back and the applicant holding it. Each photo is
/// uploaded as soon as it is picked; "下一步" goes on to the automatic check or, when the platform wants
/// it, sends the application for manual review.
class MPIDCardController : public RVBaseViewController {
public:
    /// The photos by the tag of their button.
    enum Photo { Front = 0, Back = 1, Hold = 2 };

    explicit MPIDCardController(const MPRegisterModel& model);

    bool manuallyMode() const { return manuallyMode_; }
    /// The address of the uploaded photo; empty before an upload succeeded.
    QString uploadUrl(Photo photo) const;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void checkFace();
    void uploadCellClick(Photo photo);
    void saveImage(Photo photo, const QImage& picture);
    void nextClick();
    void goAutoReview();
    void goManualyReview();

    MPRegisterModel model_;
    bool manuallyMode_ = true;
    ScrollView* tableView_;
    std::array<UploadSlot*, 3> slots_{};
    std::vector<View*> rows_;
    Button* nextBtn_ = nullptr;
    Lifetime requests_{this};
};

}  // namespace rovane
