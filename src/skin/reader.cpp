#include "skin/reader.h"

#include "skin/encodings.h"
#include "skin/file_io.h"
#include "skin/fields.h"
#include "skin/kinds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace skin {
namespace {

// The file's lines: at most kMaxLineUnits units each, ending after their LF when it comes
// within that limit. The rest of a longer line is a line of its own. What a line says, its
// text, stops at a NUL character as a C string would; both are found in one pass.
struct Line {
    std::u16string_view raw;   // with its line end
    std::u16string_view text;  // up to the first NUL
};

class LineSource {
public:
    explicit LineSource(std::u16string_view units) : p_(units.data()), end_(units.data() + units.size()) {}

    bool Next(Line& line)
    {
        if (p_ == end_)
            return false;
        const std::size_t avail = std::size_t(end_ - p_);
        const std::size_t limit = avail < kMaxLineUnits ? avail : kMaxLineUnits;
        std::size_t n = 0;
        std::size_t nul = std::u16string_view::npos;
        // Four units at a time while none of them is below 0x0B (so neither LF nor NUL); the
        // word holding one goes to the unit-by-unit loop below.
        while (n + 4 <= limit) {
            std::uint64_t w;
            std::memcpy(&w, p_ + n, sizeof w);
            if (((w - 0x000B000B000B000Bull) & ~w & 0x8000800080008000ull) != 0)
                break;
            n += 4;
        }
        while (n < limit) {
            const char16_t c = p_[n];
            if (c > u'\n') {  // the common case: neither LF nor NUL
                ++n;
                continue;
            }
            if (c == u'\n') {
                ++n;  // the LF belongs to its line
                break;
            }
            if (c == u'\0' && nul == std::u16string_view::npos)
                nul = n;
            ++n;
        }
        line.raw = std::u16string_view(p_, n);
        line.text = nul == std::u16string_view::npos ? line.raw : line.raw.substr(0, nul);
        p_ += n;
        return true;
    }

private:
    const char16_t* p_;
    const char16_t* end_;
};

// Only a line that starts with CR ends a section (a line of spaces does not).
bool IsEmptyLine(std::u16string_view line) { return !line.empty() && line[0] == u'\r'; }

struct KeyValue {
    std::u16string_view key;
    std::u16string_view value;
};

// The key is what comes before the first '=' (trailing white space removed); the value lies
// between the first and the second '=', trimmed on both sides.
KeyValue SplitKeyLine(std::u16string_view text)
{
    const std::size_t eq = text.find(u'=');
    if (eq == std::u16string_view::npos)
        return {TrimRight(text), {}};
    std::u16string_view rest = text.substr(eq + 1);
    const std::size_t eq2 = rest.find(u'=');
    if (eq2 != std::u16string_view::npos)
        rest = rest.substr(0, eq2);
    return {TrimRight(text.substr(0, eq)), Trim(rest)};
}

// The section name: after '[', trailing white space and then every trailing ']' removed.
std::u16string_view SectionNameOf(std::u16string_view text)
{
    std::u16string_view name = TrimRight(text.substr(1));
    while (!name.empty() && name.back() == u']')
        name.remove_suffix(1);
    return name;
}

// The key table of one control kind (or of the window), hashed for the read loop (a skin has
// millions of key lines; a linear walk over forty keys each would dominate).
template <class Spec>
class KeyIndex {
public:
    explicit KeyIndex(std::span<const Spec> fields) : fields_(fields)
    {
        std::size_t size = 16;
        while (size < fields.size() * 4)
            size *= 2;
        slots_.assign(size, -1);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!fields[i].isRead())
                continue;
            std::size_t h = Hash(fields[i].key) & (size - 1);
            while (slots_[h] >= 0)
                h = (h + 1) & (size - 1);
            slots_[h] = int(i);
            if (fields[i].readIgnoringCase)
                caseless_.push_back(&fields[i]);
        }
    }

    const Spec* Find(std::u16string_view key) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t h = Hash(key) & mask; slots_[h] >= 0; h = (h + 1) & mask) {
            const Spec& f = fields_[slots_[h]];
            if (EqualsExactly(key, f.key))
                return &f;
        }
        for (const Spec* f : caseless_)
            if (EqualsIgnoringCase(key, f->key))
                return f;
        return nullptr;
    }

private:
    template <class S>
    static std::size_t Hash(const S& key)
    {
        std::size_t h = 1469598103934665603ull;
        for (auto c : key)
            h = (h ^ std::size_t(static_cast<std::make_unsigned_t<decltype(c)>>(c))) * 1099511628211ull;
        return h;
    }

    std::span<const Spec> fields_;
    std::vector<int> slots_;
    std::vector<const Spec*> caseless_;
};

const KeyIndex<FieldSpec>& KeyIndexOf(ControlKind kind)
{
    static const auto indexes = [] {
        std::vector<std::unique_ptr<KeyIndex<FieldSpec>>> v;
        for (ControlKind k : AllControlKinds())
            v.push_back(std::make_unique<KeyIndex<FieldSpec>>(FieldsOf(k)));
        return v;
    }();
    return *indexes[IndexOf(kind)];
}

const KeyIndex<WindowFieldSpec>& WindowKeyIndex()
{
    static const KeyIndex<WindowFieldSpec> index(WindowFieldTable());
    return index;
}

void Assign(Text& field, std::u16string_view value) { field.assign(value.data(), value.size()); }

// False when the value did not convert and the field was left as it was.
template <class Spec>
bool ApplyField(const Spec& f, typename Spec::Record& r, std::u16string_view value)
{
    return VisitField(f, r, Overloaded{
        [&](int& v) {
            switch (f.form) {
            case FieldForm::HorAlignKeyword: v = HorAlignFromKeyword(value); break;
            case FieldForm::VerAlignKeyword: v = VerAlignFromKeyword(value); break;
            case FieldForm::SpinAlignKeyword: v = SpinAlignFromKeyword(value); break;
            default: v = ParseInt(value); break;
            }
            return true;
        },
        [&](Colour& c) {
            if (const int shift = ChannelShiftOf(f.form); shift >= 0) {
                c = WithChannel(c, shift, ParseInt(value));
            } else {
                c = ParseColour(value);
            }
            return true;
        },
        [&](LogFont& font) {
            const std::optional<LogFont> decoded = DecodeFont(value);
            if (decoded)
                font = *decoded;
            return decoded.has_value();
        },
        [&](SkinRect& rect) {
            rect = ParseRect(value);
            return true;
        },
        [&](Text& text) {
            if (f.form == FieldForm::Quoted) {
                Assign(text, value.size() < 2 ? std::u16string_view() : value.substr(1, value.size() - 2));
            } else if (f.form == FieldForm::Copied) {
                // Our files carry these images as bare names beside the skin. A folder here can
                // only come from a foreign file, and the next save would copy whatever it names
                // into the skin's folder; so only the name is kept, looked up in the skin folder.
                Assign(text, FileNameOf(value));
            } else {
                Assign(text, value);
            }
            return true;
        },
    });
}

bool IsTypeLine(std::u16string_view text) { return text.size() >= 5 && EqualsIgnoringCase(text.substr(0, 5), "Type="); }

class SkinParser {
public:
    SkinParser(std::u16string_view units, SkinModel& model, std::vector<UnreadValue>* unread)
        : lines_(units), model_(model), unread_(unread)
    {
    }

    void Run()
    {
        Line line;
        // The first line carries the byte-order mark and never starts a section.
        if (!lines_.Next(line))
            return;
        ForEachSection([&](std::u16string_view section, std::u16string_view type) {
            if (EqualsExactly(type, "window")) {
                ReadWindow();
            } else if (const std::optional<ControlKind> kind = KindFromKeyword(type)) {
                ReadControl(section, *kind);
            }
            return true;
        });
    }

    // The control sections of text that holds no whole file: every section of a control kind,
    // whatever window it names; the text's first line may start one.
    void RunControls(ControlSections& out, std::size_t limit)
    {
        ForEachSection([&](std::u16string_view, std::u16string_view type) {
            if (EqualsExactly(type, "window"))
                return true;
            const std::optional<ControlKind> kind = KindFromKeyword(type);
            if (!kind) {
                ++out.unknownSections;
                if (out.unknownTypes.size() < ControlSections::kTypesKept &&
                    std::find(out.unknownTypes.begin(), out.unknownTypes.end(), type) == out.unknownTypes.end())
                    out.unknownTypes.emplace_back(type);
                return true;
            }
            if (out.controls.size() >= limit) {
                out.overLimit = true;
                return false;
            }
            out.controls.push_back(ReadControlKeys(*kind, pending_.size()));
            return true;
        });
        pending_.clear();
    }

    // Hands the values passed over to the caller, numbered by window and control.
    void Finish()
    {
        if (!unread_)
            return;
        std::unordered_map<const WindowRecord*, std::size_t> indexOf;
        for (std::size_t i = 0; i < model_.windows().size(); ++i)
            indexOf.emplace(model_.windows()[i].get(), i);
        for (Pending& p : pending_)
            unread_->push_back(UnreadValue{indexOf.at(p.window), p.control, std::string(p.field->key), std::move(p.text)});
        pending_.clear();
    }

private:
    // Calls `onSection(name, type)` for each section start that is followed by a "Type=" line,
    // with the type value; the keys are read by `onSection` (or passed over up to the next
    // section start). False from `onSection` stops the read.
    template <class F>
    void ForEachSection(F&& onSection)
    {
        Line line;
        while (lines_.Next(line)) {
            const std::u16string_view text = line.text;
            if (text.empty() || text[0] != u'[')
                continue;
            const std::u16string_view section = SectionNameOf(text);
            if (!lines_.Next(line))
                return;
            const std::u16string_view typeLine = line.text;
            if (!IsTypeLine(typeLine))
                continue;  // passed over up to the next section start
            if (!onSection(section, TrimRight(typeLine.substr(5))))
                return;
        }
    }

    // Runs over the key lines of a section: up to an empty line or the end of the text.
    template <class F>
    void ForEachKey(F&& apply)
    {
        Line line;
        while (lines_.Next(line) && !IsEmptyLine(line.raw))
            apply(SplitKeyLine(line.text));
    }

    void ReadWindow()
    {
        auto window = std::make_unique<WindowRecord>();
        const KeyIndex<WindowFieldSpec>& index = WindowKeyIndex();
        ForEachKey([&](const KeyValue& kv) {
            if (const WindowFieldSpec* f = index.Find(kv.key))
                ApplyField(*f, *window, kv.value);
        });
        // The channels count only while the mask is used.
        if (window->IsUseMaskColor == 0)
            window->MaskColor = kDefaultMaskColour;
        model_.AppendWindow(std::move(window));
        cacheValid_ = false;  // a window now exists that an earlier miss did not see
    }

    // A record of `kind` with the defaults, then the section's keys; the values that did not
    // convert are noted from `unreadBefore` on.
    std::unique_ptr<ControlRecord> ReadControlKeys(ControlKind kind, std::size_t unreadBefore)
    {
        std::unique_ptr<ControlRecord> record = CreateDefaultRecord(kind);
        const KeyIndex<FieldSpec>& index = KeyIndexOf(kind);
        ForEachKey([&](const KeyValue& kv) {
            const FieldSpec* f = index.Find(kv.key);
            if (!f)
                return;
            const bool converted = ApplyField(*f, *record, kv.value);
            if (unread_)
                NoteValue(unreadBefore, *f, kv.value, converted);
        });
        return record;
    }

    void ReadControl(std::u16string_view section, ControlKind kind)
    {
        const std::size_t unreadBefore = pending_.size();
        std::unique_ptr<ControlRecord> record = ReadControlKeys(kind, unreadBefore);
        WindowRecord* window = WindowOf(section);
        if (window) {
            for (std::size_t i = unreadBefore; i < pending_.size(); ++i) {
                pending_[i].window = window;
                pending_[i].control = window->controls.size();
            }
            window->controls.push_back(std::move(record));
        } else {
            pending_.resize(unreadBefore);  // no window of that name (yet): the record is dropped
        }
    }

    // A key that occurs twice takes its last value: only a last value that did not convert
    // is left unread.
    void NoteValue(std::size_t sectionStart, const FieldSpec& f, std::u16string_view value, bool converted)
    {
        auto it = std::find_if(pending_.begin() + std::ptrdiff_t(sectionStart), pending_.end(),
                               [&](const Pending& p) { return p.field == &f; });
        if (converted) {
            if (it != pending_.end())
                pending_.erase(it);
            return;
        }
        if (it == pending_.end())
            it = pending_.insert(pending_.end(), Pending{&f, nullptr, 0, {}});
        it->text.assign(value.data(), value.size());
    }

    struct Pending {
        const FieldSpec* field;
        const WindowRecord* window;
        std::size_t control;
        std::u16string text;
    };

    // The window a control section belongs to: its name up to the last underscore. Controls
    // follow their window, so the last answer is kept rather than looked up again.
    WindowRecord* WindowOf(std::u16string_view section)
    {
        const std::size_t cut = section.rfind(u'_');
        const std::u16string_view name = cut == std::u16string_view::npos ? std::u16string_view() : section.substr(0, cut);
        if (!cacheValid_ || name != cachedName_) {
            cachedName_.assign(name.data(), name.size());
            cachedWindow_ = model_.FindWindowRecord(name);
            cacheValid_ = true;
        }
        return cachedWindow_;
    }

    LineSource lines_;
    SkinModel& model_;
    std::vector<UnreadValue>* unread_;
    std::vector<Pending> pending_;
    bool cacheValid_ = false;
    std::u16string cachedName_;
    WindowRecord* cachedWindow_ = nullptr;
};

bool IsAbsoluteSkinPath(std::u16string_view path)
{
    return path.find(u':') != std::u16string_view::npos || (!path.empty() && IsSeparator(path[0]));
}

// Reads the whole regular file at `path` as UTF-16LE units; false when it cannot be read.
bool ReadUnits(const std::filesystem::path& path, std::u16string& units)
{
    std::FILE* f = OpenRegularFileForReading(path);
    if (!f)
        return false;
    std::u16string buffer;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec)
        buffer.resize(std::size_t(size / 2));
    std::size_t got = std::fread(buffer.data(), 2, buffer.size(), f);
    bool ok = !std::ferror(f);
    // The file may have grown since its size was taken: take what follows as well.
    char16_t chunk[4096];
    while (ok && got == buffer.size()) {
        const std::size_t more = std::fread(chunk, 2, 4096, f);
        if (more == 0)
            break;
        buffer.append(chunk, more);
        got = buffer.size();
        ok = !std::ferror(f);
    }
    std::fclose(f);
    if (!ok)
        return false;
    buffer.resize(got);
    if constexpr (std::endian::native == std::endian::big)
        for (char16_t& c : buffer)
            c = char16_t((c >> 8) | (c << 8));
    units = std::move(buffer);
    return true;
}

enum class Bom { Present, Absent, Unreadable };

Bom ByteOrderMarkOf(const std::filesystem::path& path)
{
    // Only a regular file is opened: a named pipe would wait for a writer that never comes.
    std::FILE* f = OpenRegularFileForReading(path);
    if (!f)
        return Bom::Unreadable;
    unsigned char bom[2] = {0, 0};
    const std::size_t n = std::fread(bom, 1, 2, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return Bom::Unreadable;
    return n == 2 && bom[0] == 0xFF && bom[1] == 0xFE ? Bom::Present : Bom::Absent;
}

}  // namespace

std::u16string_view KeyLineValue(std::u16string_view text) { return SplitKeyLine(text).value; }

void ParseSkinText(std::u16string_view units, SkinModel& model) { ParseSkinText(units, model, nullptr); }

void ParseSkinText(std::u16string_view units, SkinModel& model, std::vector<UnreadValue>* unread)
{
    model.ClearSkinModel();
    SkinParser parser(units, model, unread);
    parser.Run();
    parser.Finish();
}

ControlSections ReadControlSections(std::u16string_view units, std::size_t limit)
{
    if (!units.empty() && units.front() == u'\uFEFF')
        units.remove_prefix(1);
    ControlSections sections;
    SkinModel none;
    SkinParser parser(units, none, nullptr);
    parser.RunControls(sections, limit);
    return sections;
}

void ParseSkinBytes(std::string_view bytes, SkinModel& model) { ParseSkinBytes(bytes, model, nullptr); }

void ParseSkinBytes(std::string_view bytes, SkinModel& model, std::vector<UnreadValue>* unread)
{
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    ParseSkinText(units, model, unread);
}

int ReadSkinFileInto(const std::filesystem::path& path, SkinModel& model) { return ReadSkinFileInto(path, model, nullptr); }

int ReadSkinFileInto(const std::filesystem::path& path, SkinModel& model, std::vector<UnreadValue>* unread)
{
    std::u16string units;
    if (!ReadUnits(path, units))
        return -1;
    ParseSkinText(units, model, unread);
    return 0;
}

int ReadSkinFile() { return ReadSkinFileInto(ToFsPath(SkinFilePath()), TheSkinModel()); }

int OpenSkinFile(std::u16string_view path, bool checkUnicode) { return OpenSkinFile(path, checkUnicode, nullptr); }

int OpenSkinFile(std::u16string_view path, bool checkUnicode, std::vector<UnreadValue>* unread)
{
    const std::u16string resolved =
        IsAbsoluteSkinPath(path) ? std::u16string(path) : ProgramFolder() + std::u16string(path);
    const std::u16string previous = SkinFilePath();
    SetSkinFilePathOnly(resolved);

    const std::filesystem::path file = ToFsPath(resolved);
    std::error_code ec;
    if (resolved.empty() || !std::filesystem::exists(file, ec)) {
        SetSkinFilePathOnly(u"");
        return kOpenMissing;
    }
    if (checkUnicode && !path.empty()) {
        const Bom bom = ByteOrderMarkOf(file);
        // The skin that is still in SkinModel keeps its paths, so its images are still found.
        if (bom != Bom::Present)
            SetSkinFilePathOnly(previous);
        // A file that cannot be read at all says nothing about its encoding: it is not
        // reported as "not Unicode".
        if (bom == Bom::Unreadable)
            return kOpenUnreadable;
        if (bom == Bom::Absent) {
            ShowSkinMessage(u"The skin file:\"" + resolved + u"\" dosn't support Unicode!");
            return kOpenNotUnicode;
        }
    }
    // A file that exists but cannot be read leaves the model as it was.
    ReadSkinFileInto(ToFsPath(SkinFilePath()), TheSkinModel(), unread);
    SetResourceHeaderPath(ResourceHeaderPathIn(SkinFolder()));
    return kOpenOk;
}

}  // namespace skin
