#include "skin/writer.h"

#include "skin/encodings.h"
#include "skin/file_io.h"
#include "skin/fields.h"
#include "skin/kinds.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/resource_header.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_set>

#include <unistd.h>

namespace skin {
namespace {

// Every line must reach the reader whole: key, '=', value and CR LF within kMaxLineUnits.
constexpr std::size_t kMaxLineText = kMaxLineUnits - 2;

// The most units any one line takes: a line the reader takes whole, or a short key with a font.
constexpr std::size_t kMaxKeyUnits = 64;
constexpr std::size_t kLineRoom = std::max(kMaxLineUnits, kMaxKeyUnits + 1 + kFontTextLength + 2);

// The text is made in pieces of whole lines of about this many units; a piece's buffer holds
// one more line beyond it.
constexpr std::size_t kPieceUnits = 1u << 18;
constexpr std::size_t kBufferUnits = kPieceUnits + kLineRoom;

// True when `a` and `b` name one file: the same name in the same folder, or one file under
// two names (a file system that ignores case, a hard link).
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    if (a.lexically_normal() == b.lexically_normal())
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// The name an image is written under; blanks around it would be trimmed away on reading.
std::u16string_view ImageFileName(std::u16string_view image) { return Trim(FileNameOf(image)); }

// True when one of the four units in `w` is a line feed or a NUL (no lane borrows from the
// next unless one is zero, so the test is exact).
constexpr bool HasLineFeedOrNul(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0001000100010001u, highs = 0x8000800080008000u, lf = 0x000A000A000A000Au;
    const auto zeroLane = [&](std::uint64_t x) { return (x - ones) & ~x & highs; };
    return (zeroLane(w) | zeroLane(w ^ lf)) != 0;
}

// Copies to `to` as much of `v` as goes into a line that has `room` units left, and returns
// how much that is: all of it, or what comes before a line break or NUL (which would split or
// end the line on reading), and never half of a surrogate pair. `to` has room for `room` units.
std::size_t CopyFitted(char16_t* to, std::u16string_view v, std::size_t room)
{
    const std::size_t n = v.size() < room ? v.size() : room;
    const char16_t* from = v.data();
    // Four units at a time up to the first group that holds one of them, then one at a time.
    std::size_t i = 0;
    for (std::uint64_t w; i + 4 <= n; i += 4) {
        std::memcpy(&w, from + i, sizeof w);
        if (HasLineFeedOrNul(w))
            break;
        std::memcpy(to + i, &w, sizeof w);
    }
    for (; i < n && from[i] != u'\n' && from[i] != u'\0'; ++i)
        to[i] = from[i];
    if (i < v.size() && i > 0 && from[i - 1] >= 0xD800 && from[i - 1] <= 0xDBFF)
        --i;
    return i;
}

// A key and its '=' as the file holds them, in a slot of fixed size so that it is copied in
// one go (a key too long for the slot is widened as it is written).
constexpr std::size_t kKeySlotUnits = 32;
struct KeySlot {
    char16_t units[kKeySlotUnits] = {};
    std::size_t size = 0;  // 0: too long for the slot
};

template <class Spec>
std::vector<KeySlot> KeySlotsOf(std::span<const Spec> fields)
{
    std::vector<KeySlot> slots(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view key = fields[i].key;
        // Each line has room for kLineRoom units, which a longer key could overrun.
        if (key.size() > kMaxKeyUnits)
            throw std::logic_error("a skin file key longer than the writer allows");
        if (key.size() + 1 > kKeySlotUnits)
            continue;
        std::copy(key.begin(), key.end(), slots[i].units);
        slots[i].units[key.size()] = u'=';
        slots[i].size = key.size() + 1;
    }
    return slots;
}

// The key slots of each kind's table, in table order, and of the window's.
std::span<const KeySlot> KeySlotsOf(ControlKind kind)
{
    static const auto all = [] {
        std::array<std::vector<KeySlot>, kControlKindCount> slots;
        for (const ControlKind k : AllControlKinds())
            slots[IndexOf(k)] = KeySlotsOf(FieldsOf(k));
        return slots;
    }();
    return all[IndexOf(kind)];
}
std::span<const KeySlot> WindowKeySlots()
{
    static const std::vector<KeySlot> slots = KeySlotsOf(WindowFieldTable());
    return slots;
}

// Where the pieces of text go as they are made.
class PieceSink {
public:
    virtual ~PieceSink() = default;
    // Takes the `units` units at the start of `buffer` (whole lines) and leaves in `buffer`
    // one of kBufferUnits units to make the next piece in; false stops the text.
    virtual bool Take(char16_t*& buffer, std::size_t units) = 0;
    // The same for the last piece, which needs no buffer after it.
    virtual bool TakeLast(char16_t* buffer, std::size_t units) { return Take(buffer, units); }
};

// Makes the text into a buffer through a raw cursor: each line first makes sure of room for
// the longest it can be, then its units are plain stores.
class SkinTextWriter {
public:
    SkinTextWriter(PieceSink& sink, char16_t* buffer, const ImageCopier& copyImage, SkinTextStats* stats,
                   ResourceHeaderBuilder* header)
        : sink_(sink), buffer_(buffer), p_(buffer), copyImage_(copyImage), stats_(stats), header_(header)
    {
    }

    void Header()
    {
        StartLine();
        *p_++ = u'\uFEFF';
        Raw(u"// WARNING: DO NOT EDIT OR DELETE THIS SKIN FILE!");
        Raw(u"// FORMAT:UNICODE");
        Raw(u"// ", kMakerWebAddress);
        Raw(u"// ", kMakerContactAddress);
        Raw(u"// Tavrisk");
        Raw(u"");
        Raw(u"[Version]");
        Raw(u"Major=4");
        Raw(u"Minor=0");
        Raw(u"Build=1790");
        Raw(u"");
    }

    void Window(const WindowSnapshot& snap)
    {
        const WindowRecord& w = *snap.window;
        if (header_)
            header_->Add(w.IDs);
        // The controls find their window by the name its IDs line reads back as (trimmed, up
        // to a second '='), so their section names are made from that, not from the name as
        // held: " W " would otherwise lose every control of W on the next read.
        const std::u16string name = NameAsRead(w.IDs);
        Section(name, -1);
        Begin("Type");
        Ascii("window");
        End();
        Fields(WindowFieldTable(), WindowKeySlots(), w, {});
        Raw(u"");
        for (std::size_t i = 0; i < snap.controls.size(); ++i) {
            if (i + 1 < snap.controls.size())
                Prefetch(snap.controls[i + 1].record);
            if (header_)
                header_->Add(snap.controls[i].record->IDs);
            Control(name, int(i), snap.controls[i]);
        }
    }

    // Records are read field by field, far apart in memory: the next one is fetched while
    // this one is written.
    static void Prefetch(const ControlRecord* r)
    {
        const char* bytes = reinterpret_cast<const char*>(r);
        for (std::size_t at = 0; at < kPrefetchBytes; at += 64)
            __builtin_prefetch(bytes + at);
    }
    static constexpr std::size_t kPrefetchBytes = 1024;

    // Hands over the last piece; false when the sink stopped the text at any point.
    bool Finish()
    {
        if (!stopped_ && p_ != buffer_)
            stopped_ = !sink_.TakeLast(buffer_, std::size_t(p_ - buffer_));
        return !stopped_;
    }
    bool stopped() const { return stopped_; }

private:
    // What the reader makes of the window's IDs line "IDs=<ids>", as Window() writes it.
    static std::u16string NameAsRead(const Text& ids)
    {
        constexpr std::u16string_view key = u"IDs=";
        std::u16string line(kMaxLineText, u'\0');
        std::copy(key.begin(), key.end(), line.begin());
        line.resize(key.size() + CopyFitted(line.data() + key.size(), ids, kMaxLineText - key.size()));
        return std::u16string(KeyLineValue(line));
    }

    void Control(const Text& windowName, int position, const ControlSnapshot& c)
    {
        const ControlRecord& r = *c.record;
        Section(windowName, position);
        Begin("Type");
        Ascii(KeywordOf(r.kind()));
        End();
        Fields(FieldsOf(r.kind()), KeySlotsOf(r.kind()), r, c.rect);
        Raw(u"");
    }

    // The key lines of `fields` that their conditions let through; Rect is written as `rect`,
    // the live rectangle.
    template <class Spec>
    void Fields(std::span<const Spec> fields, std::span<const KeySlot> keys, const typename Spec::Record& r,
                const SkinRect& rect)
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Spec& f = fields[i];
            if (f.writeIf && !f.writeIf(r))
                continue;
            Begin(keys[i], f.key);
            VisitField(f, r, Overloaded{
                [&](const int& v) { Number(f.type, f.form, v); },
                [&](const Colour& v) {
                    if (f.form == FieldForm::Red) p_ = PutInt(p_, RedOf(v));
                    else if (f.form == FieldForm::Green) p_ = PutInt(p_, GreenOf(v));
                    else if (f.form == FieldForm::Blue) p_ = PutInt(p_, BlueOf(v));
                    else p_ = PutInt(p_, int(std::int32_t(v)));
                },
                [&](const LogFont& v) { Font(v); },
                [&](const SkinRect&) { p_ = PutRect(p_, rect); },
                [&](const Text& v) { TextValue(f.type, f.form, v); },
            });
            End();
        }
    }

    void Number(FieldType type, FieldForm form, int v)
    {
        const std::string_view keyword = form == FieldForm::Plain ? std::string_view() : KeywordInForm(form, v);
        if (!keyword.empty())
            Ascii(keyword);
        else if (type == FieldType::Flag)
            *p_++ = FlagChar(v);
        else
            p_ = PutInt(p_, v);
    }

    // Controls of a skin share a few fonts, and a font takes more units than anything else:
    // one written just before is copied rather than encoded again.
    void Font(const LogFont& v)
    {
        if (haveLastFont_ && v == lastFont_) {
            std::copy_n(lastFontText_, kFontTextLength, p_);
        } else {
            PutFont(lastFontText_, v);
            lastFont_ = v;
            haveLastFont_ = true;
            std::copy_n(lastFontText_, kFontTextLength, p_);
        }
        p_ += kFontTextLength;
    }

    void TextValue(FieldType type, FieldForm form, const Text& v)
    {
        // Every image the file names goes with it, whatever form its name is written in, so a
        // skin saved into another folder finds all of its pictures there.
        if (type == FieldType::Image && !v.empty() && copyImage_)
            copyImage_(v);
        switch (form) {
        case FieldForm::Quoted:
            *p_++ = u'"';
            Fitted(v, 1);  // room for the closing quote
            *p_++ = u'"';
            return;
        case FieldForm::Copied:
        case FieldForm::FileName: Fitted(ImageFileName(v)); return;
        case FieldForm::Echo: Fitted(v, 0, /*counted=*/false); return;  // not read back: a cut loses nothing
        default: Fitted(v); return;
        }
    }

    // "[name]" or "[name_position]".
    void Section(const Text& windowName, int position)
    {
        StartLine();
        *p_++ = u'[';
        char16_t suffix[1 + kMaxIntUnits];
        std::size_t suffixUnits = 0;
        if (position >= 0) {
            suffix[0] = u'_';
            suffixUnits = std::size_t(PutInt(suffix + 1, position) - suffix);
        }
        Fitted(windowName, suffixUnits + 1);
        p_ = std::copy_n(suffix, suffixUnits, p_);
        *p_++ = u']';
        End();
    }

    void Begin(const KeySlot& slot, std::string_view key)
    {
        if (slot.size == 0)
            return Begin(key);
        StartLine();
        std::memcpy(p_, slot.units, sizeof slot.units);
        p_ += slot.size;
    }
    void Begin(std::string_view key)
    {
        assert(key.size() <= kMaxKeyUnits);
        StartLine();
        Ascii(key);
        *p_++ = u'=';
    }
    void End()
    {
        p_[0] = u'\r';
        p_[1] = u'\n';
        p_ += 2;
    }
    void Raw(std::u16string_view line, std::u16string_view more = {})
    {
        StartLine();
        p_ = std::copy_n(line.data(), line.size(), p_);
        p_ = std::copy_n(more.data(), more.size(), p_);
        End();
    }
    // Keys and keywords are ASCII: each unit is its byte.
    void Ascii(std::string_view text)
    {
        for (const char c : text)
            *p_++ = char16_t(static_cast<unsigned char>(c));
    }

    // Appends `v` so that the line, with `reserve` more units and its CR LF, stays within what
    // the reader takes as one line (CopyFitted).
    void Fitted(std::u16string_view v, std::size_t reserve = 0, bool counted = true)
    {
        const std::size_t used = std::size_t(p_ - line_) + reserve;
        const std::size_t n = CopyFitted(p_, v, used < kMaxLineText ? kMaxLineText - used : 0);
        if (n < v.size() && stats_ && counted)
            ++stats_->cutLines;
        p_ += n;
    }

    // Every line starts here: a full piece goes to the sink first, so the line has its room.
    void StartLine()
    {
        if (std::size_t(p_ - buffer_) >= kPieceUnits)
            Spill();
        line_ = p_;
    }
    void Spill()
    {
        if (!stopped_ && sink_.Take(buffer_, std::size_t(p_ - buffer_))) {
            p_ = buffer_;
            return;
        }
        // Stopped: the rest of the window is made into a buffer of our own and dropped.
        stopped_ = true;
        if (!scrap_)
            scrap_ = std::make_unique<char16_t[]>(kBufferUnits);
        buffer_ = p_ = scrap_.get();
    }

    PieceSink& sink_;
    char16_t* buffer_;
    char16_t* p_;
    char16_t* line_ = nullptr;
    const ImageCopier& copyImage_;
    SkinTextStats* stats_;
    ResourceHeaderBuilder* header_;
    bool stopped_ = false;
    std::unique_ptr<char16_t[]> scrap_;
    bool haveLastFont_ = false;
    LogFont lastFont_;
    char16_t lastFontText_[kFontTextLength];
};

// Makes the whole text into `sink`, starting in `buffer` (kBufferUnits units).
bool MakeSkinText(const SkinSnapshot& windows, PieceSink& sink, char16_t* buffer, const ImageCopier& copyImage,
                  SkinTextStats* stats, ResourceHeaderBuilder* header)
{
    SkinTextWriter writer(sink, buffer, copyImage, stats, header);
    writer.Header();
    for (const WindowSnapshot& w : windows) {
        writer.Window(w);
        if (writer.stopped())
            return false;
    }
    return writer.Finish();
}

// Hands each piece to a TextSink and makes the next one in the same buffer.
class CallbackSink final : public PieceSink {
public:
    explicit CallbackSink(const TextSink& sink) : sink_(sink) {}
    bool Take(char16_t*& buffer, std::size_t units) override { return sink_(std::u16string_view(buffer, units)); }

private:
    const TextSink& sink_;
};

std::u16string NativeSeparators(std::u16string_view path)
{
    std::u16string s(path);
    for (char16_t& c : s)
        if (IsSeparator(c))
            c = kPathSeparator;
    return s;
}

bool IsAbsoluteImagePath(std::u16string_view p)
{
    return (!p.empty() && IsSeparator(p[0])) || (p.size() >= 2 && p[1] == u':');
}

std::string_view BytesOf(std::u16string_view units)
{
    return std::string_view(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

// The units as the file holds them (UTF-16LE). On a little-endian machine that is the memory
// itself; elsewhere the bytes are swapped into a scratch buffer.
std::string_view LittleEndianBytes(std::u16string_view units)
{
    if constexpr (std::endian::native == std::endian::little) {
        return BytesOf(units);
    } else {
        static thread_local std::u16string swapped;
        swapped.assign(units);
        for (char16_t& c : swapped)
            c = char16_t((c >> 8) | (c << 8));
        return BytesOf(swapped);
    }
}

// Writes the pieces to a file on a thread of its own while the next ones are made, so making
// the text and handing it to the disk overlap. A few buffers go round between the two; a text
// that fits in the first piece is written without a thread.
class BackgroundFileSink final : public PieceSink {
public:
    explicit BackgroundFileSink(FileReplacement& file) : file_(file)
    {
        for (auto& b : buffers_) {
            b = std::make_unique_for_overwrite<char16_t[]>(kBufferUnits);
            free_.push_back(b.get());
        }
    }
    ~BackgroundFileSink() { Finish(); }

    char16_t* FirstBuffer()
    {
        char16_t* b = free_.front();
        free_.pop_front();
        return b;
    }

    bool Take(char16_t*& buffer, std::size_t units) override
    {
        if (!thread_.joinable() && !alone_) {
            try {
                thread_ = std::thread([this] { Run(); });
            } catch (const std::system_error&) {
                alone_ = true;  // no thread to be had: each piece is written here
            }
        }
        if (alone_) {
            failed_ = failed_ || !file_.Write(LittleEndianBytes(std::u16string_view(buffer, units)));
            return !failed_;
        }
        std::unique_lock lock(mutex_);
        full_.push_back({buffer, units});
        changed_.notify_all();
        changed_.wait(lock, [&] { return !free_.empty() || failed_; });
        if (failed_)
            return false;
        buffer = free_.front();
        free_.pop_front();
        return true;
    }

    bool TakeLast(char16_t* buffer, std::size_t units) override
    {
        std::lock_guard lock(mutex_);
        full_.push_back({buffer, units});
        changed_.notify_all();
        return !failed_;
    }

    // Waits for every piece handed over to be written; true when all were.
    bool Finish()
    {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                done_ = true;
            }
            changed_.notify_all();
            thread_.join();
        }
        // Without a thread the pieces (at most the last one) are written here.
        for (const Piece& piece : full_)
            failed_ = failed_ || !file_.Write(LittleEndianBytes(std::u16string_view(piece.units, piece.size)));
        full_.clear();
        return !failed_;
    }

private:
    struct Piece {
        char16_t* units;
        std::size_t size;
    };

    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return !full_.empty() || done_; });
            if (full_.empty())
                return;
            const Piece piece = full_.front();
            full_.pop_front();
            lock.unlock();
            const bool ok = !failed_ && file_.Write(LittleEndianBytes(std::u16string_view(piece.units, piece.size)));
            lock.lock();
            failed_ = !ok;
            free_.push_back(piece.units);
            changed_.notify_all();
        }
    }

    FileReplacement& file_;
    std::array<std::unique_ptr<char16_t[]>, 3> buffers_;
    std::deque<char16_t*> free_;
    std::deque<Piece> full_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    bool alone_ = false;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace

WindowSnapshot SnapshotOf(const WindowRecord& window)
{
    WindowSnapshot ws{&window, {}};
    ws.controls.reserve(window.controls.size());
    for (const auto& record : window.controls)
        if (record)
            ws.controls.push_back(ControlSnapshot{record.get(), record->Rect});
    return ws;
}

SkinSnapshot SnapshotOf(const SkinModel& model)
{
    SkinSnapshot snapshot;
    snapshot.reserve(model.windows().size());
    for (const auto& w : model.windows())
        snapshot.push_back(SnapshotOf(*w));
    return snapshot;
}

std::u16string SkinFileText(const SkinSnapshot& windows, const ImageCopier& copyImage, SkinTextStats* stats)
{
    std::u16string out;
    std::size_t controls = 0;
    for (const WindowSnapshot& w : windows)
        controls += w.controls.size();
    out.reserve(256 + windows.size() * 256 + controls * 1024);
    WriteSkinText(
        windows,
        [&](std::u16string_view piece) {
            out += piece;
            return true;
        },
        copyImage, stats);
    return out;
}

bool WriteSkinText(const SkinSnapshot& windows, const TextSink& sink, const ImageCopier& copyImage,
                   SkinTextStats* stats, ResourceHeaderBuilder* header)
{
    const auto buffer = std::make_unique_for_overwrite<char16_t[]>(kBufferUnits);
    CallbackSink pieces(sink);
    return MakeSkinText(windows, pieces, buffer.get(), copyImage, stats, header);
}

std::string SkinFileBytes(const SkinSnapshot& windows, const ImageCopier& copyImage, SkinTextStats* stats)
{
    std::u16string units = SkinFileText(windows, copyImage, stats);
    if constexpr (std::endian::native == std::endian::big)
        for (char16_t& c : units)
            c = char16_t((c >> 8) | (c << 8));
    return std::string(BytesOf(units));
}

std::u16string CopyImageToSkinFolder(std::u16string_view image, std::u16string_view savePath,
                                     std::u16string_view sourceFolder, bool* failed)
{
    if (failed)
        *failed = false;
    if (image.empty())
        return std::u16string();
    const std::u16string name(ImageFileName(image));
    // Only a plain file name may name the copy: "." or ".." would leave the folder.
    if (name.empty() || name == u"." || name == u"..")
        return name;
    std::u16string source = NativeSeparators(image);
    std::u16string folder;
    if (!sourceFolder.empty()) {
        folder = NativeSeparators(sourceFolder);
        if (!IsSeparator(folder.back()))
            folder.push_back(kPathSeparator);
    }
    if (!IsAbsoluteImagePath(image) && !folder.empty())
        source = folder + source;
    // Only the skin's own pictures travel with it. A name read from a foreign skin
    // ("..\\..\\x.bmp", "/home/u/.ssh/id_rsa") must not make a save put that file beside the
    // new skin: such a name is written as it was read and nothing is copied.
    if (!LiesInFolder(ToFsPath(source), folder.empty() ? std::filesystem::current_path() : ToFsPath(folder)))
        return std::u16string(image);
    const std::filesystem::path to = ToFsPath(NativeSeparators(FolderOf(savePath)) + name);
    std::error_code ec;
    // Never overwritten (the exclusive create below guards the same); a target whose state
    // cannot even be read is left to that create to fail.
    const std::filesystem::file_type there = std::filesystem::symlink_status(to, ec).type();
    if (there != std::filesystem::file_type::not_found && there != std::filesystem::file_type::none)
        return name;
    const std::filesystem::path from = ToFsPath(source);
    // The name is written all the same; only a picture that is there and still did not
    // arrive is worth telling.
    if (!CopyToNewFile(from, to) && failed)
        *failed = std::filesystem::is_regular_file(from, ec);
    return name;
}

WriteResult WriteSkinFile(std::u16string_view path, const SkinSnapshot& windows)
{
    return WriteSkinFile(path, windows, SkinFolder());
}

WriteResult WriteSkinFile(std::u16string_view path, const SkinSnapshot& windows, std::u16string_view imageSourceFolder,
                          std::vector<std::u16string>* uncopied)
{
    if (path.empty())
        return WriteResult::SkinFileFailed;
    const std::filesystem::path target = ToFsPath(path);
    const std::u16string header = ResourceHeaderPathIn(FolderOf(path));
    // Resource.h replaces whatever has its name once the skin file is in place: a skin saved
    // under that name would be gone, the save counted as done and the edits taken as saved.
    if (IsSameFile(target, ToFsPath(header))) {
        ShowSkinMessage(u"A skin file cannot be saved as " + header + u": Resource.h is written there.");
        return WriteResult::SkinFileFailed;
    }
    FileReplacement skinFile(target);
    if (!skinFile.Open())
        return WriteResult::SkinFileFailed;
    // Images are copied only once the skin file itself is in place, each distinct one once
    // (skins use the same few images on many controls). The views point into the snapshot's
    // records, which outlive this call.
    std::vector<std::u16string_view> toCopy;
    std::unordered_set<std::u16string_view> seen;
    // Skins name the same few images over and over: the last few distinct ones answer most
    // of the calls before any hashing, the one met last first of all.
    std::array<std::u16string_view, 8> recent{};
    std::size_t lastRecent = 0, nextRecent = 0;
    const ImageCopier noteImage = [&](std::u16string_view image) {
        if (recent[lastRecent] == image)
            return;
        for (std::size_t i = 0; i < recent.size(); ++i)
            if (recent[i] == image) {
                lastRecent = i;
                return;
            }
        lastRecent = nextRecent++ % recent.size();
        recent[lastRecent] = image;
        if (seen.insert(image).second)
            toCopy.push_back(image);
    };
    // Resource.h is made in the same walk over the records, and is complete too before either
    // file replaces its target, so the two disagree for no longer than the two renames take.
    ResourceHeaderBuilder headerText(NameCountOf(windows));
    bool written;
    {
        BackgroundFileSink pieces(skinFile);
        written = MakeSkinText(windows, pieces, pieces.FirstBuffer(), noteImage, nullptr, &headerText);
        written = pieces.Finish() && written;
    }
    if (!written)
        return WriteResult::SkinFileFailed;

    FileReplacement headerFile(ToFsPath(header));
    const bool headerReady = headerFile.Open() && headerFile.Write(headerText.text());
    skinFile.StartWriteback();
    headerFile.StartWriteback();
    if (!skinFile.Flush())
        return WriteResult::SkinFileFailed;
    const bool headerFlushed = headerReady && headerFile.Flush();
    if (!skinFile.Commit())
        return WriteResult::SkinFileFailed;
    const bool headerDone = headerFlushed && headerFile.Commit();
    for (std::u16string_view image : toCopy) {
        bool failed = false;
        const std::u16string name = CopyImageToSkinFolder(image, path, imageSourceFolder, &failed);
        if (failed && uncopied && std::find(uncopied->begin(), uncopied->end(), name) == uncopied->end())
            uncopied->push_back(name);
    }
    SyncFolder(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."));
    if (!headerDone) {
        ShowSkinMessage(u"Can't open or create the file " + header + u", or the file is read-only.");
        return WriteResult::HeaderFailed;
    }
    return WriteResult::Ok;
}

int LongestTextValue(std::string_view key, bool quoted)
{
    const std::size_t used = key.size() + 1 + (quoted ? 2 : 0);
    return used < kMaxLineText ? int(kMaxLineText - used) : 0;
}

}  // namespace skin
