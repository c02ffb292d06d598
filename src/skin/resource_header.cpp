#include "skin/resource_header.h"

#include "skin/encodings.h"
#include "skin/file_io.h"
#include "skin/paths.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <time.h>

namespace skin {
namespace {

// The header's lines as the lookups read them: at most this many characters at a time.
constexpr std::size_t kMaxHeaderLine = 258;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimLeft8(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view TrimRight8(std::string_view s)
{
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    std::FILE* f = OpenRegularFileForReading(path);
    if (!f)
        return false;
    char buf[1 << 14];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

template <class F>
void ForEachHeaderLine(std::string_view text, F&& f)
{
    while (!text.empty()) {
        const std::size_t limit = text.size() < kMaxHeaderLine ? text.size() : kMaxHeaderLine;
        std::size_t n = 0;
        while (n < limit && text[n] != '\n')
            ++n;
        if (n < limit)
            ++n;
        if (f(text.substr(0, n)))
            return;
        text.remove_prefix(n);
    }
}

// A #define line for `name`, without its line end. A line break inside a name would end the
// line and start another one of the skin file's choosing, so the name stops before it. Names
// are plain ASCII identifiers as a rule: those are copied straight, anything else goes as
// UTF-8.
void AppendDefineLine(std::string& out, std::u16string_view name, int number)
{
    constexpr std::string_view kDefine = "#define ";
    std::size_t cut = 0;
    bool ascii = true;
    for (; cut < name.size() && name[cut] != u'\r' && name[cut] != u'\n'; ++cut)
        ascii = ascii && name[cut] < 0x80;
    name = name.substr(0, cut);
    const std::size_t start = out.size();
    out += kDefine;
    // The usual name, plain ASCII of modest length, is widened on the stack and appended once.
    constexpr std::size_t kShortName = 128;
    if (ascii && name.size() <= kShortName) {
        char bytes[kShortName];
        std::copy(name.begin(), name.end(), bytes);
        out.append(bytes, name.size());
    } else {
        out += ToUtf8(name);
    }
    const std::size_t length = out.size() - start;
    const std::size_t pad = length < kResourceNumberColumn - 1 ? kResourceNumberColumn - 1 - length : 1;
    char tail[kResourceNumberColumn + 16];
    std::fill_n(tail, pad, ' ');
    const char* end = std::to_chars(tail + pad, tail + sizeof tail, number).ptr;
    out.append(tail, std::size_t(end - tail));
}

}  // namespace

// The names met so far, for one line per distinct name: views into the snapshot's records in
// the order met, and an open-addressing table of small slots (part of the hash and the name's
// place) sized once, so a skin of many thousand names costs no allocation per name and a probe
// stays in the cache.
class ResourceHeaderBuilder::NameSet {
public:
    explicit NameSet(std::size_t names)
    {
        std::size_t size = 16;
        while (size < names * 2)
            size *= 2;
        slots_.resize(size);
        names_.reserve(names);
    }
    static std::size_t HashOf(std::u16string_view name) { return std::hash<std::u16string_view>{}(name); }
    // Starts fetching the slot where a name of `hash` is looked for.
    void Prefetch(std::size_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
    // True when `name` was not in the set (it is now).
    bool Insert(std::u16string_view name, std::size_t hash)
    {
        if (names_.size() * 2 >= slots_.size())
            Grow();  // more names than announced
        Slot* s = Find(name, hash);
        if (s->place != 0)
            return false;
        names_.push_back(name);
        *s = Slot{std::uint32_t(hash), std::uint32_t(names_.size())};
        return true;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;   // the low half of the name's hash
        std::uint32_t place = 0;  // 1 + the name's place in names_; 0: free
    };
    // The slot holding `name`, or the free one where it belongs.
    Slot* Find(std::u16string_view name, std::size_t hash)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.place == 0 || (s.hash == std::uint32_t(hash) && names_[s.place - 1] == name))
                return &s;
        }
    }
    void Grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.place == 0)
                continue;
            std::size_t i = HashOf(names_[s.place - 1]) & mask;
            while (slots_[i].place != 0)
                i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::vector<std::u16string_view> names_;
};

std::string ResourceDefineLine(std::u16string_view name, int number)
{
    std::string line;
    AppendDefineLine(line, name, number);
    return line;
}

std::size_t NameCountOf(const SkinSnapshot& windows)
{
    std::size_t names = 0;
    for (const WindowSnapshot& w : windows)
        names += 1 + w.controls.size();
    return names;
}

ResourceHeaderBuilder::ResourceHeaderBuilder(std::size_t names)
    : seen_(std::make_unique<NameSet>(names)),
      text_("//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n")
{
    text_.reserve(text_.size() + names * 48);
}

ResourceHeaderBuilder::~ResourceHeaderBuilder() = default;

// Names are defined in the order added, each a few steps after it came, by when its slot is
// in the cache.
void ResourceHeaderBuilder::Add(std::u16string_view name)
{
    if (added_ - defined_ == kAhead)
        Define(defined_++ % kAhead);
    const std::size_t hash = NameSet::HashOf(name);
    seen_->Prefetch(hash);
    pending_[added_ % kAhead] = name;
    pendingHash_[added_ % kAhead] = hash;
    ++added_;
}

void ResourceHeaderBuilder::Define(std::size_t pending)
{
    const std::u16string_view name = pending_[pending];
    if (!seen_->Insert(name, pendingHash_[pending]))
        return;  // one line per distinct name, with the number of its first use
    AppendDefineLine(text_, name, number_++);
    text_ += "\r\n";
}

const std::string& ResourceHeaderBuilder::text()
{
    while (defined_ < added_)
        Define(defined_++ % kAhead);
    return text_;
}

std::string ResourceHeaderBuilder::take()
{
    text();
    return std::move(text_);
}

std::string ResourceHeaderText(const SkinSnapshot& windows)
{
    ResourceHeaderBuilder header(NameCountOf(windows));
    for (const WindowSnapshot& w : windows) {
        header.Add(w.window->IDs);
        for (const ControlSnapshot& c : w.controls)
            header.Add(c.record->IDs);
    }
    return header.take();
}

namespace {

// The header the lookups read last, with the number of the first line defining each name, and
// the state of the file it was read from: a test window asks for the number of each of its
// controls in turn, and the header of a skin of thousands of windows is megabytes long.
struct HeaderIndex {
    std::filesystem::path path;
    FileStamp stamp;
    // Written well before it was read: a later write gives it another time. (The file system's
    // clock may tick coarsely, so a write in the same tick as the read could leave the times
    // as they were; such a header is read again at the next lookup.)
    bool settled = false;
    std::unordered_map<std::string, int> ids;

    bool Describes(const std::filesystem::path& p, const FileStamp& now) const
    {
        return settled && p == path && now == stamp && now.changedNs == stamp.changedNs;
    }
};

// What follows "#define" and the spaces and tabs after it on a line that starts with it.
std::optional<std::string_view> AfterDefine(std::string_view line)
{
    std::string_view s = TrimLeft8(line);
    if (s.substr(0, 7) != "#define")
        return std::nullopt;
    s.remove_prefix(7);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::mutex g_indexMutex;
std::unique_ptr<HeaderIndex> g_index;

// Every name the lookup below would find in `text`, with the number it would give: the name is
// what stands between "#define" and the next space or tab.
std::unordered_map<std::string, int> IndexHeader(std::string_view text)
{
    std::unordered_map<std::string, int> ids;
    ForEachHeaderLine(text, [&](std::string_view line) {
        const std::optional<std::string_view> defined = AfterDefine(line);
        if (!defined)
            return false;
        const std::string_view s = *defined;
        const std::size_t end = s.find_first_of(" \t");
        if (end == std::string_view::npos || end == 0)
            return false;
        const std::string number(TrimRight8(TrimLeft8(s.substr(end))));
        ids.emplace(std::string(s.substr(0, end)), ParseInt(FromUtf8(number)));
        return false;
    });
    return ids;
}

}  // namespace

int ResourceIdIn(const std::filesystem::path& header, std::u16string_view name)
{
    const std::string wanted = ToUtf8(name);
    // A name without spaces or tabs, as names are, is answered from the index of the header
    // while the file stays as it was read.
    const std::optional<FileStamp> now =
        wanted.find_first_of(" \t") == std::string::npos ? StampOf(header) : std::nullopt;
    if (now && now->regular) {
        const std::lock_guard<std::mutex> lock(g_indexMutex);
        if (!g_index || !g_index->Describes(header, *now)) {
            g_index.reset();
            timespec readAt{};
            ::clock_gettime(CLOCK_REALTIME, &readAt);
            std::string text;
            if (!ReadWholeFile(header, text))
                return -1;
            auto index = std::make_unique<HeaderIndex>();
            index->path = header;
            index->stamp = *now;
            constexpr std::int64_t kSettled = 100'000'000;  // 0.1 s: many ticks of any file system's clock
            const std::int64_t readAtNs = std::int64_t(readAt.tv_sec) * 1'000'000'000 + readAt.tv_nsec;
            index->settled = readAtNs - std::max(now->modifiedNs, now->changedNs) > kSettled;
            index->ids = IndexHeader(text);
            g_index = std::move(index);
        }
        const auto found = g_index->ids.find(wanted);
        return found == g_index->ids.end() ? 0 : found->second;
    }
    std::string text;
    if (!ReadWholeFile(header, text))
        return -1;
    int result = 0;
    ForEachHeaderLine(text, [&](std::string_view line) {
        const std::optional<std::string_view> defined = AfterDefine(line);
        if (!defined)
            return false;
        const std::string_view s = *defined;
        // Exactly the name, then a space or a tab: IDC_BTN_1 is not IDC_BTN_10.
        if (s.substr(0, wanted.size()) != wanted || s.size() <= wanted.size() ||
            (s[wanted.size()] != ' ' && s[wanted.size()] != '\t'))
            return false;
        const std::string number(TrimRight8(TrimLeft8(s.substr(wanted.size()))));
        result = ParseInt(FromUtf8(number));
        return true;
    });
    return result;
}

int ResourceIdOf(std::u16string_view name) { return ResourceIdIn(ToFsPath(ResourceHeaderPath()), name); }

std::u16string ResourceNameIn(const std::filesystem::path& header, int number)
{
    std::string text;
    if (!ReadWholeFile(header, text))
        return std::u16string();
    char buf[16];
    const std::string_view wanted(buf, std::size_t(std::to_chars(buf, buf + sizeof buf, number).ptr - buf));
    std::u16string result;
    ForEachHeaderLine(text, [&](std::string_view line) {
        if (line.find("#define") == std::string_view::npos)
            return false;
        const std::string_view s = TrimRight8(line);
        const std::size_t space = s.rfind(' ');
        const std::string_view numberText = space == std::string_view::npos ? s : s.substr(space + 1);
        if (numberText != wanted)
            return false;
        // The line's second word: the name after "#define".
        std::string_view rest = TrimLeft8(s);
        while (!rest.empty() && !IsBlank(rest.front()))
            rest.remove_prefix(1);
        rest = TrimLeft8(rest);
        std::size_t end = 0;
        while (end < rest.size() && !IsBlank(rest[end]))
            ++end;
        result = FromUtf8(rest.substr(0, end));
        return true;
    });
    return result;
}

std::u16string ResourceNameOf(int number) { return ResourceNameIn(ToFsPath(ResourceHeaderPath()), number); }

}  // namespace skin
