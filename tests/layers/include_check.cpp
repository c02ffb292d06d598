/*
 * Checks a source tree's includes against layer rules read from text. ParseRules fills a Rules
 * value, CheckTree hands it to a one-use Checker, and Describe turns the violations into printable
 * lines. Checker works on paths relative to the root: IncludesOf lists a file's include lines,
 * Resolve maps each quoted one to a file, UnitOf maps that file to its rule and Allowed judges the
 * pair. For files that must stay without Qt, QtPath follows the same resolved includes depth first
 * until it meets a Qt header.
 */
#include "include_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

namespace {

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Whether `path` is `prefix` or lies below it, by whole path components.
bool Within(const std::string& path, const std::string& prefix)
{
    // The '/' test keeps sibling names apart: "runtime/drawing/a.h" starts with "runtime/draw",
    // but the character after the prefix is 'i', so it is not within it.
    return path == prefix || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                              path[prefix.size()] == '/');
}

struct Include {
    int line;
    std::string target;  // as written
    bool angled;
};

std::vector<Include> IncludesOf(const fs::path& file)
{
    // Group 1 is the opening bracket or quote, which tells the two include forms apart; group 2 is
    // the target without its delimiters.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(file);
    std::vector<Include> out;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::smatch m;
        if (std::regex_search(text, m, directive))
            out.push_back({n, m[2].str(), m[1].str() == "<"});
    }
    return out;
}

bool IsQtHeader(const std::string& target)
{
    // <QString>, <QtCore/QString>, <QtWidgets>; not <queue>.
    return target.size() > 1 && target[0] == 'Q' && (std::isupper(static_cast<unsigned char>(target[1])) || target[1] == 't');
}

class Checker {
public:
    Checker(const fs::path& root, const Rules& rules) : root_(fs::weakly_canonical(root)), rules_(rules) {}

    std::vector<Violation> Run()
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(Relative(entry.path()));
        }
        // Directory iteration has no fixed order, so sorting is what keeps the report the same
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files)
            CheckFile(file);
        // Moves the result out of the member, so a Checker is good for one Run.
        return std::move(violations_);
    }

private:
    std::string Relative(const fs::path& p) const { return fs::relative(p, root_).generic_string(); }

    // The unit a file in src/ belongs to: the longest rule whose folder holds it.
    std::string UnitOf(const std::string& file) const
    {
        std::string best;
        // With rules for "runtime" and "runtime/draw", the file "runtime/draw/d.h" matches both
        // and the longer "runtime/draw" wins, whatever the map order. No match leaves the result
        // empty.
        for (const auto& [unit, allowed] : rules_.mayInclude)
            if (Within(file, unit) && unit.size() > best.size())
                best = unit;
        return best;
    }

    // The src-relative file a quoted include names, or "" for one outside src/.
    std::string Resolve(const std::string& from, const std::string& target) const
    {
        const fs::path dir = fs::path(from).parent_path();
        // Beside the including file first, as the compiler looks; then from src/.
        for (const fs::path& candidate : {root_ / dir / target, root_ / target}) {
            if (!fs::exists(candidate))
                continue;
            // Canonical form folds "..": "../draw/d.h" included from "runtime/wnd/a.cpp" becomes
            // "runtime/draw/d.h", which UnitOf can match. A result that starts with ".." lies
            // outside the root, so the next candidate is tried.
            const std::string rel = Relative(fs::weakly_canonical(candidate));
            if (rel.rfind("..", 0) != 0)
                return rel;
        }
        // A header not there (yet): judged by the folder it names.
        const std::string first = target.substr(0, target.find('/'));
        // Without a folder part, or with one that is no folder in the root, there is nothing to
        // judge by, and the empty result makes the callers skip the include.
        if (target.find('/') != std::string::npos && fs::is_directory(root_ / first))
            return fs::path(target).lexically_normal().generic_string();
        return {};
    }

    bool MustStayPlain(const std::string& file) const
    {
        return std::any_of(rules_.noQt.begin(), rules_.noQt.end(),
                           [&](const std::string& entry) { return Within(file, entry); });
    }

    bool Allowed(const std::string& fromUnit, const std::string& toUnit) const
    {
        if (toUnit == fromUnit)
            return true;
        // at() cannot throw here, because CheckFile passes a unit that UnitOf took from the keys
        // of this same map.
        const auto& allowed = rules_.mayInclude.at(fromUnit);
        // The match runs one way: allowing "runtime" also admits "runtime/draw", but a rule naming
        // "runtime/draw" does not admit "runtime".
        return std::any_of(allowed.begin(), allowed.end(),
                           [&](const std::string& a) { return Within(toUnit, a); });
    }

    void CheckFile(const std::string& file)
    {
        const std::string unit = UnitOf(file);
        if (unit.empty()) {
            violations_.push_back({file, 0, "no layer rule covers this folder"});
            return;
        }
        for (const Include& inc : IncludesOf(root_ / file)) {
            if (inc.angled)
                continue;
            const std::string target = Resolve(file, inc.target);
            if (target.empty())
                continue;
            const std::string to = UnitOf(target);
            if (to.empty())
                violations_.push_back({file, inc.line, "\"" + inc.target + "\" lies in a folder without a layer rule"});
            else if (!Allowed(unit, to))
                violations_.push_back({file, inc.line, unit + " may not include " + to + " (\"" + inc.target + "\")"});
        }
        if (MustStayPlain(file)) {
            std::set<std::string> seen;
            if (const std::string path = QtPath(file, seen); !path.empty())
                violations_.push_back({file, 0, "must include no Qt, but reaches it: " + path});
        }
    }

    // The first chain of project includes from `file` to a Qt header ("a.h -> b.h -> <QString>").
    std::string QtPath(const std::string& file, std::set<std::string>& seen) const
    {
        // A file already visited either led to no Qt or is still being walked further up, so it is
        // not entered again. This also ends include cycles.
        if (!seen.insert(file).second)
            return {};
        for (const Include& inc : IncludesOf(root_ / file)) {
            if (inc.angled) {
                if (IsQtHeader(inc.target))
                    return file + ":" + std::to_string(inc.line) + " <" + inc.target + ">";
                continue;
            }
            const std::string target = Resolve(file, inc.target);
            // Resolve can return a header that is not on disk. The layer check can still judge it
            // by folder, but there is nothing to read here.
            if (target.empty() || !fs::exists(root_ / target))
                continue;
            if (std::string rest = QtPath(target, seen); !rest.empty())
                return file + ":" + std::to_string(inc.line) + " -> " + rest;
        }
        return {};
    }

    fs::path root_;
    // Held by reference, so the rules must outlive the Checker; in CheckTree it lives for a single
    // expression.
    const Rules& rules_;
    std::vector<Violation> violations_;
};

}  // namespace

Rules ParseRules(const std::string& text, std::string* error)
{
    Rules rules;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Cuts the comment before anything is split. Without a '#', find gives npos and substr
        // keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (Words(line).empty())
            continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            // A bad line is skipped and reading goes on, so with several bad lines `error` names
            // the last. It is not touched when all lines are good; callers start with an empty
            // string.
            if (error)
                *error = "line " + std::to_string(n) + ": no ':'";
            continue;
        }
        const std::vector<std::string> head = Words(line.substr(0, colon));
        const std::vector<std::string> rest = Words(line.substr(colon + 1));
        if (head.size() != 1) {
            if (error)
                *error = "line " + std::to_string(n) + ": one unit before ':'";
            continue;
        }
        // "no-qt" lines add up in one set, while a second line for the same unit replaces the
        // first.
        if (head[0] == "no-qt")
            rules.noQt.insert(rest.begin(), rest.end());
        else
            rules.mayInclude[head[0]] = rest;
    }
    return rules;
}

std::vector<Violation> CheckTree(const fs::path& srcRoot, const Rules& rules)
{
    return Checker(srcRoot, rules).Run();
}

std::string Describe(const std::vector<Violation>& violations)
{
    std::string out;
    for (const Violation& v : violations)
        out += "src/" + v.file + (v.line ? ":" + std::to_string(v.line) : std::string()) + ": " + v.message + "\n";
    return out;
}

}  // namespace layers
