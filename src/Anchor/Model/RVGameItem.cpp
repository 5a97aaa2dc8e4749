#include "Anchor/Model/RVGameItem.h"

#include "Records/Json.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace rovane {
namespace {

constexpr auto kNumberSection = "#";

/// Made once: building a transliterator reads its rules.
icu::Transliterator* latinizer() {
    static icu::Transliterator* const transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Transliterator* made =
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII; Any-Upper", UTRANS_FORWARD, status);
        return U_SUCCESS(status) ? made : nullptr;
    }();
    return transliterator;
}

/// Case and marks do not count.
QString folded(const QString& text) {
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return decomposed.toCaseFolded();
}

}  // namespace

QString alphaNameOf(const QString& name) {
    icu::Transliterator* transliterator = latinizer();
    if (!transliterator || name.isEmpty())
        return {};
    icu::UnicodeString text(reinterpret_cast<const char16_t*>(name.utf16()), int32_t(name.size()));
    transliterator->transliterate(text);
    QString latin = QString::fromUtf16(text.getBuffer(), text.length()).toUpper();
    latin.remove(' ');
    if (!latin.isEmpty() && latin.front().isDigit())
        latin.prepend(kNumberSection);
    return latin;
}

RVGameItem RVGameItem::fromJson(const Json& json) {
    const QString name = json["name"].safeString();
    return {.ID = json["id"].safeString(), .name = name, .alphaName = alphaNameOf(name)};
}

std::vector<RVGameItem> RVGameItem::listOf(const Json& reply) {
    std::vector<RVGameItem> games;
    for (const Json& game : reply["data"]["games"].safeArray())
        games.push_back(fromJson(game));
    return games;
}

std::vector<GameSection> gameSectionsOf(const std::vector<RVGameItem>& games) {
    std::vector<GameSection> sections;
    for (const RVGameItem& game : games) {
        const QString first = game.alphaName.isEmpty() ? kNumberSection : game.alphaName.left(1);
        auto section = std::ranges::find(sections, first, &GameSection::title);
        if (section == sections.end())
            section = sections.insert(sections.end(), GameSection{first, {}});
        section->entries.push_back({game.name, game.ID, game.alphaName, first});
    }
    std::ranges::stable_sort(sections, [](const GameSection& left, const GameSection& right) {
        if ((left.title == kNumberSection) != (right.title == kNumberSection))
            return right.title == kNumberSection;
        return left.title < right.title;
    });
    return sections;
}

std::vector<RVGameItem> searchGames(const std::vector<RVGameItem>& games, const QString& text) {
    std::vector<RVGameItem> found;
    const QString wanted = folded(text);
    if (wanted.isEmpty())
        return found;
    std::ranges::copy_if(games, std::back_inserter(found), [&wanted](const RVGameItem& game) {
        return folded(game.name).contains(wanted) || folded(game.alphaName).contains(wanted);
    });
    return found;
}

}  // namespace rovane
