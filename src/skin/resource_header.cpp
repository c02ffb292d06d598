#include "skin/resource_header.h"

#include "skin/encodings.h"
#include "skin/file_io.h"
#include "skin/paths.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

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

// A name as it may stand in the header: a line break inside it would end the #define line and
// start another one of the skin file's choosing. Names are plain ASCII identifiers as a rule,
// so those are copied straight; anything else goes as UTF-8.
void AppendHeaderName(std::string& out, std::u16string_view name)
{
    name = name.substr(0, name.find_first_of(u"\r\n", 0, 2));
    bool ascii = true;
    for (const char16_t c : name)
        ascii = ascii && c < 0x80;
    if (!ascii) {
        out += ToUtf8(name);
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + name.size());
    char* p = out.data() + at;
    for (const char16_t c : name)
        *p++ = char(c);
}

void AppendDefineLine(std::string& out, std::u16string_view name, int number)
{
    const std::size_t start = out.size();
    out += "#define ";
    AppendHeaderName(out, name);
    const std::size_t length = out.size() - start;
    if (length < kResourceNumberColumn - 1)
        out.append(kResourceNumberColumn - 1 - length, ' ');
    else
        out.push_back(' ');
    char buf[16];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, number).ptr);
}

// The names met so far, for one line per distinct name: an open-addressing table of views
// into the snapshot's records, sized once, so a skin of many thousand names costs no
// allocation per name.
class NameSet {
public:
    explicit NameSet(std::size_t names)
    {
        std::size_t size = 16;
        while (size < names * 2)
            size *= 2;
        slots_.resize(size);
    }
    // True when `name` was not in the set (it is now).
    bool Insert(std::u16string_view name)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = std::hash<std::u16string_view>{}(name) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.used) {
                s = Slot{name, true};
                return true;
            }
            if (s.name == name)
                return false;
        }
    }

private:
    struct Slot {
        std::u16string_view name;
        bool used = false;
    };
    std::vector<Slot> slots_;
};

}  // namespace

std::string ResourceDefineLine(std::u16string_view name, int number)
{
    std::string line;
    AppendDefineLine(line, name, number);
    return line;
}

std::string ResourceHeaderText(const SkinSnapshot& windows)
{
    std::string out = "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n";
    std::size_t names = 0;
    for (const WindowSnapshot& w : windows)
        names += 1 + w.controls.size();
    NameSet seen(names);
    out.reserve(out.size() + names * 48);
    int number = kFirstResourceNumber;
    auto add = [&](const Text& name) {
        if (!seen.Insert(name))
            return;  // one line per distinct name, with the number of its first use
        AppendDefineLine(out, name, number++);
        out += "\r\n";
    };
    for (const WindowSnapshot& w : windows) {
        add(w.window->IDs);
        for (const ControlSnapshot& c : w.controls)
            add(c.record->IDs);
    }
    return out;
}

int ResourceIdIn(const std::filesystem::path& header, std::u16string_view name)
{
    std::string text;
    if (!ReadWholeFile(header, text))
        return -1;
    const std::string wanted = ToUtf8(name);
    int result = 0;
    ForEachHeaderLine(text, [&](std::string_view line) {
        std::string_view s = TrimLeft8(line);
        if (s.substr(0, 7) != "#define")
            return false;
        s.remove_prefix(7);
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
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
