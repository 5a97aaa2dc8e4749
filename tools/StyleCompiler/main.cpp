// Turns a style file into the C++ header that the views include.
//
// A style file declares looks as values, one a statement, and says nothing of how C++ spells them:
//
//     /// Kept, as the comment of the next value.
//     // Dropped.
//     include "Common/View/Palette.h";
//     namespace rovane::AnchorStyles;
//     headerAvatarSide: 36;
//     sheetDimming: 0.3;
//     avatarBorder: rgba(208, 208, 208, 204);
//     itemSize: size(60, 120);
//     summaryState: TextStyle { size: 40, colour: summaryGrey, bold: true };
//     flyingHeight: int = 3 * MPBarrageRender::kRowHeight;
//
// A number, a colour, a size, a margin or a point tells its own type; a record names its type and its
// fields, in their order; anything else says its type before `=`. `rgb`, `rgba`, `size`, `margins` and
// `point` may stand anywhere in a value. A `namespace` statement holds for the values after it.
//
// Usage: StyleCompiler STYLE_FILE HEADER

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Statement {
    std::string text;
    std::vector<std::string> comments;
    int line = 0;
};

struct Constructor {
    std::string name;
    std::string type;
    std::string header;
};

const std::vector<Constructor> kConstructors{
    {"rgba", "QColor", "QColor"},        {"rgb", "QColor", "QColor"},   {"size", "QSize", "QSize"},
    {"margins", "QMargins", "QMargins"}, {"point", "QPoint", "QPoint"},
};

class StyleError : public std::runtime_error {
public:
    StyleError(int line, const std::string& what) : std::runtime_error(std::to_string(line) + ": " + what) {}
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// The statements of a file, each with the `///` comments above it; a statement ends at a `;` outside
/// brackets and strings.
std::vector<Statement> statementsOf(std::istream& input) {
    std::vector<Statement> statements;
    Statement current;
    std::vector<std::string> comments;
    int depth = 0;
    int lineNumber = 0;
    std::string line;
    while (std::getline(input, line)) {
        ++lineNumber;
        const std::string text = trimmed(line);
        if (current.text.empty()) {
            if (startsWith(text, "///")) {
                comments.push_back(text);
                continue;
            }
            if (text.empty() || startsWith(text, "//")) {
                comments.clear();
                continue;
            }
            current.line = lineNumber;
            current.comments = std::move(comments);
            comments = {};
        }
        bool inString = false;
        for (std::size_t index = 0; index < line.size(); ++index) {
            const char character = line[index];
            if (character == '"') {
                inString = !inString;
            } else if (!inString && character == '/' && index + 1 < line.size() && line[index + 1] == '/') {
                break;
            } else if (!inString && (character == '(' || character == '{')) {
                ++depth;
            } else if (!inString && (character == ')' || character == '}')) {
                --depth;
            } else if (!inString && character == ';' && depth == 0) {
                current.text = trimmed(current.text);
                statements.push_back(std::move(current));
                current = {};
                continue;
            }
            current.text += character;
        }
        if (!current.text.empty()) {
            current.text += ' ';
        }
    }
    if (!trimmed(current.text).empty()) {
        throw StyleError(current.line, "a statement without its ';'");
    }
    return statements;
}

/// Where the bracket that opens at `open` closes.
std::size_t closingOf(const std::string& text, std::size_t open, int line) {
    int depth = 0;
    for (std::size_t index = open; index < text.size(); ++index) {
        if (text[index] == '(' || text[index] == '{') {
            ++depth;
        } else if ((text[index] == ')' || text[index] == '}') && --depth == 0) {
            return index;
        }
    }
    throw StyleError(line, "a bracket that does not close: " + text);
}

/// Splits at the commas outside brackets.
std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    int depth = 0;
    for (const char character : text) {
        if (character == '(' || character == '{') {
            ++depth;
        } else if (character == ')' || character == '}') {
            --depth;
        } else if (character == ',' && depth == 0) {
            parts.push_back(trimmed(part));
            part.clear();
            continue;
        }
        part += character;
    }
    if (!trimmed(part).empty()) {
        parts.push_back(trimmed(part));
    }
    return parts;
}

class Compiler {
public:
    std::string headerFor(const std::vector<Statement>& statements) {
        std::ostringstream body;
        std::string currentNamespace;
        for (const auto& statement : statements) {
            if (startsWith(statement.text, "include ")) {
                includes_.insert(trimmed(statement.text.substr(8)));
                continue;
            }
            if (startsWith(statement.text, "namespace ")) {
                if (!currentNamespace.empty()) {
                    body << "\n}  // namespace " << currentNamespace << "\n\n";
                }
                currentNamespace = trimmed(statement.text.substr(10));
                for (const auto& comment : statement.comments) {
                    body << comment << '\n';
                }
                body << "namespace " << currentNamespace << " {\n\n";
                continue;
            }
            if (currentNamespace.empty()) {
                throw StyleError(statement.line, "a value before any namespace");
            }
            for (const auto& comment : statement.comments) {
                body << comment << '\n';
            }
            body << declarationOf(statement) << '\n';
        }
        if (!currentNamespace.empty()) {
            body << "\n}  // namespace " << currentNamespace << '\n';
        }
        std::ostringstream header;
        header << "// Made from a style file at build time; the style file is the one to change.\n#pragma "
                  "once\n\n";
        for (const auto& system : systemIncludes_) {
            header << "#include <" << system << ">\n";
        }
        for (const auto& include : includes_) {
            header << "#include " << include << '\n';
        }
        header << '\n' << body.str();
        return header.str();
    }

private:
    std::string declarationOf(const Statement& statement) {
        static const std::regex declaration(R"(^([A-Za-z_]\w*)\s*:\s*([\s\S]+)$)");
        std::smatch match;
        if (!std::regex_match(statement.text, match, declaration)) {
            throw StyleError(statement.line, "not a value: " + statement.text);
        }
        const std::string name = match[1];
        const std::string value = trimmed(match[2]);
        const auto [type, initialiser] = typedValueOf(value, statement.line);
        if (type.empty()) {
            throw StyleError(statement.line,
                             "the type of " + name + " is not told; write " + name + ": Type = " + value);
        }
        return "inline constexpr " + type + ' ' + name + " = " + initialiser + ';';
    }

    /// The value's type, where it tells one, and its C++ spelling.
    std::pair<std::string, std::string> typedValueOf(const std::string& value, int line) {
        static const std::regex typed(R"(^([A-Za-z_][\w:<>]*)\s*=\s*([\s\S]+)$)");
        static const std::regex record(R"(^([A-Z][\w:]*)\s*\{([\s\S]*)\}$)");
        static const std::regex integer(R"(^-?\d+$)");
        static const std::regex real(R"(^-?\d*\.\d+$)");
        std::smatch match;
        if (std::regex_match(value, match, typed)) {
            return {match[1], expressionOf(match[2], line)};
        }
        if (std::regex_match(value, match, record)) {
            return {match[1], recordOf(match[1], match[2], line)};
        }
        if (std::regex_match(value, integer)) {
            return {"int", value};
        }
        if (std::regex_match(value, real)) {
            return {"double", value};
        }
        for (const auto& constructor : kConstructors) {
            if (startsWith(value, constructor.name + "(") &&
                closingOf(value, constructor.name.size(), line) == value.size() - 1) {
                return {constructor.type, expressionOf(value, line)};
            }
        }
        return {{}, expressionOf(value, line)};
    }

    std::string recordOf(const std::string& type, const std::string& fields, int line) {
        static const std::regex field(R"(^([A-Za-z_]\w*)\s*:\s*([\s\S]+)$)");
        std::string initialiser = type + '{';
        bool first = true;
        for (const auto& part : partsOf(fields)) {
            std::smatch match;
            if (!std::regex_match(part, match, field)) {
                throw StyleError(line, "not a field of " + type + ": " + part);
            }
            initialiser += (first ? "." : ", .") + std::string(match[1]) + " = " +
                           typedValueOf(trimmed(match[2]), line).second;
            first = false;
        }
        return initialiser + '}';
    }

    /// The value with its colours, sizes, margins and points spelt as C++.
    std::string expressionOf(const std::string& value, int line) {
        std::string result;
        std::size_t index = 0;
        while (index < value.size()) {
            const Constructor* found = constructorAt(value, index);
            if (!found) {
                result += value[index++];
                continue;
            }
            const std::size_t open = index + found->name.size();
            const std::size_t close = closingOf(value, open, line);
            systemIncludes_.insert(found->header);
            std::string arguments;
            for (const auto& argument : partsOf(value.substr(open + 1, close - open - 1))) {
                arguments += (arguments.empty() ? "" : ", ") + expressionOf(argument, line);
            }
            result += found->type + '{' + arguments + '}';
            index = close + 1;
        }
        return result;
    }

    static const Constructor* constructorAt(const std::string& value, std::size_t index) {
        if (index > 0 && (std::isalnum(static_cast<unsigned char>(value[index - 1])) ||
                          value[index - 1] == '_' || value[index - 1] == ':' || value[index - 1] == '.')) {
            return nullptr;
        }
        for (const auto& constructor : kConstructors) {
            if (value.compare(index, constructor.name.size() + 1, constructor.name + "(") == 0) {
                return &constructor;
            }
        }
        return nullptr;
    }

    std::set<std::string> systemIncludes_;
    std::set<std::string> includes_;
};

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        std::cerr << "usage: StyleCompiler STYLE_FILE HEADER\n";
        return EXIT_FAILURE;
    }
    std::ifstream input(arguments[1]);
    if (!input) {
        std::cerr << arguments[1] << ": cannot be read\n";
        return EXIT_FAILURE;
    }
    std::string header;
    try {
        header = Compiler().headerFor(statementsOf(input));
    } catch (const StyleError& error) {
        std::cerr << arguments[1] << ':' << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::ofstream output(arguments[2]);
    output << header;
    return output ? EXIT_SUCCESS : EXIT_FAILURE;
}
