#pragma once

#include "Ui/ListView.h"
#include "Ui/Page.h"

namespace rovane {

class SearchController;

/// Completions of what the viewer types, looked up at most once a second.
class SearchNearwordController : public Page {
public:
    static constexpr Duration kLookupInterval = 1s;

    explicit SearchNearwordController(SearchController* parentController);

    void reloadDataWithKeyword(const QString& keyword);
    const QStringList& data() const { return data_; }
    ListView* tableView() const { return tableView_; }

protected:
    void layoutChildren() override { place(tableView_).fill(); }

private:
    void loadKeyword();
    void setSections();

    SearchController* parentController_;
    ListView* tableView_ = add<ListView>();
    QStringList data_;
    QString keyword_;
    Lifetime load_{this};
};

}  // namespace rovane
