/*
 * Turns a template list into a project folder. ReadFileList parses the list into entries, each
 * keeping the conditions and loop pass it was read under; Generate then tests those conditions and
 * writes each chosen entry through ProduceFile, expanding text templates line by line. Both stages
 * share the symbol dictionary, the condition stack and the current loop pass, which decide what
 * Lookup finds. The location must be set before the project name, and the name, the symbols and
 * the project folder must be in place before the list is read. Host() switches on the larger
 * directive set and a looser test of conditions.
 */
#include "project_generator.h"

#include "code_page.h"
#include "new_project.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace newproj {
namespace {

// Lookup returns a reference, so a missing symbol needs an empty string that outlives the call.
const std::string kEmpty;

bool StartsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool EndsWithSeparator(std::string_view s)
{
    return !s.empty() && (s.back() == '\\' || s.back() == '/');
}

bool WriteWhole(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    return bool(out);
}

std::optional<std::string> ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Round-trips bytes through a temporary file beside the output, as the reader works on files.
// The file is gone when this returns.
std::optional<std::string> ThroughTemporaryFile(const fs::path& temp, std::string_view bytes)
{
    std::optional<std::string> read;
    if (WriteWhole(temp, bytes))
        read = ReadWhole(temp);
    std::error_code ec;
    fs::remove(temp, ec);
    return read;
}

// A template that starts with the UTF-8 byte-order mark (the newer solution files) is UTF-8
// text, and read as that: its values go in as UTF-8 too, not in the code page.
bool StartsWithUtf8Mark(std::string_view bytes)
{
    return StartsWith(bytes, "\xEF\xBB\xBF");
}

// The destination's file name without folder and extension.
std::string_view FileStem(std::string_view destination)
{
    // Only the last dot counts: "res\My.App.h" gives "My.App".
    const auto slash = destination.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? destination : destination.substr(slash + 1);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Template sources

std::string TemplateKey(std::string_view name)
{
    std::string key(name);
    // Folds ASCII letters only and leaves UTF-8 bytes above 0x7F alone, so the result does not
    // depend on the locale.
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return key;
}

// Indexes the folder's own regular files, not those of subfolders. When two names differ only in
// ASCII case, emplace keeps the one met first. A folder that can't be opened leaves the index
// empty, and Read then finds nothing.
FolderTemplateSource::FolderTemplateSource(const std::string& folderUtf8)
{
    std::error_code ec;
    for (fs::directory_iterator it(PathFromUtf8(folderUtf8), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::u8string name = it->path().filename().u8string();
        const std::u8string full = it->path().u8string();
        byKey_.emplace(TemplateKey(std::string(name.begin(), name.end())), std::string(full.begin(), full.end()));
    }
}

std::optional<std::string> FolderTemplateSource::Read(std::string_view name) const
{
    const auto it = byKey_.find(TemplateKey(name));
    if (it == byKey_.end())
        return std::nullopt;
    return ReadWhole(PathFromUtf8(it->second));
}

// ---------------------------------------------------------------------------------------------
// Line helpers

std::vector<std::string_view> SplitTemplateLines(std::string_view bytes)
{
    // The lines are views into `bytes`, which must outlive them. Each keeps its line feed, so
    // joining them gives the input back.
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A line longer than the limit is cut into several pieces, and each piece is then treated
        // as a line of its own.
        const std::size_t limit = std::min(bytes.size() - pos, kTemplateLineLimit);
        const std::size_t nl = bytes.substr(pos, limit).find('\n');
        const std::size_t len = nl == std::string_view::npos ? limit : nl + 1;
        lines.push_back(bytes.substr(pos, len));
        pos += len;
    }
    return lines;
}

std::string_view TrimLine(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

bool IsContainedRelativePath(std::string_view relative)
{
    // An empty path is refused too, which catches list entries without a destination.
    if (relative.empty() || relative.front() == '\\' || relative.front() == '/')
        return false;
    std::size_t start = 0;
    // Each step between separators is checked by itself: "a..b" passes, while "a/../b" is refused
    // although it would end up inside. A colon is refused in any step, which covers drive prefixes
    // such as "C:x". After a trailing separator the last step is empty and passes.
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = relative.size();
        const std::string_view step = relative.substr(start, end - start);
        if (step == ".." || step.find(':') != std::string_view::npos)
            return false;
        start = end + 1;
    }
    return true;
}

fs::path PathFromUtf8(std::string_view utf8)
{
    // A path built from char8_t text is read as UTF-8; from plain char it would be read in the
    // platform's narrow encoding.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

char NativeSeparator()
{
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string JoinNative(const std::string& folder, std::string_view relative)
{
    std::string path = folder;
    if (!path.empty() && !EndsWithSeparator(path))
        path += NativeSeparator();
    // Both kinds of separator become the platform's own, so "res\a.ico" from a list names a file
    // in "res" on every system.
    for (char c : relative)
        path += (c == '\\' || c == '/') ? NativeSeparator() : c;
    return path;
}

// ---------------------------------------------------------------------------------------------
// CProjectGenerator

CProjectGenerator::CProjectGenerator(std::unique_ptr<TemplateSource> source)
    : source_(std::move(source))
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    random_.seed(seed);
}

CProjectGenerator::~CProjectGenerator() = default;

std::optional<std::string> CProjectGenerator::FindTemplate(std::string_view name) const
{
    if (!source_)
        return std::nullopt;
    // A template of zero length counts as not found, the same as a missing one.
    std::optional<std::string> bytes = source_->Read(name);
    if (bytes && bytes->empty())
        return std::nullopt;
    return bytes;
}

void CProjectGenerator::SetLocation(const std::string& path)
{
    location_ = path;
    if (!EndsWithSeparator(location_))
        location_ += NativeSeparator();
}

void CProjectGenerator::SetProjectName(const std::string& name)
{
    projectName_ = name;
    // Built from location_ as it is now; a later SetLocation does not change the project folder.
    projectFolder_ = location_ + name;
    if (!EndsWithSeparator(projectFolder_))
        projectFolder_ += NativeSeparator();
}

// Inside a loop the name with the pass number wins: in pass 2, "NAME" is looked up as "NAME_2"
// first and as "NAME" after that. A negative pass means no loop is running. A missing symbol reads
// as an empty string, not as an error.
const std::string& CProjectGenerator::Lookup(const std::string& name) const
{
    if (loopPass_ >= 0) {
        const auto perPass = symbols_.find(name + "_" + std::to_string(loopPass_));
        if (perPass != symbols_.end())
            return perPass->second;
    }
    const auto it = symbols_.find(name);
    return it == symbols_.end() ? kEmpty : it->second;
}

std::string CProjectGenerator::NewGuid()
{
    const std::uint64_t hi = random_();
    std::uint64_t lo = random_();
    std::array<unsigned char, 16> b{};
    // Takes both numbers from the highest byte down: `hi` fills bytes 0 to 7 and `lo` bytes 8 to
    // 15.
    for (int i = 0; i < 8; ++i) {
        b[i] = static_cast<unsigned char>(hi >> (56 - 8 * i));
        b[8 + i] = static_cast<unsigned char>(lo >> (56 - 8 * i));
    }
    // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10, the version and
    // variant marks: 0xAB turns into 0x4B, and 0xFF into 0xBF.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // random GUID
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    static const char* hex = "0123456789ABCDEF";
    std::string out = "{";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0x0F];
    }
    out += '}';
    return out;
}

// Returns a view into the line passed in. The parentheses are optional and may be doubled:
// "$$IF((X))" with length 4 gives "X". Blanks inside them stay, so "( X )" gives " X ".
std::string_view DirectiveArgument(std::string_view trimmedLine, std::size_t keywordLength)
{
    std::string_view text = TrimLine(trimmedLine.substr(std::min(keywordLength, trimmedLine.size())));
    while (!text.empty() && text.front() == '(')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ')')
        text.remove_suffix(1);
    return text;
}

std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Adds a CR only where none stands before the line feed: "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// Marks work in pairs and the text between them stays: "@@Open@@ file" gives "Open file". A mark
// without a partner is copied as it is.
std::string DropLocalisationMarks(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = line.find("@@", pos);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = line.find("@@", open + 2);
        if (close == std::string_view::npos)
            break;
        out.append(line.substr(pos, open - pos));
        out.append(line.substr(open + 2, close - open - 2));
        pos = close + 2;
    }
    out.append(line.substr(pos));
    return out;
}

// Splits the argument at "||" into pairs of symbol name and wanted value: "$$IF(!A||B)" gives (A,
// "0") and (B, "1"). Nothing is evaluated here. Without trimTerms, blanks are part of the names,
// so "A || B" asks for the symbols "A " and " B".
TemplateCondition CProjectGenerator::ParseCondition(std::string_view trimmedLine, bool trimTerms)
{
    // 4 is the length of "$$IF".
    const std::string_view text = DirectiveArgument(trimmedLine, 4);

    TemplateCondition condition;
    std::vector<std::string_view> terms;
    if (text.find("||") != std::string_view::npos) {
        condition.anyOf = true;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = text.find("||", start);
            terms.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
            if (bar == std::string_view::npos)
                break;
            start = bar + 2;
        }
    } else {
        terms.push_back(text);
    }
    for (std::string_view term : terms) {
        if (trimTerms)
            term = TrimLine(term);
        if (!term.empty() && term.front() == '!')
            condition.terms.emplace_back(std::string(trimTerms ? TrimLine(term.substr(1)) : term.substr(1)), "0");
        else
            condition.terms.emplace_back(std::string(term), "1");
    }
    return condition;
}

// Blocks combine by AND and the terms of one block by OR. With no open block everything holds.
bool CProjectGenerator::ConditionsHold(const std::vector<TemplateCondition>& conditions) const
{
    // New Project: a term holds when the value is exactly "1" ("0" for "!"), so a missing symbol
    // fails both ways. Wizard host: a symbol is set when it has a value other than "" or "0" (the
    // plug-in clears a choice by removing its symbol), and "!" holds when it is not.
    auto termHolds = [&](const std::pair<std::string, std::string>& term) {
        const std::string& value = Lookup(term.first);
        if (!Host())
            return value == term.second;
        const bool set = !value.empty() && value != "0";
        return set == (term.second == "1");
    };
    auto termsHold = [&](const TemplateCondition& c) {
        // An $$ELSE has no terms and so holds by itself; only its earlier branches can rule it
        // out. For the same reason any branch that follows an $$ELSE never holds.
        return c.terms.empty() || std::any_of(c.terms.begin(), c.terms.end(), termHolds);
    };
    for (const TemplateCondition& condition : conditions) {
        if (std::any_of(condition.earlierBranches.begin(), condition.earlierBranches.end(), termsHold))
            return false;
        if (!termsHold(condition))
            return false;
    }
    return true;
}

ValueForm ValueFormFor(std::string_view destination)
{
    constexpr std::string_view kXmlProject = ".VCPROJ";
    // Needed before the substr below, whose start would wrap around for a name shorter than the
    // extension.
    if (destination.size() < kXmlProject.size())
        return ValueForm::Verbatim;
    return TemplateKey(destination.substr(destination.size() - kXmlProject.size())) == kXmlProject ? ValueForm::XmlText
                                                                                                   : ValueForm::Verbatim;
}

// Replaces each $$name$$ by its value: with "root" set to "Demo", "$$root$$.h" gives "Demo.h". An
// unknown name leaves nothing behind, and a "$$" without a partner stays as text. Only values are
// escaped for XML; the template's own text is expected to be XML already.
std::string CProjectGenerator::Substitute(std::string_view line, ValueForm form) const
{
    std::string out;
    out.reserve(line.size() + 32);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = line.find("$$", pos);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = line.find("$$", open + 2);
        if (close == std::string_view::npos)
            break;
        out.append(line.substr(pos, open - pos));
        const std::string& value = Lookup(std::string(line.substr(open + 2, close - open - 2)));
        if (form == ValueForm::XmlText)
            out.append(Utf8ToXmlText(value));
        else
            out.append(value);
        pos = close + 2;  // the value just inserted is never scanned again
    }
    out.append(line.substr(pos));
    return out;
}

// Looks only at how the line begins, and case matters. "$$root$$.h" is therefore no directive, but
// a line that begins with a symbol whose name starts with IF is taken for an $$IF.
CProjectGenerator::Directive CProjectGenerator::Classify(std::string_view trimmed) const
{
    if (!StartsWith(trimmed, "$$"))
        return Directive::None;
    if (StartsWith(trimmed, "$$//"))
        return Directive::Comment;
    if (StartsWith(trimmed, "$$IF"))
        return Directive::If;
    if (StartsWith(trimmed, "$$ENDIF"))
        return Directive::EndIf;
    // The directives below belong to the wizard host. For a new project such lines are ordinary
    // ones.
    if (!Host())
        return Directive::None;
    if (StartsWith(trimmed, "$$ELIF"))
        return Directive::Elif;
    if (StartsWith(trimmed, "$$ELSE"))
        return Directive::Else;
    if (StartsWith(trimmed, "$$BEGINLOOP"))
        return Directive::BeginLoop;
    if (StartsWith(trimmed, "$$ENDLOOP"))
        return Directive::EndLoop;
    if (StartsWith(trimmed, "$$INCLUDE"))
        return Directive::Include;
    if (StartsWith(trimmed, "$$SET_DEFAULT_LANG"))
        return Directive::SetDefaultLang;
    return Directive::None;
}

// $$ELIF / $$ELSE: the open block's condition becomes the next branch, which holds only when
// every branch before it failed.
void CProjectGenerator::EnterBranch(std::string_view trimmedUtf8, Directive directive)
{
    // Needs an open block; both callers compare the stack with their base first.
    TemplateCondition& top = conditionStack_.back();
    TemplateCondition branch;
    // Without its two "$" the line starts with "ELIF", four characters like the "$$IF" that
    // ParseCondition cuts off.
    if (directive == Directive::Elif)
        branch = ParseCondition(trimmedUtf8.substr(2), true);  // "$$ELIF(X)" parses as "$$IF(X)" would
    // The older branches are moved out before `top` joins them, which keeps the list flat. For
    // $$IF(A), $$ELIF(B), $$ELSE the last branch has no terms and the earlier branches A and B.
    branch.earlierBranches = std::move(top.earlierBranches);
    top.earlierBranches.clear();
    branch.earlierBranches.push_back(std::move(top));
    top = std::move(branch);
}

int CProjectGenerator::LoopPasses(std::string_view trimmedUtf8) const
{
    // The argument names a symbol and is not itself a number. Lookup sees the pass of an enclosing
    // loop, so an inner loop can have a different count in each outer pass.
    const std::string& value = Lookup(std::string(DirectiveArgument(trimmedUtf8, std::string_view("$$BEGINLOOP").size())));
    int passes = 0;
    for (char c : TrimLine(value)) {
        // Anything but digits means no passes at all, and so does a missing or empty value.
        if (c < '0' || c > '9')
            return 0;
        // Capped after every digit, so a long row of digits stays at the limit instead of
        // overflowing.
        passes = std::min(kMaxLoopPasses, passes * 10 + (c - '0'));
    }
    return passes;
}

// The $$ENDLOOP that closes the loop opened at `begin` (nested loops counted), or `end` when the
// loop is never closed: its lines then run to the end.
std::size_t CProjectGenerator::LoopEnd(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end) const
{
    int nesting = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const Directive d = Classify(TrimLine(lines[i]));
        if (d == Directive::BeginLoop)
            ++nesting;
        else if (d == Directive::EndLoop && nesting-- == 0)
            return i;
    }
    return end;
}

// Returns 0, or -1 with an empty list when the temporary file can't be written or read back. That
// file goes into the project folder, which must already exist.
int CProjectGenerator::ReadFileList(std::string_view bytes)
{
    conditionStack_.clear();
    fileList_.clear();
    // Both are made once for each list, so all files generated from it carry the same two values.
    // They are set before the lines are read because entry names may use them too.
    symbols_["PROJECT_GUID"] = NewGuid();
    symbols_["SOLUTION_GUID"] = NewGuid();

    const std::optional<std::string> copy = ThroughTemporaryFile(PathFromUtf8(projectFolder_ + "NewProj.inf~"), bytes);
    if (!copy)
        return -1;
    const std::vector<std::string_view> lines = SplitTemplateLines(*copy);
    ReadListLines(lines, 0, lines.size());
    // A block left open at the end of the list ends there and takes its condition with it.
    conditionStack_.clear();
    return 0;
}

// Loops are unrolled and names substituted now, while conditions are only recorded with each entry
// and tested by Generate. A symbol changed between the two stages therefore affects which entries
// are written, but not their names. The function calls itself for each loop pass.
void CProjectGenerator::ReadListLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end)
{
    const std::size_t base = conditionStack_.size();
    for (std::size_t i = begin; i < end; ++i) {
        // `trimmed` is a view into this string, which has to live as long as the loop body.
        const std::string line = AnsiToUtf8(lines[i]);
        const std::string_view trimmed = TrimLine(line);
        const Directive directive = Classify(trimmed);
        if (trimmed.empty() || directive == Directive::Comment)
            continue;
        switch (directive) {
        case Directive::If:
            conditionStack_.push_back(ParseCondition(trimmed, Host()));
            continue;
        case Directive::EndIf:
            if (conditionStack_.size() > base)
                conditionStack_.pop_back();
            continue;  // a stray $$ENDIF at the outermost level is ignored
        case Directive::Elif:
        case Directive::Else:
            if (conditionStack_.size() > base)
                EnterBranch(trimmed, directive);
            continue;
        case Directive::BeginLoop: {
            const std::size_t stop = LoopEnd(lines, i, end);
            const int passes = LoopPasses(trimmed);
            // Restored after the loop so that the rest of an enclosing loop's body sees its own
            // pass again.
            const int outer = loopPass_;
            for (int pass = 0; pass < passes; ++pass) {
                loopPass_ = pass;
                ReadListLines(lines, i + 1, stop);
            }
            loopPass_ = outer;
            // Moves to the $$ENDLOOP, which the for loop then steps past. For a loop that is never
            // closed this is `end`, and reading stops.
            i = stop;
            continue;
        }
        case Directive::EndLoop:
        case Directive::Include:
        case Directive::SetDefaultLang:
            continue;
        default:
            break;
        }
        if (conditionStack_.empty() && StartsWith(trimmed, "$$"))
            continue;  // outside blocks every other "$$" line is ignored

        // Substitution comes before the marks and tabs are looked for, so a symbol's value may
        // supply them as well.
        const std::string entryLine = Substitute(trimmed);
        TemplateFileEntry entry;
        entry.conditions = conditionStack_;
        entry.loopPass = loopPass_;
        std::string_view rest = entryLine;
        // A leading slash makes the entry a folder: "/res" asks for the folder "res".
        if (StartsWith(rest, "/")) {
            entry.kind = TemplateFileEntry::Kind::Directory;
            entry.text = false;
            entry.destination = std::string(rest.substr(1));
        } else {
            // The host accepts its marks in any order and number before the source name: "=-a.bin"
            // is a file copied byte for byte and not added to the project.
            for (;;) {
                if (StartsWith(rest, "="))
                    entry.text = false;
                else if (Host() && StartsWith(rest, "-"))
                    entry.addToProject = false;
                else if (Host() && StartsWith(rest, ":"))
                    entry.resource = true;
                else
                    break;
                rest.remove_prefix(1);
                if (!Host())
                    break;  // a new project's list knows "=" alone, once
            }
            // Source and destination are separated by a tab, and anything from a second tab on is
            // dropped. Without a tab the destination stays empty, and Generate will put the entry
            // among the skipped ones.
            const std::size_t tab = rest.find('\t');
            entry.source = std::string(rest.substr(0, tab));
            if (tab != std::string_view::npos) {
                const std::size_t tab2 = rest.find('\t', tab + 1);
                entry.destination = std::string(rest.substr(tab + 1, tab2 == std::string_view::npos ? std::string_view::npos : tab2 - tab - 1));
            }
        }
        fileList_.push_back(std::move(entry));
    }
    // Closes the blocks opened in this range and left open, so the next pass of a loop starts from
    // the same stack as the first. Pops never go below `base`, so this can only shrink the stack.
    conditionStack_.resize(base);
}

std::optional<std::string> CProjectGenerator::FindPreferringLanguage(const std::string& name) const
{
    if (!defaultLanguage_.empty()) {
        // A dot counts as the start of an extension only after the last separator. With the
        // language "DEU", "res/a.rc" is tried as "res/a_DEU.rc", and "v1.0/readme" as
        // "v1.0/readme_DEU".
        const std::size_t slash = name.find_last_of("\\/");
        const std::size_t dot = name.rfind('.');
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        const std::string localised = hasExtension ? name.substr(0, dot) + "_" + defaultLanguage_ + name.substr(dot)
                                                   : name + "_" + defaultLanguage_;
        if (std::optional<std::string> bytes = FindTemplate(localised))
            return bytes;
    }
    return FindTemplate(name);
}

std::string CProjectGenerator::ExpandText(std::string_view bytes, ValueForm form)
{
    // Only this entry point clears the errors. Generate clears them once for each run and gathers
    // those of all its files, so ProduceFile calls ExpandTemplate directly.
    errors_.clear();
    return ExpandTemplate(bytes, form);
}

std::string CProjectGenerator::ExpandTemplate(std::string_view bytes, ValueForm form)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const std::vector<std::string_view> lines = SplitTemplateLines(bytes);
    // Decided once from the outer template. Included templates follow it whatever their own first
    // bytes are, so one output never mixes encodings.
    utf8Text_ = StartsWithUtf8Mark(bytes);
    ExpandLines(lines, 0, lines.size(), form, out);
    return out;
}

void CProjectGenerator::ExpandLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
                                    ValueForm form, std::string& out)
{
    // An unterminated block must not reach past the lines it was opened in.
    const std::size_t base = conditionStack_.size();
    for (std::size_t i = begin; i < end; ++i) {
        const std::string_view raw = lines[i];
        const std::string_view trimmed = TrimLine(raw);
        const Directive directive = Classify(trimmed);
        // Block directives are handled before the conditions are tested. An $$IF inside a block
        // that fails must still be pushed, or its $$ENDIF would close the outer block.
        switch (directive) {
        case Directive::Comment:
            continue;
        case Directive::If:
            conditionStack_.push_back(ParseCondition(AnsiToUtf8(trimmed), Host()));
            continue;
        case Directive::EndIf:
            if (conditionStack_.size() > base) {
                conditionStack_.pop_back();
                continue;
            }
            break;  // at the outermost level it is ordinary text
        case Directive::Elif:
        case Directive::Else:
            if (conditionStack_.size() > base)
                EnterBranch(AnsiToUtf8(trimmed), directive);
            continue;
        case Directive::EndLoop:
            continue;
        default:
            break;
        }
        if (!ConditionsHold(conditionStack_)) {
            // A loop in a block that fails is skipped whole; otherwise its body would be walked
            // once outside any pass.
            if (directive == Directive::BeginLoop)
                i = LoopEnd(lines, i, end);
            continue;
        }
        switch (directive) {
        case Directive::BeginLoop: {
            const std::size_t stop = LoopEnd(lines, i, end);
            const int passes = LoopPasses(AnsiToUtf8(trimmed));
            const int outer = loopPass_;
            for (int pass = 0; pass < passes; ++pass) {
                loopPass_ = pass;
                // Each pass reads the same lines again with another loopPass_, so only the values
                // found by Lookup differ. Zero passes write nothing.
                ExpandLines(lines, i + 1, stop, form, out);
            }
            loopPass_ = outer;
            i = stop;
            continue;
        }
        case Directive::Include: {
            // DirectiveArgument returns a view into the temporary made by AnsiToUtf8, which lives
            // until the end of this statement; Substitute makes its own string in time. The name
            // may contain symbols.
            const std::string name = Substitute(DirectiveArgument(AnsiToUtf8(trimmed), std::string_view("$$INCLUDE").size()));
            const std::optional<std::string> bytes = FindPreferringLanguage(name);
            if (!bytes) {
                // Expansion goes on without the included text and the file is still written, but
                // the recorded error makes Generate return false.
                errors_.push_back("The template \"" + name + "\" to include can't be found.");
            } else if (includeDepth_ >= kMaxIncludeDepth) {
                errors_.push_back("The template \"" + name + "\" is included too deeply (an include includes itself?).");
            } else {
                const std::vector<std::string_view> included = SplitTemplateLines(*bytes);
                // Counts the includes open at this moment, not all of them: two includes one after
                // the other each run at the same depth.
                ++includeDepth_;
                ExpandLines(included, 0, included.size(), form, out);
                --includeDepth_;
            }
            continue;
        }
        case Directive::SetDefaultLang:
            // The argument names a symbol whose value becomes the language. It applies to later
            // includes, also in the files that follow, until another such directive replaces it;
            // an empty value turns the preference off.
            defaultLanguage_ = Lookup(std::string(DirectiveArgument(AnsiToUtf8(trimmed), std::string_view("$$SET_DEFAULT_LANG").size())));
            continue;
        default:
            break;
        }
        // Symbol values are UTF-8, so code page text is raised to UTF-8 before they go in and
        // lowered again when the line is added to the output. Text that is already UTF-8 skips
        // both steps.
        const std::string text = utf8Text_ ? std::string(raw) : AnsiToUtf8(raw);
        std::string line;
        if (Host()) {
            // A value of several lines (the language preamble) takes the line end of the line
            // it goes into, as the host writes its files: no file mixes CR LF with bare LF.
            line = Substitute(DropLocalisationMarks(text), form);
            if (raw.ends_with("\r\n"))
                line = WithCrLf(line);
        } else {
            line = Substitute(text, form);
        }
        out += utf8Text_ ? line : Utf8ToAnsi(line);
    }
    conditionStack_.resize(base);
}

// Every way through ends with the entry in produced_ or its destination in skipped_. Generate must
// have set loopPass_ first, since expansion looks up symbols with it.
void CProjectGenerator::ProduceFile(const TemplateFileEntry& entry)
{
    // Looked up before the target is opened, so a missing template does not create or empty a
    // file.
    const std::optional<std::string> bytes = FindTemplate(entry.source);
    if (!bytes) {
        skipped_.push_back(entry.destination);
        return;
    }
    const std::string target = JoinNative(projectFolder_, entry.destination);
    std::ofstream out(PathFromUtf8(target), std::ios::binary | std::ios::trunc);
    if (!out) {
        skipped_.push_back(entry.destination);
        return;
    }
    // These bytes are written without looking for directives or symbols. The hook gets a copy
    // because it may change what it is given.
    if (!entry.text) {
        if (produceHook_) {
            std::string copy = *bytes;
            produceHook_(entry, copy);
            out.write(copy.data(), std::streamsize(copy.size()));
        } else {
            out.write(bytes->data(), std::streamsize(bytes->size()));
        }
    } else {
        // A macro name: the file's name as an identifier ("My App & Co.h" gives MYAPPCO).
        std::string symbol = "AFX_" + Utf8ToUpper(CppIdentifierFromName(FileStem(entry.destination))) + "_H__";
        // Characters 1 to 36 are the GUID without its braces. With the dashes turned into
        // underscores, "MainFrm.h" gives "AFX_MAINFRM_H__", the GUID and a final "_". A fresh GUID
        // for each file keeps the macro names of files with equal stems apart.
        const std::string guid = NewGuid();
        for (char c : guid.substr(1, 36))
            symbol += c == '-' ? '_' : c;
        symbol += '_';
        // Has to be set before the expansion below, which reads it; each text file replaces the
        // value of the one before.
        symbols_["FILE_NAME_SYMBOL"] = symbol;

        const std::optional<std::string> copy = ThroughTemporaryFile(PathFromUtf8(target + "~"), *bytes);
        if (!copy) {
            skipped_.push_back(entry.destination);
            return;
        }
        std::string expanded = ExpandTemplate(*copy, ValueFormFor(entry.destination));
        // The hook sees the finished text, in the encoding of the file, and may still change it.
        if (produceHook_)
            produceHook_(entry, expanded);
        out.write(expanded.data(), std::streamsize(expanded.size()));
    }
    // Closed before the test so that a failure while flushing counts as skipped, not as produced.
    out.close();
    if (!out)
        skipped_.push_back(entry.destination);
    else
        produced_.push_back(entry);
}

// Goes on after a file that fails, so one run reports all of them. True means nothing was skipped
// and no include failed; entries whose conditions do not hold count as neither.
bool CProjectGenerator::Generate()
{
    skipped_.clear();
    produced_.clear();
    errors_.clear();
    // Destinations of the files written so far, separators and case folded: a second entry for
    // one of them would write over the first (the systems the projects go to ignore case).
    std::set<std::string> written;
    for (const TemplateFileEntry& entry : fileList_) {
        // Symbols of a line read inside a loop keep meaning that pass's values.
        loopPass_ = entry.loopPass;
        const bool holds = ConditionsHold(entry.conditions);
        if (!holds) {
            // Back to no loop, so lookups made after this entry use the plain names again.
            loopPass_ = -1;
            continue;
        }
        // Nothing from a template may land outside the project folder.
        if (!IsContainedRelativePath(entry.destination)) {
            skipped_.push_back(entry.destination);
        } else if (entry.kind == TemplateFileEntry::Kind::Directory) {
            // A folder that is already there is no error. Only one level is created, so the list
            // must name a parent folder before its child.
            std::error_code ec;
            fs::create_directory(PathFromUtf8(JoinNative(projectFolder_, entry.destination)), ec);
            produced_.push_back(entry);
        } else {
            // "res\A.ico" and "RES/a.ico" both give "RES/A.ICO". The key is taken only by entries
            // whose conditions hold, so alternatives under opposite conditions may share a
            // destination. It stays taken even if writing the file fails.
            std::string key = TemplateKey(entry.destination);
            std::replace(key.begin(), key.end(), '\\', '/');
            if (written.insert(key).second)
                ProduceFile(entry);
            else
                skipped_.push_back(entry.destination);
        }
        loopPass_ = -1;
    }
    return skipped_.empty() && errors_.empty();
}

}  // namespace newproj
