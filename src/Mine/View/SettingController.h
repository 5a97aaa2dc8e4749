#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Ui/ListView.h"

namespace rovane {

/// "设置": playback preferences, the image cache, and the ways to the diagnosis, the about page and the
/// blacklist. The rooms follow each setting as it changes.
class SettingController : public RVBase2Controller {
public:
    SettingController();

private:
    void chooseDecoding();
    void updateCacheSize();
    void clearCache();
    void switchEnvironment(bool beta);
    void setSections();

    ListView* settingTableView_ = addContent<ListView>();
    /// Unknown until the cache has answered.
    std::optional<qint64> cacheSize_;
};

}  // namespace rovane
