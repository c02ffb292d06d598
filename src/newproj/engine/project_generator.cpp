#include "project_generator.h"

#include "code_page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace newproj {
namespace {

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

// The destination's file name without folder and extension.
std::string_view FileStem(std::string_view destination)
{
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
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return key;
}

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
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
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
    if (relative.empty() || relative.front() == '\\' || relative.front() == '/')
        return false;
    std::size_t start = 0;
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
    projectFolder_ = location_ + name;
    if (!EndsWithSeparator(projectFolder_))
        projectFolder_ += NativeSeparator();
}

const std::string& CProjectGenerator::Lookup(const std::string& name) const
{
    const auto it = symbols_.find(name);
    return it == symbols_.end() ? kEmpty : it->second;
}

std::string CProjectGenerator::NewGuid()
{
    const std::uint64_t hi = random_();
    std::uint64_t lo = random_();
    std::array<unsigned char, 16> b{};
    for (int i = 0; i < 8; ++i) {
        b[i] = static_cast<unsigned char>(hi >> (56 - 8 * i));
        b[8 + i] = static_cast<unsigned char>(lo >> (56 - 8 * i));
    }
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

TemplateCondition CProjectGenerator::ParseCondition(std::string_view trimmedLine)
{
    std::string_view text = TrimLine(trimmedLine.substr(std::min<std::size_t>(4, trimmedLine.size())));
    while (!text.empty() && text.front() == '(')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ')')
        text.remove_suffix(1);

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
        if (!term.empty() && term.front() == '!')
            condition.terms.emplace_back(std::string(term.substr(1)), "0");
        else
            condition.terms.emplace_back(std::string(term), "1");
    }
    return condition;
}

bool CProjectGenerator::ConditionsHold(const std::vector<TemplateCondition>& conditions) const
{
    for (const TemplateCondition& condition : conditions) {
        const bool holds = std::any_of(condition.terms.begin(), condition.terms.end(), [&](const auto& term) {
            return Lookup(term.first) == term.second;
        });
        if (!holds)
            return false;
    }
    return true;
}

ValueForm ValueFormFor(std::string_view destination)
{
    constexpr std::string_view kXmlProject = ".VCPROJ";
    if (destination.size() < kXmlProject.size())
        return ValueForm::Verbatim;
    return TemplateKey(destination.substr(destination.size() - kXmlProject.size())) == kXmlProject ? ValueForm::XmlText
                                                                                                   : ValueForm::Verbatim;
}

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

int CProjectGenerator::ReadFileList(std::string_view bytes)
{
    conditionStack_.clear();
    fileList_.clear();
    symbols_["PROJECT_GUID"] = NewGuid();
    symbols_["SOLUTION_GUID"] = NewGuid();

    const std::optional<std::string> copy = ThroughTemporaryFile(PathFromUtf8(projectFolder_ + "NewProj.inf~"), bytes);
    if (!copy)
        return -1;

    std::size_t depth = 0;
    for (std::string_view raw : SplitTemplateLines(*copy)) {
        const std::string line = AnsiToUtf8(raw);
        const std::string_view trimmed = TrimLine(line);
        if (trimmed.empty() || StartsWith(trimmed, "$$//"))
            continue;
        if (StartsWith(trimmed, "$$IF")) {
            conditionStack_.push_back(ParseCondition(trimmed));
            ++depth;
            continue;
        }
        if (depth > 0 && StartsWith(trimmed, "$$ENDIF")) {
            conditionStack_.pop_back();
            --depth;
            continue;
        }
        if (depth == 0 && StartsWith(trimmed, "$$"))
            continue;  // also a stray $$ENDIF at the outermost level

        const std::string entryLine = Substitute(trimmed);
        TemplateFileEntry entry;
        entry.conditions = conditionStack_;
        std::string_view rest = entryLine;
        if (StartsWith(rest, "/")) {
            entry.kind = TemplateFileEntry::Kind::Directory;
            entry.text = false;
            entry.destination = std::string(rest.substr(1));
        } else {
            if (StartsWith(rest, "=")) {
                entry.text = false;
                rest.remove_prefix(1);
            }
            const std::size_t tab = rest.find('\t');
            entry.source = std::string(rest.substr(0, tab));
            if (tab != std::string_view::npos) {
                const std::size_t tab2 = rest.find('\t', tab + 1);
                entry.destination = std::string(rest.substr(tab + 1, tab2 == std::string_view::npos ? std::string_view::npos : tab2 - tab - 1));
            }
        }
        fileList_.push_back(std::move(entry));
    }
    // A block left open at the end of the list ends there and takes its condition with it.
    conditionStack_.clear();
    return 0;
}

std::string CProjectGenerator::ExpandText(std::string_view bytes, ValueForm form)
{
    const std::size_t base = conditionStack_.size();
    std::size_t depth = 0;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::string_view raw : SplitTemplateLines(bytes)) {
        const std::string_view trimmed = TrimLine(raw);
        if (StartsWith(trimmed, "$$//"))
            continue;
        if (StartsWith(trimmed, "$$IF")) {
            conditionStack_.push_back(ParseCondition(AnsiToUtf8(trimmed)));
            ++depth;
            continue;
        }
        if (depth > 0) {
            if (StartsWith(trimmed, "$$ENDIF")) {
                conditionStack_.pop_back();
                --depth;
                continue;
            }
            if (!ConditionsHold(conditionStack_))
                continue;
        }
        out += Utf8ToAnsi(Substitute(AnsiToUtf8(raw), form));
    }
    // An unterminated block must not reach into the next template.
    conditionStack_.resize(base);
    return out;
}

void CProjectGenerator::ProduceFile(const TemplateFileEntry& entry)
{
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
    if (!entry.text) {
        out.write(bytes->data(), std::streamsize(bytes->size()));
    } else {
        std::string symbol = "AFX_" + Utf8ToUpper(FileStem(entry.destination)) + "_H__";
        const std::string guid = NewGuid();
        for (char c : guid.substr(1, 36))
            symbol += c == '-' ? '_' : c;
        symbol += '_';
        symbols_["FILE_NAME_SYMBOL"] = symbol;

        const std::optional<std::string> copy = ThroughTemporaryFile(PathFromUtf8(target + "~"), *bytes);
        if (!copy) {
            skipped_.push_back(entry.destination);
            return;
        }
        const std::string expanded = ExpandText(*copy, ValueFormFor(entry.destination));
        out.write(expanded.data(), std::streamsize(expanded.size()));
    }
    out.close();
    if (!out)
        skipped_.push_back(entry.destination);
}

bool CProjectGenerator::Generate()
{
    skipped_.clear();
    for (const TemplateFileEntry& entry : fileList_) {
        if (!ConditionsHold(entry.conditions))
            continue;
        // Nothing from a template may land outside the project folder.
        if (!IsContainedRelativePath(entry.destination)) {
            skipped_.push_back(entry.destination);
            continue;
        }
        if (entry.kind == TemplateFileEntry::Kind::Directory) {
            std::error_code ec;
            fs::create_directory(PathFromUtf8(JoinNative(projectFolder_, entry.destination)), ec);
            continue;
        }
        ProduceFile(entry);
    }
    return skipped_.empty();
}

}  // namespace newproj
