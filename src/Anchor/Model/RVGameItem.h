#pragma once

#include <QString>

#include <vector>

namespace rovane {

class Json;

/// One game of the game list, with the Latin name that the picker sorts and searches by.
struct RVGameItem {
    QString ID;
    QString name;
    /// The name's pinyin, upper case, without tones or blanks; "#" before a leading digit.
    QString alphaName;

    static RVGameItem fromJson(const Json& json);
    /// The games under the reply's `data.games`.
    static std::vector<RVGameItem> listOf(const Json& reply);
};

/// Mandarin to upper-case Latin letters without marks or blanks.
QString alphaNameOf(const QString& name);

/// One entry of the picker: a game under the first letter of its Latin name.
struct MPPhoneAreaCode {
    QString name;
    QString code;
    QString alphaName;
    /// "#" for a name without letters, and for none.
    QString firstChar;
};

struct GameSection {
    QString title;
    std::vector<MPPhoneAreaCode> entries;
};

/// By first letter, "#" last; each section keeps the order of the list.
std::vector<GameSection> gameSectionsOf(const std::vector<RVGameItem>& games);
/// The entries whose name or Latin name holds the text, ignoring case and marks.
std::vector<RVGameItem> searchGames(const std::vector<RVGameItem>& games, const QString& text);

}  // namespace rovane
