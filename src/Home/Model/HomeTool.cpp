#include "Home/Model/HomeTool.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/StoredRecords.h"
#include "Common/Model/DeviceTool.h"
#include "Network/RVNetWorkManager.h"

namespace rovane::HomeTool {
namespace {

constexpr int kSearchPageSize = 20;

/// Unlike the client's cache, a stored reply here takes the place of the request.
void sendUnlessStored(const ApiRequest& request, bool useCache, const Callbacks& callbacks) {
    const CachedReply kept{request.path()};
    if (const Json stored = useCache ? kept.value() : Json(); !stored.isNull())
        return callbacks.succeed(stored);
    request.send(
        callbacks.precededBy(&RVNetWorkManager::shared(), [kept](const Json& reply) { kept.keep(reply); }));
}

const char* pathOf(SearchKind kind) {
    if (kind == SearchKind::Video)
        return "zsearch/video";
    return kind == SearchKind::Room ? "zsearch/room" : "zsearch/anchor";
}

}  // namespace

void loadAppAD(const Callbacks& callbacks) {
    ApiRequest::get("public/app/loadingad/1").send(callbacks);
}

void checkAppStatus(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/appstatus.json").send(callbacks);
}

void checkUpdate(const Callbacks& callbacks) {
    ApiRequest::post("touch/apps.version")
        .with("IMEI", DeviceTool::openUUID())
        .with("m", DeviceTool::deviceModel())
        .with("type", 1)
        .with("v", DeviceTool::systemVersion())
        .with("version", DeviceTool::appVersion())
        .send(callbacks);
}

void checkAdhocUpdate(const Callbacks& callbacks) {
    ApiRequest::outside(adhocServiceUrl() + "/apiv1/app/getAppKeyByShortcut")
        .asPost()
        .with("shortcut", "varizo")
        .with("_api_key", RVAPIConfig::shared().setting("adhocUpdate")["apiKey"].safeString())
        .send({callbacks.owner, callbacks.success, callbacks.success, callbacks.failure});
}

QString adhocServiceUrl() {
    const QString base = RVAPIConfig::shared().setting("adhocUpdate")["baseUrl"].safeString();
    return base.contains("://") ? base : "https://" + base;
}

void loadAppActive(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/ads/app.active/1/0/0.json")
        .with("position", "app.active")
        .cached(useCache)
        .send(callbacks);
}

void searchByKeywords(const QString& keywords, const QString& type, int page, int nums,
                      const Callbacks& callbacks) {
    ApiRequest::get("touch/search")
        .with("t", type)
        .with("q", keywords)
        .with("page", page)
        .with("nums", nums)
        .send(callbacks);
}

void searchSuggest(const QString& keyword, const Callbacks& callbacks) {
    ApiRequest::get("zsearch/suggest").with("q", keyword).send(callbacks);
}

void hotSearch(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("touch/search/v2.1/hotwords.json").cached(useCache).send(callbacks);
}

void recomendSearch(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("touch/v2.1/search.tags_recommend").with("limit", 3).cached(useCache).send(callbacks);
}

void searchUnionWithKeyword(const QString& keyword, const Callbacks& callbacks) {
    ApiRequest::get("zsearch/union").with("q", keyword).send(callbacks);
}

void searchType(SearchKind kind, const QString& keyword, int page, const Callbacks& callbacks) {
    ApiRequest::get(pathOf(kind))
        .with("q", keyword)
        .with("page", page)
        .with("num", kSearchPageSize)
        .send(callbacks);
}

void loadAppBanner(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/index/banner/ios.json").cached(useCache).send(callbacks);
}

void loadAppIndex(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.2/live/index/recommend.json").cached(useCache).send(callbacks);
}

void replaceHotWithIds(const QString& ids, const Callbacks& callbacks) {
    ApiRequest::get("touch/v2.1/index/hot.json").with("roomIds", ids).send(callbacks);
}

void loadBaibianRecommend(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/gamer/banner.json").send(callbacks);
}

void loadBaibianArea(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/live/gamer/recommend.json").send(callbacks);
}

void loadBaibianAnchorRank(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/rank/65/anchor.json").send(callbacks);
}

void loadBaibianUserRank(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/rank/user.json").send(callbacks);
}

void programeReverse(bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/program/app.json").cached(useCache).send(callbacks);
}

void reportProgrameReverseForId(const QString& programId, const Callbacks& callbacks) {
    ApiRequest::get("public/program/subscribe").with("id", programId).send(callbacks);
}

void loadGame2List(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/game.lists/app.json").send(callbacks);
}

void loadHotGames(bool useCache, const Callbacks& callbacks) {
    sendUnlessStored(ApiRequest::get("static/v2.1/recommend/game.json"), useCache, callbacks);
}

void loadGameList(int num, int page, bool useCache, const Callbacks& callbacks) {
    sendUnlessStored(ApiRequest::get("static/v2.1/game/lists/{}/{}.json", {num, page}), useCache, callbacks);
}

void loadLiveListWithCategory(const QString& gameId, int num, int page, const Callbacks& callbacks) {
    loadLivesByChannelID(false, gameId, num, page, false, callbacks);
}

void loadLivesByChannelID(bool byChannel, const QString& category, int num, int page, bool useCache,
                          const Callbacks& callbacks) {
    ApiRequest::get(byChannel ? "static/v2.1/chan/live/{}/{}/{}.json" : "static/v2.1/game/live/{}/{}/{}.json",
                    {category, num, page})
        .cached(useCache)
        .send(callbacks);
}

void loadLiveList(int num, int page, bool useCache, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/live/list/{}/{}.json", {num, page}).cached(useCache).send(callbacks);
}

}  // namespace rovane::HomeTool
