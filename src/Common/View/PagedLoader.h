#pragma once

#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVRefreshHeader.h"
#include "Common/View/RVRereshAutoFooter.h"
#include "Network/Callbacks.h"

namespace rovane {

/// Fills a list page by page, and keeps its refresh header, its footer and its empty state in step.
/// The page number moves only on success, and a refresh drops the replies to all earlier requests.
template <class Item>
class PagedLoader {
public:
    struct Source {
        std::function<void(int page, bool useCache, const Callbacks& callbacks)> request;
        std::function<std::vector<Item>(const Json& reply)> parse;
        /// How the first page is read, where a reply's fields mean otherwise on a refresh.
        std::function<std::vector<Item>(const Json& reply)> parseFirstPage;
        /// Called whenever `items` has changed: set the list's sections here.
        Action changed;
        /// Whether a reply was the last page, asked after its items were added. Without this, the first page
        /// that is empty is.
        std::function<bool(const Json& reply, int itemsInReply)> isLastPage;
        /// With the reply of an error, or a null one when no reply came, and whether the first page failed.
        std::function<void(const Json& reply, bool firstPage)> failed;
        int firstPage = 1;
        /// Without it the list has no pull-to-refresh header, and shows its first page until it is started
        /// afresh.
        bool refreshesOnPull = true;
        /// Whether a refresh empties the list at once, so that a failed one leaves it empty, rather than
        /// when its first page comes.
        bool emptiesOnRefresh = false;
        RVRereshAutoFooter::Style footer;
    };

    /// Items that can be compared are kept once, however many pages bring them.
    std::vector<Item> items;

    PagedLoader(RVBaseTableView* list, Source source)
        : list_(list),
          source_(std::move(source)),
          header_(source_.refreshesOnPull ? RVRefreshHeader::addTo(list, [this] { refresh(); }) : nullptr),
          footer_(RVRereshAutoFooter::addTo(
              list, [this] { loadMore(); }, source_.footer)),
          firstPage_(list) {}
    Q_DISABLE_COPY_MOVE(PagedLoader)

    void refresh(bool useCache = false) {
        dropRequests();
        // Out of a load under way and out of the list's end, whatever the first page brings.
        footer_->resetNoMoreData();
        list_->setEmptyType(EmptyType::Loading);
        if (source_.emptiesOnRefresh) {
            items.clear();
            source_.changed();
        }
        request(source_.firstPage, useCache);
    }

    /// Empties the list and forgets what is under way, as when the user or the subject changes.
    void clear() {
        dropRequests();
        endHeaderRefreshing();
        footer_->resetNoMoreData();
        list_->setEmptyType(EmptyType::Loading);
        items.clear();
        source_.changed();
    }

    /// Null when the list does not refresh on a pull.
    RVRefreshHeader* header() const { return header_; }
    RVRereshAutoFooter* footer() const { return footer_; }
    /// Whether the first page or a further one is under way.
    bool isLoading() const {
        return (header_ && header_->isRefreshing()) ||
               footer_->state() == RVRereshAutoFooter::State::Refreshing;
    }

private:
    void dropRequests() {
        firstPage_.reset();
        laterPages_.reset();
    }

    void endHeaderRefreshing() {
        if (header_)
            header_->endRefreshing();
    }

    void loadMore() { request(nextPage_, false); }

    void request(int page, bool useCache) {
        source_.request(
            page, useCache,
            {
                .owner = page == source_.firstPage ? &firstPage_ : &laterPages_,
                .success = [this, page](const Json& reply) { received(page, reply); },
                .error = [this, page](const Json& reply) { failed(page, EmptyType::DataError, reply); },
                .failure = [this, page] { failed(page, EmptyType::NetError, {}); },
            });
    }

    void received(int page, const Json& reply) {
        const bool first = page == source_.firstPage;
        std::vector<Item> fresh =
            first && source_.parseFirstPage ? source_.parseFirstPage(reply) : source_.parse(reply);
        const int itemsInReply = countOf(fresh);
        if (first) {
            laterPages_.reset();
            items.clear();
        }
        for (Item& item : fresh) {
            if (!holds(item))
                items.push_back(std::move(item));
        }
        // Asked once the reply is in `items`, so that a total can be compared with what the list holds.
        const bool last = source_.isLastPage ? source_.isLastPage(reply, itemsInReply) : itemsInReply == 0;
        // A later page that brought nothing is not counted as loaded: after a pull, it is the one asked for.
        if (first || itemsInReply > 0)
            nextPage_ = page + 1;
        list_->setEmptyType(EmptyType::NoData);
        source_.changed();
        if (first)
            endHeaderRefreshing();
        if (last)
            footer_->endRefreshingWithNoMoreData();
        else
            footer_->endRefreshing();
    }

    void failed(int page, EmptyType reason, const Json& reply) {
        const bool first = page == source_.firstPage;
        if (first)
            endHeaderRefreshing();
        else
            footer_->endRefreshing();
        list_->setEmptyType(reason);
        callIfSet(source_.failed, reply, first);
    }

    bool holds(const Item& item) const {
        if constexpr (std::equality_comparable<Item>)
            return std::ranges::find(items, item) != items.end();
        return false;
    }

    RVBaseTableView* list_;
    Source source_;
    RVRefreshHeader* header_;
    RVRereshAutoFooter* footer_;
    int nextPage_ = source_.firstPage;
    Lifetime firstPage_;
    Lifetime laterPages_{list_};
};

}  // namespace rovane
