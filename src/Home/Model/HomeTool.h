#pragma once

#include "Network/Callbacks.h"

namespace rovane {

enum class SearchKind { Anchor = 0, Room = 1, Video = 2 };

/// The endpoints of the launch, the home and entertainment tabs, and the search. With `useCache` a stored
/// reply goes to `success` first, and the fresh one after it.
namespace HomeTool {
/// How many rooms a page of a list of rooms asks for.
inline constexpr int roomsPageSize = 20;

// The launch

void loadAppAD(const Callbacks& callbacks);
void checkAppStatus(const Callbacks& callbacks);
void checkUpdate(const Callbacks& callbacks);
/// Asks the service that distributes ad-hoc builds. Any reply counts as success.
void checkAdhocUpdate(const Callbacks& callbacks);
QString adhocServiceUrl();
void loadAppActive(bool useCache, const Callbacks& callbacks);

// Search

void searchByKeywords(const QString& keywords, const QString& type, int page, int nums,
                      const Callbacks& callbacks);
void searchSuggest(const QString& keyword, const Callbacks& callbacks);
void hotSearch(bool useCache, const Callbacks& callbacks);
void recomendSearch(bool useCache, const Callbacks& callbacks);
void searchUnionWithKeyword(const QString& keyword, const Callbacks& callbacks);
void searchType(SearchKind kind, const QString& keyword, int page, const Callbacks& callbacks);

// The home and entertainment tabs

void loadAppBanner(bool useCache, const Callbacks& callbacks);
void loadAppIndex(bool useCache, const Callbacks& callbacks);
/// `ids` are those of the rooms on show, joined by commas.
void replaceHotWithIds(const QString& ids, const Callbacks& callbacks);
void loadBaibianRecommend(const Callbacks& callbacks);
void loadBaibianArea(const Callbacks& callbacks);
void loadBaibianAnchorRank(const Callbacks& callbacks);
void loadBaibianUserRank(const Callbacks& callbacks);
void programeReverse(bool useCache, const Callbacks& callbacks);
void reportProgrameReverseForId(const QString& programId, const Callbacks& callbacks);

// Games and room lists

void loadGame2List(const Callbacks& callbacks);
/// For these two, a stored reply takes the place of the request.
void loadHotGames(bool useCache, const Callbacks& callbacks);
void loadGameList(int num, int page, bool useCache, const Callbacks& callbacks);
void loadLiveListWithCategory(const QString& gameId, int num, int page, const Callbacks& callbacks);
/// `category` is a channel's id when `byChannel` is set, and otherwise a game's.
void loadLivesByChannelID(bool byChannel, const QString& category, int num, int page, bool useCache,
                          const Callbacks& callbacks);
void loadLiveList(int num, int page, bool useCache, const Callbacks& callbacks);

}  // namespace HomeTool
}  // namespace rovane
